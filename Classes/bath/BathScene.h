#pragma once
// The bath, once for both characters: six tools picked from two button columns, worked with the
// finger on the character; creams painted on a paint layer that only uncovers; the character's
// reactions; navigation. Each character's class gives its BathLayout and its few differences.
//
// The logic is split by concept: BathScene.cpp (creation, buttons, Menu_Position, navigation),
// BathTouches.cpp (the touch state machine), BathEffects.cpp (shower, pours, nose drop,
// reactions, ambient loops), BathPaint.cpp (the paint layer, brush and snapshot). The tools'
// rules stand over plain values, one file a tool: ShampooRule, TowelRule, TissueRule, CreamRule.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/EffectHandles.h"
#include "app/PlayScreen.h"
#include "app/SpriteRow.h"
#include "bath/BathLayout.h"
#include "bath/CreamRule.h"
#include "bath/ShampooRule.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/RenderTarget.h"
#include "engine/Sprite.h"
#include "hostmsg/HostMessages.h"

// The nodes a snapshot can draw.
enum class BathPart {
    Background,
    Character,
    Hair,
    DarkOverlay1,
    DarkOverlay2,
    Decoration1,
    Decoration2,
    Decoration3,
    Decoration4,
};

class BathScene : public PlayScreen {
  public:
    explicit BathScene(const BathLayout& layout) : layout_(layout) {}
    ScreenId screenId() const override { return layout_.screen; }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void HomeAction();
    void SaloonAction();
    void DressupAction();
    void Shower_Action();
    void Shampoo_Action();
    void Towel_Action();
    void Cream1_Action();
    void Cream2_Action();
    void Tissue_Action();

    void Menu_Position();
    void Reset_All_Data();

    void clearTexture();
    void drawTexture();
    void NormalAnimation();
    void HappyAnimation();
    void SadAnimation();
    void BlowAnimation();

    // The state, by the game's names (the touch point is the screen's touchPoint_).
    engine::Vec2 Prev_Point, Cur_Point;
    ShampooState Shampoo_State = ShampooState::Unused;
    int32_t Pour_Count = kFirstPour;
    bool Hand_Active = false;
    bool Towel_Active = false;
    int32_t Towel_Count = 0;
    bool Tissue_Active = false;
    bool Draw_Enabled = false;
    CreamType Cream_Type = CreamType::None;
    bool Cream1_Applied = false, Cream2_Applied = false;
    bool Cream1_Washed = false, Cream2_Washed = false;
    bool Shower_On = false;
    bool Happy_Pending = false;
    bool Blow_Pending = false;
    engine::EffectHandle Normal_Sound = kNoEffect, Happy_Sound = kNoEffect, Sad_Sound = kNoEffect,
                         Blow_Sound = kNoEffect, Click_Sound = kNoEffect, Shower_Sound = kNoEffect;

    // The scene's nodes, for the tools and for reading the scene back.
    std::shared_ptr<engine::Sprite> background, bottle, pourDrop, hand, towel, noseDrop, tissue,
        valve, water, character, hair, brush, maskOverlay;
    std::array<std::shared_ptr<engine::Sprite>, 2> bubbles, darkOverlays;
    std::array<std::shared_ptr<engine::Sprite>, 7> foamPatches;
    std::vector<std::shared_ptr<engine::Sprite>> decorations;
    std::shared_ptr<engine::RenderTarget> paintLayer;
    std::shared_ptr<engine::Menu> menu;
    std::array<std::shared_ptr<engine::MenuItemImage>, size_t(BathTool::Count)> toolButtons;

  protected:
    bool build() override;
    std::span<const char* const> preloadedSounds() const override;
    // The paint layer drawn afresh and the shared hair and dress-up choices reset.
    void startState() override;

    // The dark overlays' z-order while a cream is painted.
    virtual int paintingDarkOverlayZ() const;
    // What a snapshot draws, in order, for the cream flags as they are now.
    virtual std::vector<BathPart> snapshotParts() const;

  private:
    void buildButtons();
    void buildSprites();
    engine::Node& node(BathPart part) const;
    // Where the snapshot of `parts` stands on the background: around each of them and each node
    // that can lie beneath the paint layer, in whole points, leaving out boxes inside others.
    std::vector<engine::Rect> snapshotBoxes(const std::vector<BathPart>& parts) const;
    // The background into the paint layer, over `boxes`.
    void drawBackdrop(const std::vector<engine::Rect>& boxes);

    // Steps several tools share.
    void toolPrologue();
    // The prologue, the button's placement, the other tools' flags cleared and the painted
    // creams forgotten where the tool cleans them off.
    void chooseTool(BathTool tool);
    void clearToolFlags();
    void placeButton(engine::MenuItemImage& button, engine::Vec2 designPoint);
    void pressButton(BathTool tool);
    void parkHand();
    void showerOffQuietly();
    void clearFoam();
    void playClick();
    void navigate(Way way, bool clearsHairstyle);
    void chooseCream(CreamType type);

    // Effects.
    void showerToggle();
    void pour(bool final);
    void growNoseDrop();
    void wipeNoseDrop();
    void startReaction(BathReaction reaction);
    void clearNoseDrop();
    void addBubbles();
    void startWaterAnimation();
    // Paints from Prev_Point to Cur_Point when drawing and the segment is long enough.
    void stroke();

    // Touch steps.
    void moveHand();
    void moveBottle();
    void moveTissue();
    void moveTowel();
    void touchValve();
    bool overlaps(const engine::Node& a, const engine::Node& b) const;

    // Places that more than one step uses.
    static constexpr engine::Vec2 kTissueAside{1524, 100};
    static constexpr SpriteRow kNoseDrop{"Noisdrop_bath_ipad.png", {605, 420}, 10};

    engine::Vec2 point(engine::Vec2 design) const { return space_.point(design); }
    float meanScale() const { return (space_.sx + space_.sy) / 2; }

    const BathLayout& layout_;
};
