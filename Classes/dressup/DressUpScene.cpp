/*
 * Builds a dress-up room from its DressUpLayout and runs the category strip and the ways out.
 * Creation adds the nodes from back to front and ends by activating the hat category, which needs
 * the buttons, icons and page arrows to exist. A category button first switches the strip page,
 * which stops the old hop and moves the buttons, and then activates its category on panel page 1.
 * The category flags and pages set here are the state the panel code reads to decide what a touch
 * applies to.
 */
#include "dressup/DressUpScene.h"

#include "app/GameState.h"
#include "dressup/DressUpPlaces.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"

using namespace dressup;

namespace {

constexpr engine::Vec2 kWindowCentre{512, 384};  // where the engine puts a menu
constexpr const char* kButtonSound = "DressUpBtn.mp3";
constexpr SpriteRow kBackground{"dress-Bg1.png", kWindowCentre};

struct NavButton {
    const char* picture;
    engine::Vec2 point;
    void (DressUpScene::*action)();
};
const NavButton kNavButtons[] = {
    {"level.png", {62, 714}, &DressUpScene::HomeAction},
    {"hairsaloon.png", {962, 714}, &DressUpScene::SaloonAction},
    {"bathroom.png", {832, 714}, &DressUpScene::BathtubAction},
};
constexpr float kNavButtonScaleX = 0.8f;

// By DressUpCategory.
void (DressUpScene::*const kCategoryActions[])() = {
    &DressUpScene::HatAction,
    &DressUpScene::SunglassAction,
    &DressUpScene::ScafAction,
    &DressUpScene::BackgroundAction,
};
// Catches a missing entry but not a wrong order: buildStrip indexes the table by the enum value,
// so the two must be reordered together.
static_assert(std::size(kCategoryActions) == kCategoryCount);

constexpr SpriteRow kNextArrow{"dressup_menu_next_ipad.png", {137, 150}};
constexpr SpriteRow kPreviousArrow{"dressup_menu_previous_ipad.png", {47, 150}};
// Dimming is only a look: touchArrows still answers a dimmed arrow, which then sets the same strip
// page again.
constexpr uint8_t kArrowLit = 255, kArrowDimmed = 100;
constexpr SpriteRow kPanel{"dressup_pannel_ipad.png", {948, 370}};
constexpr SpriteRow kDownArrow{"dressup_down_ipad.png", kDownArrowPoint};
// Needs no point, since it is created parked; turnPage brings it to kUpArrowPoint when page 2
// opens.
constexpr SpriteRow kUpArrow{"dressup_up_ipad.png", {}};
constexpr SpriteRow kBase{"dressup_base_ipad.png", {512, 54}};

// The edit toolbar, where it shows.
struct ToolbarPart {
    // A pointer to member lets one table drive creating, showing and hiding the toolbar; a new
    // part needs only a row here and its sprite member.
    std::shared_ptr<engine::Sprite> DressUpScene::*sprite;
    SpriteRow shown;
};
const ToolbarPart kToolbar[] = {
    {&DressUpScene::toolbarPanel, {"ClipArt_uppannel.png", {575, 710}}},
    {&DressUpScene::deleteButton, {"delete.png", {585, 710}}},
    {&DressUpScene::turnLeftButton, {"rotateleft.png", {455, 710}}},
    {&DressUpScene::turnRightButton, {"rotateright.png", {705, 710}}},
};

// The active category's button hops in place.
constexpr float kHopSeconds = 2.0f, kHopHeight = 15;
constexpr int kHops = 1;
constexpr float kIdleFrameSeconds = 1.0f;

}  // namespace

engine::EffectHandle playDressUpButtonSound() {
    return engine::AudioEngine::instance().playEffect(kButtonSound);
}

bool DressUpScene::build() {
    background = addDesignSprite(*this, space_, kBackground);
    // The background has its own node rather than a row in layout_.worn, so it is entered here for
    // wear() to find it by target.
    wornSprites[size_t(WornTarget::Background)] = background;
    buildTopMenu();
    buildStrip();
    buildPanel();
    addDesignSprite(*this, space_, kBase);
    buildFigure();
    buildToolbar();
    for (const WornSprite& row : layout_.worn)
        wornSprites[size_t(row.target)] = addDesignSprite(*this, space_, row.sprite);

    // Restoring comes after the figure is built, because Reset_Hair works on the strands that
    // buildFigure sets up.
    if (Level_Maintain) {
        strands.Reset_Hair();
        Reset_Dress();
    }
    activate(DressUpCategory::Hat);
    return true;
}

std::span<const char* const> DressUpScene::preloadedSounds() const {
    // Static, because the returned span only points at the array and would dangle if the array
    // ended with the call.
    static constexpr const char* kPreloaded[] = {kButtonSound};
    return kPreloaded;
}

void DressUpScene::buildTopMenu() {
    topMenu = engine::Menu::create();
    for (const NavButton& button : kNavButtons) {
        auto item = engine::MenuItemImage::create(
            button.picture, button.picture, this,
            [this, action = button.action](engine::MenuItemImage*) { (this->*action)(); });
        item->setScale(space_.sx * kNavButtonScaleX, space_.sy);
        // Menu children are placed relative to the menu at the window centre: the home button at
        // {62, 714} gets the design offset {-450, 330}.
        item->setPosition(point(button.point - kWindowCentre));
        topMenu->addChild(item);
    }
    addChild(topMenu);
}

void DressUpScene::buildStrip() {
    for (size_t i = 0; i < plates.size(); ++i) {
        const StripPart& row = layout_.plates[i];
        plates[i] = addDesignSprite(*this, space_, {row.picture, row.shownAt.value_or(kParked)});
    }
    strip = engine::Menu::create();
    for (const CategoryButton& button : layout_.categories) {
        const char* picture = button.part.picture;
        auto item = engine::MenuItemImage::create(
            picture, picture, this,
            [this, action = kCategoryActions[size_t(button.category)]](engine::MenuItemImage*) {
                (this->*action)();
            });
        item->setScale(space_.sx, space_.sy);
        // Must come before place(), which recognises a menu item by its parent; without it the
        // design point would be used without subtracting the window centre.
        strip->addChild(item);
        place(*item, button.part.shownAt ? placeAt(*button.part.shownAt) : kHide);
        categoryButtons[size_t(button.category)] = item;
    }
    addChild(strip);
    // Without strip arrows both pointers stay null, so switchStrip checks the same flag and
    // touchArrows tests the pointers.
    if (!layout_.stripArrows) return;
    nextArrow = addDesignSprite(*this, space_, kNextArrow);
    previousArrow = addDesignSprite(*this, space_, kPreviousArrow);
    previousArrow->setOpacity(kArrowDimmed);
}

void DressUpScene::buildPanel() {
    addDesignSprite(*this, space_, kPanel);
    // The index is the outer loop, so icon 0 of each category is created before any icon 1, in the
    // panel table's order.
    for (int i = 0; i < kIconsPerCategory; ++i)
        for (const PanelRow& row : layout_.panel) {
            const std::string picture = numberedName(row.iconPicture, i + row.firstNumber);
            auto icon = addParkedSprite(*this, space_, {picture.c_str(), {}});
            // chooseBand reads this tag back as the picture number. These tags are 0 to 7, well
            // below kFirstBandTag, so looking up a band by tag cannot find an icon.
            if (row.category == DressUpCategory::Hat) icon->setTag(i);
            icons[size_t(row.category)][size_t(i)] = std::move(icon);
        }
    downArrow = addDesignSprite(*this, space_, kDownArrow);
    upArrow = addParkedSprite(*this, space_, kUpArrow);
}

void DressUpScene::buildFigure() {
    const float meanScale = (space_.sx + space_.sy) / 2;
    for (size_t i = 0; i < layout_.figure.size(); ++i) {
        const FigureSprite& row = layout_.figure[i];
        auto sprite = addDesignSprite(*this, space_, row.sprite);
        // Replaces only the X scale. With sx 2, sy 1 and a widening of 0.15, the mean is 1.5 and X
        // becomes 2.225; a widening of 0 leaves sx.
        sprite->setScaleX(space_.sx + row.widening * meanScale);
        // layout_.animated must be a valid index into the figure, since NormalAnimation below uses
        // this sprite without a test.
        if (i == layout_.animated) animatedFigure = sprite;
    }
    const StrandPlacement placement{this, space_};
    strands.setCharacterShortHair(placement);
    strands.setCharacterHair(placement);
    NormalAnimation();
}

void DressUpScene::buildToolbar() {
    // The sprites are created without their shown points, as hideToolbar parks them at once;
    // showToolbar takes the points from the table.
    for (const ToolbarPart& part : kToolbar)
        this->*part.sprite = addDesignSprite(*this, space_, {part.shown.picture, {}});
    hideToolbar();
}

void DressUpScene::hideToolbar() {
    for (const ToolbarPart& part : kToolbar)
        (this->*part.sprite)->setPosition(kParked);
}

void DressUpScene::showToolbar() {
    for (const ToolbarPart& part : kToolbar)
        (this->*part.sprite)->setPosition(point(part.shown.point));
}

void DressUpScene::NormalAnimation() {
    // Both rooms give two frames, so at one second a frame the loop lasts two seconds.
    animatedFigure->runAction(engine::RepeatForever::create(engine::Animate::create(
        engine::Animation::withFiles(layout_.idleFrames, kIdleFrameSeconds))));
}

void DressUpScene::Reset_Dress() {
    const PanelRow* row = rowOf(DressUpCategory::Background);
    // Rebuilds the picture name from the recorded number: 3 gives "background_3.png". wear()
    // writes that number.
    if (row) background->setTexture(numberedName(row->wornPicture, *row->record));
}

// Categories and the strip.

void DressUpScene::Reset_Flag() {
    Category_Flag.fill(false);
}

void DressUpScene::activate(DressUpCategory category) {
    // The jump has no sideways or upward offset, so each hop ends where it began. It repeats until
    // switchStrip stops it.
    categoryButtons[size_t(category)]->runAction(engine::RepeatForever::create(
        engine::JumpBy::create(kHopSeconds, {0, 0}, kHopHeight, kHops)));
    Reset_Flag();
    Category_Flag[size_t(category)] = true;
    // Choosing a category forgets the page it was left on; the arrows set below match page 1, with
    // only "down" on screen.
    Category_Page[size_t(category)] = 1;
    HideAllPannelSprite();
    Panel_Display(category, 1);
    upArrow->setPosition(kParked);
    downArrow->setPosition(point(kDownArrowPoint));
}

void DressUpScene::chooseCategory(DressUpCategory category) {
    engine::AudioEngine::instance().stopAllEffects();
    playDressUpButtonSound();
    // Backgrounds belong to strip page 2 and the other categories to page 1. This has to precede
    // activate(), because switching the strip stops the actions of all the buttons and would end
    // the new hop.
    if (category == DressUpCategory::Background)
        MenuNext_Action();
    else
        MenuPrevious_Action();
    activate(category);
}

void DressUpScene::HatAction() {
    chooseCategory(DressUpCategory::Hat);
}

void DressUpScene::SunglassAction() {
    chooseCategory(DressUpCategory::Glasses);
}

void DressUpScene::ScafAction() {
    chooseCategory(DressUpCategory::Scarf);
}

void DressUpScene::BackgroundAction() {
    chooseCategory(DressUpCategory::Background);
}

void DressUpScene::place(engine::Node& node, const StripMove& move) {
    // Menu items stand by their offset from the menu at the window centre.
    const bool item = node.getParent() == strip.get();
    switch (move.kind) {
        case StripMove::Stay:
            break;
        case StripMove::Place:
            // For a menu item kStripTop {82, 594} becomes the offset {-430, 210}; a plate, a
            // direct child of the room, uses the point as it is.
            node.setPosition(point(item ? move.point - kWindowCentre : move.point));
            break;
        case StripMove::Hide:
            node.setPosition(kParked);
            break;
    }
}

void DressUpScene::switchStrip(int page) {
    // Empty slots are categories the room does not have. An arrow touch comes here without
    // activate(), so the active category and its icons stay while its button stops hopping.
    for (auto& button : categoryButtons)
        if (button) button->stopAllActions();
    if (layout_.stripArrows) {
        nextArrow->setOpacity(page == 1 ? kArrowLit : kArrowDimmed);
        previousArrow->setOpacity(page == 1 ? kArrowDimmed : kArrowLit);
    }
    for (const CategoryButton& button : layout_.categories)
        place(*categoryButtons[size_t(button.category)],
              page == 1 ? button.part.onPrevious : button.part.onNext);
    for (size_t i = 0; i < plates.size(); ++i)
        place(*plates[i], page == 1 ? layout_.plates[i].onPrevious : layout_.plates[i].onNext);
    hideToolbar();
}

void DressUpScene::MenuPrevious_Action() {
    switchStrip(1);
}

void DressUpScene::MenuNext_Action() {
    switchStrip(2);
}

// Navigation.

void DressUpScene::navigate(Way way) {
    // Stopping comes first, or it would cut off the button sound started next.
    engine::AudioEngine::instance().stopAllEffects();
    playDressUpButtonSound();
    leaveAtOnce(way);
}

void DressUpScene::HomeAction() {
    navigate(Way::Home);
}

void DressUpScene::SaloonAction() {
    navigate(Way::Salon);
}

void DressUpScene::BathtubAction() {
    // Only this way out forgets the hairstyle; home and the salon leave it as it is.
    forgetHairstyle();
    navigate(Way::Bath);
}
