/*
 * Builds the salon screen and handles the ways out of it. The build adds the scenery and
 * character, then the strands, then the hidden probes whose boxes the tools test the strands
 * against, and ends with the comb chosen. A strand's style and colour live in arrays beside its
 * sprite, and those arrays feed both the choice of pictures and the saved hairstyle. Dress-up
 * saves the hairstyle before leaving, the bath discards it, and paint first waits for a picture of
 * the screen to be written.
 */
#include "hair/SalonScene.h"

#include "app/GameState.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "picture/ScreenSnapshot.h"

namespace {

constexpr engine::Vec2 kWindowCentre{512, 384};  // where the engine puts a menu
constexpr const char* kBackground = "Hair-Cut-Bg.png";
constexpr const char* kOpenDesignKey = "OpenDesign";
constexpr int kMenuZ = 5, kStrandZ = 6;

// The top items, design points; bath and dress-up grow by this on both axes.
constexpr engine::Vec2 kHomeItem{52, 714}, kPaintItem{262, 714}, kBathItem{842, 714},
    kDressUpItem{732, 714};
constexpr float kSideItemGrowth = 0.15f;

// The tools and swatches at their home points, in SalonTool's order and colours 1 to 15.
constexpr SpriteRow kTools[] = {
    {"comb_ipad.png", {86, 630}},    {"blowdryer_ipad.png", {71, 540}},
    {"sciccer_ipad.png", {86, 414}}, {"hairoil_ipad.png", {81, 300}},
    {"roller_ipad.png", {86, 180}},  {"stright_ipad.png", {86, 93}},
};
// Checks the number of rows, not their order; a tool's enum value is its index here and in
// Tool_Flag.
static_assert(std::size(kTools) == kToolCount);
constexpr const char* kSwatchPictures[] = {
    "Color1_ipad.png",  "Color2_ipad.png",  "Color3_ipad.png",  "Color4_ipad.png",
    "Color5_ipad.png",  "Color6_ipad.png",  "Color7_ipad.png",  "Color8_ipad.png",
    "Color9_ipad.png",  "Color10_ipad.png", "Color11_ipad.png", "Color12_ipad.png",
    "Color13_ipad.png", "Color14_ipad.png", "Color15_ipad.png",
};
static_assert(std::size(kSwatchPictures) == kSwatchCount);
constexpr float kSwatchColumns[] = {900, 950, 1000};
constexpr float kSwatchRows[] = {655, 540, 425, 308, 191};

// Parked until a touch brings them.
constexpr SpriteRow kToolProbe{"hide_dot.png", {}};
constexpr SpriteRow kDryerProbe{"hide_dot_large.png", {}};
constexpr SpriteRow kHeadArea{"Cat_Head_Crop.png", {512, 459}};

constexpr const char* kPreloaded[] = {
    "Normal_cat.mp3", "Happy_cat.mp3", "Sad_cat.mp3",    "Blow_cat.mp3", "Wierd_cat.mp3",
    "HairDryer.m4a",  "Scissor.m4a",   "DressUpBtn.mp3", "CSC.m4a",      "sprey.m4a"};

// Fills the grid row by row from a zero-based k: k = 7 gives column 7 % 3 = 1 and row 7 / 3 = 2,
// so (950, 425). Three columns by five rows just hold the fifteen swatches.
engine::Vec2 swatchHome(int k) {
    return {kSwatchColumns[k % std::size(kSwatchColumns)],
            kSwatchRows[k / std::size(kSwatchColumns)]};
}

}  // namespace

bool SalonScene::build() {
    background = addDesignSprite(*this, space_, {kBackground, kWindowCentre});
    buildMenu();
    buildAccessories();
    body = addDesignSprite(*this, space_, layout_.body);
    face = addDesignSprite(*this, space_, layout_.face);
    const float mean = (space_.sx + space_.sy) / 2;
    // With scales of 1.2 and 1.0 the mean is 1.1, so a widening of 0.15 gives 1.2 + 0.165 = 1.365.
    face->setScaleX(float(double(space_.sx) + double(layout_.faceWidening) * double(mean)));
    for (const SpriteRow& row : layout_.decorations)
        decorations.push_back(addDesignSprite(*this, space_, row));
    NormalAnimation();

    setCharacterShortHair();
    setCharacterHair();
    // Has to follow the two calls above, since the saved looks are laid over strands that already
    // exist.
    if (Level_Maintain) Reset_Hair();

    toolProbe = addParkedSprite(*this, space_, kToolProbe);
    dryerProbe = addParkedSprite(*this, space_, kDryerProbe);
    headArea = addDesignSprite(*this, space_, kHeadArea);
    // Hidden because they serve as shapes: the tools read their positions and bounding boxes.
    for (auto& probe : {toolProbe, dryerProbe, headArea})
        probe->setVisible(false);
    Set_StarAnimation();

    // Chosen directly rather than through chooseTool, which would play a click as the screen
    // opens. No flag is set yet, so there is nothing to reset.
    bounce(*tools[size_t(SalonTool::Comb)]);
    Tool_Flag[size_t(SalonTool::Comb)] = true;
    return true;
}

std::span<const char* const> SalonScene::preloadedSounds() const {
    return kPreloaded;
}

void SalonScene::buildMenu() {
    struct Item {
        const char* picture;
        engine::Vec2 point;
        float growth;
        void (SalonScene::*action)();
    };
    const Item items[] = {
        {"level.png", kHomeItem, 0, &SalonScene::HomeAction},
        {"paint.png", kPaintItem, 0, &SalonScene::method_paint},
        {"bathroom.png", kBathItem, kSideItemGrowth, &SalonScene::BathtubAction},
        {"Dressup.png", kDressUpItem, kSideItemGrowth, &SalonScene::DressupAction},
    };
    menu = engine::Menu::create();
    for (const Item& row : items) {
        auto item = engine::MenuItemImage::create(
            row.picture, row.picture, this,
            [this, action = row.action](engine::MenuItemImage*) { (this->*action)(); });
        item->setScale(space_.sx * layout_.itemScaleX + row.growth, space_.sy + row.growth);
        // Item positions count from the menu's place at the window centre: home at (52, 714)
        // becomes (-460, 330) before scaling.
        item->setPosition(space_.point(row.point - kWindowCentre));
        menu->addChild(item);
    }
    addChild(menu, kMenuZ);
}

void SalonScene::buildAccessories() {
    for (size_t t = 0; t < tools.size(); ++t)
        tools[t] = addDesignSprite(*this, space_, kTools[t]);
    for (int k = 0; k < kSwatchCount; ++k)
        swatches[size_t(k)] = addDesignSprite(*this, space_, {kSwatchPictures[k], swatchHome(k)});
}

// Stopping a hop halfway leaves the sprite off its place, so Reset_Flag calls this after it has
// stopped the actions.
void SalonScene::SetAccessory() {
    for (size_t t = 0; t < tools.size(); ++t)
        tools[t]->setPosition(space_.point(kTools[t].point));
    for (int k = 0; k < kSwatchCount; ++k)
        swatches[size_t(k)]->setPosition(space_.point(swatchHome(k)));
}

// Strands.

StrandPlacement SalonScene::placement() {
    return {this, space_, kStrandZ};
}

void SalonScene::setCharacterShortHair() {
    strands.setCharacterShortHair(placement());
}

void SalonScene::setCharacterHair() {
    strands.setCharacterHair(placement());
    // Both angles start at the sprite's own rotation, so the first comb stroke turns the strand by
    // the true difference.
    for (int i = 0; i < kHairStrandCount; ++i)
        Hair_PrevAngle[size_t(i)] = Hair_Angle[size_t(i)] = hair(i).getRotation();
}

// Copies the saved style, colour and angle into the scene's arrays, so that later tools work from
// the restored look. If the strand set reports false, the arrays stay as they are.
void SalonScene::Reset_Hair() {
    if (!strands.Reset_Hair()) return;
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook saved = savedStrand(i);
        Hair_Style[size_t(i)] = saved.style;
        Hair_Color[size_t(i)] = saved.colour;
        Hair_PrevAngle[size_t(i)] = Hair_Angle[size_t(i)] = saved.rotation;
    }
}

// Navigation.

void SalonScene::playClick() {
    play("BtnpressSound.mp3", &SalonScene::Click_Sound);
}

void SalonScene::HomeAction() {
    playClick();
    leaveForCharacterSelect();
}

void SalonScene::BathtubAction() {
    playClick();
    // Clears the stored hairstyle, whereas HomeAction leaves it untouched.
    forgetHairstyle();
    leaveAtOnce(Way::Bath);
}

void SalonScene::DressupAction() {
    playClick();
    std::array<StrandLook, kHairStrandCount> looks;
    // Style and colour are passed in from the scene's arrays; the rest of the look comes from the
    // strand set. Saving must come before leaving.
    for (int i = 0; i < kHairStrandCount; ++i)
        looks[size_t(i)] = strands.look(i, Hair_Style[size_t(i)], Hair_Color[size_t(i)]);
    saveHairstyle(looks);
    leaveAtOnce(Way::DressUp);
}

void SalonScene::method_paint() {
    engine::log("design");
    // Hidden before the snapshot is drawn, so that the buttons do not appear in the picture.
    for (const auto& item : menu->getChildren())
        item->setVisible(false);
    // The picture scene reads the file: the page turns in the first frame that finds it
    // whole, so the press holds the game only for drawing and reading the pixels.
    paintedPicture_ = startScreenSnapshot(*this, false);
    whenSnapshotWritten(*this, kOpenDesignKey, paintedPicture_,
                        [this](bool) { leaveWithPageTurn(Way::Paint); });
}
