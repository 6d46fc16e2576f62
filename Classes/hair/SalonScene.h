#pragma once
// The hair salon, once for both characters: six tools and fifteen colours chosen one at a time
// and worked over the 95 strands with the finger, the face's reactions, the sparkle star and
// navigation. Each character's class gives its SalonLayout.
//
// The logic is split by concept: SalonScene.cpp (creation, navigation), SalonTouches.cpp (the
// touch handlers, tool and colour choice), SalonTools.cpp (what each tool does to the strands),
// SalonEffects.cpp (reactions, the star, the falling strands).
#include <array>
#include <cstdint>
#include <memory>

#include "app/EffectHandles.h"
#include "app/PlayScreen.h"
#include "engine/Action.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/PendingSave.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "hair/SalonLayout.h"
#include "hair/StrandModel.h"
#include "hostmsg/HostMessages.h"

enum class SalonTool { Comb, Dryer, Scissors, Oil, Roller, Straightener, Count };
constexpr int kToolCount = int(SalonTool::Count);
constexpr int kSwatchCount = 15;

class SalonScene : public PlayScreen {
  public:
    explicit SalonScene(const SalonLayout& layout) : layout_(layout) {}
    ScreenId screenId() const override { return layout_.screen; }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    void HomeAction();
    void BathtubAction();
    void DressupAction();
    void method_paint();

    void Reset_Flag();
    void SetAccessory();
    void NormalAnimation();
    void HappyAnimation();
    void SadAnimation();
    void BlowAnimation();
    void WeardAnimation();
    void Set_StarAnimation();
    void Run_StarAnimation(float x, float y);
    void Star_Hide();

    // The strand operations every hair-showing scene has.
    void setCharacterShortHair();
    void setCharacterHair();
    void Reset_Hair();

    // The state, by the game's names (the touch point is the screen's touchPoint_).
    bool Happy_Pending = false, Sad_Pending = false, Blow_Pending = false, Weird_Pending = false;
    // The chosen tool or colour: one entry of the two is true.
    std::array<bool, kSwatchCount> Color_Flag{};
    std::array<bool, kToolCount> Tool_Flag{};
    std::array<int32_t, kHairStrandCount> Hair_Style{}, Hair_Color{};
    StrandSet strands;  // Hair_Sprite and ShortHair_Sprite
    std::array<float, kHairStrandCount> Hair_PrevAngle{}, Hair_Angle{};
    std::array<std::unique_ptr<engine::Action>, kHairStrandCount> Blow_Action;
    engine::Vec2 Began_Point;
    engine::EffectHandle Normal_Sound = kNoEffect, Happy_Sound = kNoEffect, Sad_Sound = kNoEffect,
                         Blow_Sound = kNoEffect, Weird_Sound = kNoEffect, Dryer_Sound = kNoEffect,
                         Scissor_Sound = kNoEffect, Oil_Sound = kNoEffect, Spray_Sound = kNoEffect,
                         Curl_Sound = kNoEffect, Click_Sound = kNoEffect;

    // The scene's nodes, for the tools and for reading the scene back.
    std::shared_ptr<engine::Sprite> background, body, face, headArea, dryerProbe, toolProbe, star;
    std::vector<std::shared_ptr<engine::Sprite>> decorations;
    std::array<std::shared_ptr<engine::Sprite>, kToolCount> tools;
    std::array<std::shared_ptr<engine::Sprite>, kSwatchCount> swatches;
    std::shared_ptr<engine::Menu> menu;
    std::shared_ptr<engine::Texture> fallingStrandPicture;

  protected:
    bool build() override;
    std::span<const char* const> preloadedSounds() const override;

  private:
    engine::PendingSave paintedPicture_;  // written in the background for the picture scene

    void buildMenu();
    void buildAccessories();
    void playClick();
    void bounce(engine::Sprite& sprite);
    void chooseTool(SalonTool tool);
    void chooseColour(int k);

    // Tool steps.
    void moveStep();
    void combMove();
    void dryerDown();
    void dryerMove();
    void dryerUp();
    void scissorsMove();
    void oilMove();
    void curlMove(int32_t style);
    void colourMove(int32_t colour);
    // The dryer over the whole head (zone) or over the head area (quadrants, then the fan).
    void blow(float fanStep, bool startBlowing);
    void turnStrand(int i, float angle);
    void dropFallingStrand(int i);
    // A reaction starts once per touch, through its pending flag.
    void react(SalonReaction reaction);
    void startReaction(SalonReaction reaction);
    bool underProbe(int i, const engine::Sprite& probe) const;
    bool overHead() const;
    engine::Sprite& hair(int i) const { return *strands.Hair_Sprite[size_t(i)]; }
    engine::Vec2 root(int i) const { return space_.point(kStrandRoots[i]); }
    StrandPlacement placement();

    const SalonLayout& layout_;
    // The end of a touch: every handle played here stops.
    void stopPlayedSounds();
    // Plays a sound once (or looping) into its handle, after stopping every effect.
    void play(const char* file, engine::EffectHandle SalonScene::*handle, bool loop = false);
};
