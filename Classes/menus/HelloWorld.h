#pragma once
// The main menu: a winter picture with drifting wires and snow, the play picture that opens
// character select, a more button, and the settings panel (sound switch, share).
#include <memory>

#include "app/EffectHandles.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/PendingSave.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/MenuScreen.h"

class HelloWorld : public ScreenClass<HelloWorld, MenuScreen> {
  public:
    bool init();

    ScreenId screenId() const override { return ScreenId::MainMenu; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    void call_play();
    void call_more(engine::MenuItemImage* sender);

    // The settings panel (HelloWorldSettingPanel.cpp).
    void create_SettingPanel();
    void ActionOnSettingPanel(engine::MenuItemImage* item);
    void HideSettingPanel();
    void ShowSettingPanel();
    void DisabledPanel();
    void EnabledPanel();
    void TouchEnable();
    void More_delay();

  private:
    static constexpr const char* kMusic = "Mainscreen.mp3";

    engine::Vec2 playPoint() const;
    engine::Vec2 panelButtonPoint() const;
    void scalePanelButtons();
    void panelClickSound();
    void openPanel();
    void closePanel();
    void switchSound();
    void share();
    void handOverShare(bool saved);

    std::shared_ptr<engine::Sprite> background_, play_;
    std::shared_ptr<engine::Menu> moreMenu_;
    std::shared_ptr<engine::MenuItemImage> moreButton_;

    std::shared_ptr<engine::MenuItemImage> settingsButton_, soundButton_, shareButton_;
    std::shared_ptr<engine::Menu> panelMenu_;
    engine::PendingSave sharedPicture_;  // written in the background, then handed to the host
    int32_t panelOpen_ = 0;
    engine::EffectHandle lastPanelEffect_ = kNoEffect;
    float px_ = 1, py_ = 1;  // the panel's factors
};
