/*
 * Builds the bath screen and answers its buttons. build() lays down the background, the menu and
 * the sprites; startState() then takes the first snapshot into the paint layer, so it needs a
 * build() that succeeded. A tool button runs through chooseTool, which puts the previous tool away
 * and clears the flags before the handler sets its own; a navigation button runs through navigate.
 * A handler that changes the hair picture does so before clearTexture, or the snapshot would show
 * the old one.
 */
#include "bath/BathScene.h"

#include "dressup/DressUpChoices.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "hair/StrandModel.h"

namespace {

constexpr engine::Vec2 kWindowCentre{512, 384};  // where the engine puts a menu
constexpr int kMenuZ = 5;

struct NavButton {
    const char* picture;
    engine::Vec2 point;
    void (BathScene::*action)();
};
const NavButton kNavButtons[] = {
    {"bath_back.png", {57, 704}, &BathScene::HomeAction},
    {"hairsaloon.png", {852, 704}, &BathScene::SaloonAction},
    {"Dressup.png", {967, 704}, &BathScene::DressupAction},
};
constexpr float kNavButtonScaleX = 0.8f;

struct ToolButton {
    const char* picture;
    void (BathScene::*action)();
};
// In BathTool's order.
const ToolButton kToolButtons[] = {
    {"Shower.png", &BathScene::Shower_Action}, {"Shampoo.png", &BathScene::Shampoo_Action},
    {"Towel.png", &BathScene::Towel_Action},   {"cream1.png", &BathScene::Cream1_Action},
    {"cream2.png", &BathScene::Cream2_Action}, {"papernapkin.png", &BathScene::Tissue_Action},
};
static_assert(std::size(kToolButtons) == size_t(BathTool::Count));

// Both baths' sprites from the background to the water.
constexpr SpriteRow kBackground{"Bathrooom-Final.png", kWindowCentre};
constexpr SpriteRow kBottle{"shampoobotle_bath_ipad.png", {}, 7};
constexpr SpriteRow kPourDrop{"shamppoodrop_bath_ipad.png", {50, 334}, 7};
constexpr SpriteRow kHand{"hand_bath_ipad.png", {}, 11};
constexpr SpriteRow kTowel{"Hair_Cleaner_bath_ipad.png", {}, 10};
constexpr SpriteRow kTissue{"tissue_move_bath_ipad.png", {}, 10};
constexpr SpriteRow kValve{"valv_bath_ipad.png", {160, 481}, 5};
// buildSprites takes one row per entry of foamPatches, so that array must not be longer than this
// table.
constexpr SpriteRow kFoamPatches[] = {
    {"shampoo_anim1_bath_ipad.png", {408, 538}, 10},
    {"shampoo_anim2_bath_ipad.png", {448, 613}, 10},
    {"shampoo_anim3_bath_ipad.png", {505, 652}, 10},
    {"shampoo_anim4_bath_ipad.png", {594, 670}, 10},
    {"shampoo_anim5_bath_ipad.png", {696, 652}, 10},
    {"shampoo_anim6_bath_ipad.png", {765, 570}, 10},
    {"shampoo_anim7_bath_ipad.png", {816, 514}, 10},
};
constexpr SpriteRow kWater{"Shower_Animation1_ipad.png", {593, 450}, 10};
// Beneath the background: only ever drawn into the paint layer.
constexpr SpriteRow kBrush{"Accesory_Color_Show.png", {}, -1};
constexpr engine::Vec2 kBrushParked{100000, 100000};  // points

constexpr const char* kClick = "BtnpressSound.mp3";
constexpr const char* kPreloaded[] = {kClick,          "Shower.m4a",  "Normal_cat.mp3",
                                      "Happy_cat.mp3", "Sad_cat.mp3", "Blow_cat.mp3"};

// Menu_Position's parking places, design points.
constexpr engine::Vec2 kBottleAside{-100, 334}, kTowelAside{-150, 100}, kHandAside{-604, -100};
// At 6 the character and hair stand above the mask, the dark overlays and the paint layer. The
// first stamp of a stroke turns this round: drawTexture lowers the character to 1 and lifts the
// paint layer to 3.
constexpr int kCharacterToolZ = 6, kMaskToolZ = 1, kDarkToolZ = 2, kPaintToolZ = 1;
constexpr float kDarkFadeSeconds = 0.5f;

constexpr engine::Vec2 kBottleStart{150, 334};
constexpr float kToolEntrySeconds = 0.5f;
constexpr engine::Vec2 kTowelStart{210, 350}, kTissueStart{875, 250};

}  // namespace

bool BathScene::build() {
    background = addDesignSprite(*this, space_, kBackground);
    buildButtons();
    buildSprites();
    // buildSprites returns nothing and breaks off when the paint layer can't be made, so the null
    // pointer is the sign of failure.
    if (!paintLayer) return setUpFailed("paint layer");
    return true;
}

std::span<const char* const> BathScene::preloadedSounds() const {
    return kPreloaded;
}

void BathScene::startState() {
    clearTexture();
    Reset_All_Data();
}

void BathScene::buildButtons() {
    menu = engine::Menu::create();
    auto addButton = [this](const char* picture, engine::Vec2 at, float scaleX,
                            void (BathScene::*action)()) {
        // The callback keeps a bare pointer to the scene, so the items must not outlive it; the
        // handler is copied in because addButton's parameter is gone by the time of a tap.
        auto item = engine::MenuItemImage::create(
            picture, picture, this, [this, action](engine::MenuItemImage*) { (this->*action)(); });
        item->setScale(space_.sx * scaleX, space_.sy);
        placeButton(*item, at);
        menu->addChild(item);
        return item;
    };
    for (const NavButton& button : kNavButtons)
        addButton(button.picture, button.point, kNavButtonScaleX, button.action);
    for (size_t i = 0; i < std::size(kToolButtons); ++i)
        toolButtons[i] = addButton(kToolButtons[i].picture, layout_.toolButtons[i].point, 1,
                                   kToolButtons[i].action);
    addChild(menu, kMenuZ);
}

void BathScene::buildSprites() {
    auto add = [this](const SpriteRow& row) { return addDesignSprite(*this, space_, row); };
    auto addParked = [this](const SpriteRow& row) { return addParkedSprite(*this, space_, row); };
    auto addPlaced = [this](const char* picture, const BathPlace& place) {
        return addDesignSprite(*this, space_, {picture, place.point, place.z});
    };
    bottle = addParked(kBottle);
    pourDrop = add(kPourDrop);
    pourDrop->setScale(0);
    hand = addParked(kHand);
    towel = addParked(kTowel);
    noseDrop = add(kNoseDrop);
    noseDrop->setScale(0);
    tissue = addParked(kTissue);
    valve = add(kValve);
    addBubbles();
    for (size_t i = 0; i < foamPatches.size(); ++i) {
        foamPatches[i] = add(kFoamPatches[i]);
        foamPatches[i]->setOpacity(0);
    }
    water = add(kWater);
    water->setVisible(false);

    const auto& normalFrames = layout_.reactions[size_t(BathReaction::Normal)];
    // front() needs at least one Normal frame in the layout; on an empty list its behaviour is
    // undefined.
    character = addPlaced(normalFrames.front().c_str(), layout_.character);
    for (const SpriteRow& row : layout_.decorations)
        decorations.push_back(add(row));
    NormalAnimation();
    hair = addPlaced(layout_.dryHair, layout_.hair);
    brush = addParkedSprite(*this, space_, kBrush, kBrushParked);
    // Keeps 1 minus the brush's alpha of what is there: where the brush has alpha 0.5, the layer's
    // alpha goes from 1 to 0.5 with the first stamp and to 0.25 with the second.
    brush->setBlendFunc({engine::gl::kZero, engine::gl::kOneMinusSrcAlpha});
    for (size_t i = 0; i < darkOverlays.size(); ++i)
        darkOverlays[i] = add(layout_.darkOverlays[i]);
    maskOverlay = addPlaced(layout_.creamMasks[0], layout_.maskOverlay);

    paintLayer = engine::RenderTarget::create(int(space_.W), int(space_.H));
    if (!paintLayer) return;
    paintLayer->setPosition(point(kWindowCentre));
    paintLayer->getSprite()->setBlendFunc(engine::BlendFunc::alphaBlend());
    addChild(paintLayer);
    startWaterAnimation();
}

void BathScene::Reset_All_Data() {
    resetSharedHair(space_);
    resetDressUpChoices();
}

// Navigation.

void BathScene::playClick() {
    // The stop also silences a looping shower while Shower_On stays true, so each tool handler
    // goes on to showerToggle or showerOffQuietly to bring flag, valve and water into line.
    auto& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    Click_Sound = audio.playEffect(kClick);
}

void BathScene::navigate(Way way, bool clearsHairstyle) {
    playClick();
    engine::AudioEngine::instance().stopAllEffects();
    engine::TextureCache::instance().removeUnusedTextures();
    if (clearsHairstyle) forgetHairstyle();
    leaveAtOnce(way);
}

void BathScene::HomeAction() {
    navigate(Way::Home, false);
}

void BathScene::SaloonAction() {
    navigate(Way::Salon, true);
}

void BathScene::DressupAction() {
    navigate(Way::DressUp, true);
}

// Tools.

void BathScene::toolPrologue() {
    playClick();
    engine::TextureCache::instance().removeUnusedTextures();
    Menu_Position();
}

// Takes the tools off the screen and undoes the stacking that drawTexture set up for painting.
void BathScene::Menu_Position() {
    bottle->setPosition(point(kBottleAside));
    towel->setPosition(point(kTowelAside));
    tissue->setPosition(point(kTissueAside));
    parkHand();
    reorderChild(character.get(), kCharacterToolZ);
    reorderChild(hair.get(), kCharacterToolZ);
    reorderChild(maskOverlay.get(), kMaskToolZ);
    // Read before chooseTool may clear the painted flags, so an overlay is judged by the creams as
    // the last tool left them.
    const bool gone[2] = {darkOverlayGone(Cream1_Applied, Cream1_Washed),
                          darkOverlayGone(Cream2_Applied, Cream2_Washed)};
    for (size_t i = 0; i < darkOverlays.size(); ++i) {
        if (gone[i])
            darkOverlays[i]->runAction(engine::FadeTo::create(kDarkFadeSeconds, 0));
        else
            reorderChild(darkOverlays[i].get(), kDarkToolZ);
    }
    reorderChild(paintLayer.get(), kPaintToolZ);
}

// Menu items are placed from the menu's centre, so the design point is first made relative to it:
// (57, 704) less (512, 384) gives (-455, 320), which point() then converts.
void BathScene::placeButton(engine::MenuItemImage& button, engine::Vec2 designPoint) {
    button.setPosition(point(designPoint - kWindowCentre));
}

void BathScene::pressButton(BathTool tool) {
    const BathToolButton& row = layout_.toolButtons[size_t(tool)];
    if (row.pressedPoint) placeButton(*toolButtons[size_t(tool)], *row.pressedPoint);
}

void BathScene::parkHand() {
    hand->setPosition(point(kHandAside));
}

// What every tool button clears before it sets its own flags.
void BathScene::clearToolFlags() {
    Shampoo_State = shampooStep(Shampoo_State, ShampooEvent::PutAway, Pour_Count).next;
    Towel_Active = false;
    Hand_Active = false;
    parkHand();
    Tissue_Active = false;
    // stroke() returns at once while this is false, so painting waits until chooseCream sets it
    // again.
    Draw_Enabled = false;
}

// Each tool handler calls this first; a flag set earlier, such as Draw_Enabled or Towel_Active,
// would be cleared again here.
void BathScene::chooseTool(BathTool tool) {
    toolPrologue();
    pressButton(tool);
    clearToolFlags();
    if (forgetsPaintedCreams(tool)) Cream1_Applied = Cream2_Applied = false;
}

void BathScene::Shower_Action() {
    chooseTool(BathTool::Shower);
    // Ends a turn still under way, so that showerToggle's relative turn does not run on top of it.
    valve->stopAllActions();
    showerToggle();
}

void BathScene::Shampoo_Action() {
    chooseTool(BathTool::Shampoo);
    Shampoo_State = shampooStep(Shampoo_State, ShampooEvent::Chosen, Pour_Count).next;
    showerOffQuietly();
    bottle->setPosition(point(kBottleStart));
    bottle->runAction(engine::MoveTo::create(kToolEntrySeconds, point(kBottleStart)));
    hair->setTexture(layout_.dryHair);
    clearTexture();
}

void BathScene::Towel_Action() {
    chooseTool(BathTool::Towel);
    Towel_Active = true;
    Happy_Pending = true;
    showerOffQuietly();
    towel->runAction(engine::MoveTo::create(kToolEntrySeconds, point(kTowelStart)));
}

// Sets up painting: Cream_Type tells drawTexture which cream a stroke counts for, and the mask
// picture is what the strokes uncover. The fresh snapshot closes the holes of earlier strokes and
// leaves out the dark overlay of a cream still marked as painted.
void BathScene::chooseCream(CreamType type) {
    Draw_Enabled = true;
    Cream_Type = type;
    showerOffQuietly();
    maskOverlay->setTexture(layout_.creamMasks[creamIndex(type)]);
    hair->setTexture(layout_.dryHair);
    clearTexture();
    // Holds the face on the frame the snapshot has just taken; a running reaction would go on
    // changing the character beneath the layer during the strokes.
    character->stopAllActions();
}

void BathScene::Cream1_Action() {
    chooseTool(BathTool::Cream1);
    chooseCream(CreamType::Cream1);
}

void BathScene::Cream2_Action() {
    chooseTool(BathTool::Cream2);
    chooseCream(CreamType::Cream2);
}

void BathScene::Tissue_Action() {
    chooseTool(BathTool::Tissue);
    Tissue_Active = true;
    showerOffQuietly();
    tissue->runAction(engine::MoveTo::create(kToolEntrySeconds, point(kTissueStart)));
    growNoseDrop();
    // Without this the old reaction's endless loop would run beside the sad one.
    character->stopAllActions();
    SadAnimation();
}
