#pragma once
// The dress-up room, once for both characters: a category strip on the left, an item panel of
// two pages on the right, the figure with the hairstyle from the salon, worn bands that are
// added, dragged, turned and deleted with an edit toolbar, and navigation. Each character's
// class gives its DressUpLayout and its few differences.
//
// The logic is split by concept: DressUpScene.cpp (creation, categories, strip pages,
// navigation), DressUpPanel.cpp (page layouts, paging, item choice), DressUpTouches.cpp (the
// touch handlers, the worn-band pick, drag, turn and delete).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PlayScreen.h"
#include "dressup/DressUpLayout.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "hair/StrandModel.h"
#include "hostmsg/HostMessages.h"

// Every button sound of the dress-up rooms: "DressUpBtn.mp3" once.
engine::EffectHandle playDressUpButtonSound();

class DressUpScene : public PlayScreen {
  public:
    explicit DressUpScene(const DressUpLayout& layout) : layout_(layout) {}
    ScreenId screenId() const override { return layout_.screen; }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void HomeAction();
    void SaloonAction();
    void BathtubAction();
    void HatAction();
    void SunglassAction();
    void ScafAction();
    void BackgroundAction();

    void MenuNext_Action();
    void MenuPrevious_Action();
    void Reset_Flag();
    // Shows the last chosen background again.
    virtual void Reset_Dress();
    void NormalAnimation();
    void HatRightRotateAction();
    void HatLeftRotateAction();

    // The item panel: one routine over the room's panel table, and the game's names for it.
    void Panel_Display(DressUpCategory category, int page);
    void hatPanel_Display(int page) { Panel_Display(DressUpCategory::Hat, page); }
    void sunglassPanel_Display(int page) { Panel_Display(DressUpCategory::Glasses, page); }
    void scafPanel_Display(int page) { Panel_Display(DressUpCategory::Scarf, page); }
    void backgroundPanel_Display(int page) { Panel_Display(DressUpCategory::Background, page); }
    void HideAllPannelSprite();

    // The state, by category where it is one a category: the active one, each one's page (1, 2).
    std::array<bool, kCategoryCount> Category_Flag{};
    std::array<int32_t, kCategoryCount> Category_Page{};
    int32_t Hat_Count = 0;   // worn bands created since the room opened
    int32_t Drag_Tag = 0;    // the band that follows the finger; 0 none
    int32_t Select_Tag = 0;  // the band delete and turn act on; 0 none

    // The worn bands' tags start here.
    static constexpr int32_t kFirstBandTag = 1000;

    // The room's nodes, for the touches and for reading the room back.
    std::shared_ptr<engine::Sprite> background, nextArrow, previousArrow, downArrow, upArrow,
        toolbarPanel, deleteButton, turnLeftButton, turnRightButton, animatedFigure;
    std::shared_ptr<engine::Menu> topMenu, strip;
    std::array<std::shared_ptr<engine::MenuItemImage>, kCategoryCount> categoryButtons;
    std::array<std::shared_ptr<engine::Sprite>, 3> plates;
    // By category, icon index; empty for a category the room has not.
    std::array<std::array<std::shared_ptr<engine::Sprite>, kIconsPerCategory>, kCategoryCount>
        icons;
    // By WornTarget (the background included).
    std::array<std::shared_ptr<engine::Sprite>, 3> wornSprites;
    StrandSet strands;

  protected:
    bool build() override;
    std::span<const char* const> preloadedSounds() const override;

  private:
    void buildTopMenu();
    void buildStrip();
    void buildPanel();
    void buildFigure();
    void buildToolbar();
    void place(engine::Node& node, const StripMove& move);

    void navigate(Way way);
    void chooseCategory(DressUpCategory category);
    // The chosen category on page 1 of its panel, its button hopping.
    void activate(DressUpCategory category);
    void switchStrip(int page);
    void hideToolbar();
    void showToolbar();

    // Panel steps.
    const PanelRow* rowOf(DressUpCategory category) const;
    // The active category (there is always one once the room is made).
    DressUpCategory active() const;
    // Page down (1 to 2) or up (2 to 1) for the active category.
    void turnPage(int from, int to);
    void chooseItem();
    void chooseBand(const PanelRow& row, int icon);
    void wear(const PanelRow& row, int icon);
    void removeAllBands();

    // Touch steps.
    void touchArrows();
    void pickBand();
    void deleteBand();
    void turnSelected(float degrees);
    engine::Node* band(int32_t tag) const;

    engine::Vec2 point(engine::Vec2 design) const { return space_.point(design); }

    const DressUpLayout& layout_;
};
