// The main menu's settings panel: a settings button that slides the sound switch and the share
// button out to its right and back.
#include "app/GameState.h"
#include "bridge/demoClass.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "menus/HelloWorld.h"
#include "picture/ScreenSnapshot.h"

namespace {

constexpr int kSettingsTag = 1000, kSoundTag = 1002, kShareTag = 1003;
constexpr const char* kSettingsPicture = "setting.png";
constexpr const char* kSoundOnPicture = "Soundon.png";
constexpr const char* kSoundOffPicture = "soundoff.png";
constexpr const char* kSharePicture = "share.png";
constexpr const char* kClickSound = "other button.mp3";

// The panel is laid out on a portrait grid: W / 768 across, H / 1024 up.
constexpr float kPanelGridWidth = 768, kPanelGridHeight = 1024;
constexpr float kButtonScaleX = 0.5f;  // of px; the height scale is py
constexpr engine::Vec2 kMenuPoint{0, 270};
constexpr engine::Vec2 kButtonPoint{60, 650};  // all three, in the panel menu
constexpr int kPanelZ = 101;
constexpr float kButtonGap = 15;

// Opening slides for 1 s and enables the buttons when it ends.
constexpr float kSlideSeconds = 1.0f, kOpenEnableDelay = 1.0f;
// Sharing locks the panel's buttons and the menu's touches for 2 s; the more button returns
// after 0.5 s.
constexpr float kShareLockSeconds = 2.0f, kShareMoreDelay = 0.5f;

constexpr float kVolumeOn = 10, kVolumeOff = 0;
constexpr float kShareBackgroundStretch = 1.3f;
constexpr engine::Vec2 kOffScreen{100000000, 100000000};

const char* const kEnabledPanelKey = "EnabledPanel";
const char* const kHandOverShareKey = "HandOverShare";

}  // namespace

void HelloWorld::create_SettingPanel() {
    px_ = space_.W / kPanelGridWidth;
    py_ = space_.H / kPanelGridHeight;
    auto onPress = [this](engine::MenuItemImage* item) { ActionOnSettingPanel(item); };
    const char* soundPicture = sound_On_Off == 1 ? kSoundOnPicture : kSoundOffPicture;

    soundButton_ = engine::MenuItemImage::create(soundPicture, soundPicture, this, onPress);
    shareButton_ = engine::MenuItemImage::create(kSharePicture, kSharePicture, this, onPress);
    settingsButton_ =
        engine::MenuItemImage::create(kSettingsPicture, kSettingsPicture, this, onPress);
    soundButton_->setTag(kSoundTag);
    shareButton_->setTag(kShareTag);
    settingsButton_->setTag(kSettingsTag);
    // Added in this order so that the settings button covers the other two while closed.
    panelMenu_ = engine::Menu::create(soundButton_, shareButton_, settingsButton_);
    scalePanelButtons();
    for (const auto& button : {soundButton_, shareButton_, settingsButton_})
        button->setPosition(panelButtonPoint());
    DisabledPanel();
    panelMenu_->setPosition(px_ * kMenuPoint.x, py_ * kMenuPoint.y);
    addChild(panelMenu_, kPanelZ);
    panelOpen_ = 0;

    // The menu has just started the music too: it starts over.
    if (sound_On_Off == 1) engine::AudioEngine::instance().playBackgroundMusic(kMusic, true);
}

engine::Vec2 HelloWorld::panelButtonPoint() const {
    return {px_ * kButtonPoint.x, py_ * kButtonPoint.y};
}

void HelloWorld::scalePanelButtons() {
    for (const auto& button : {soundButton_, shareButton_, settingsButton_})
        button->setScale(px_ * kButtonScaleX, py_);
}

void HelloWorld::ActionOnSettingPanel(engine::MenuItemImage* item) {
    switch (item->getTag()) {
        case kSettingsTag:
            if (panelOpen_ == 0)
                openPanel();
            else
                closePanel();
            break;
        case kSoundTag:
            switchSound();
            break;
        case kShareTag:
            share();
            break;
        default:
            break;
    }
}

void HelloWorld::panelClickSound() {
    stopEffectIfPlayed(lastPanelEffect_);
    lastPanelEffect_ = engine::AudioEngine::instance().playEffect(kClickSound);
}

void HelloWorld::openPanel() {
    panelClickSound();
    panelOpen_ = 1;
    DisabledPanel();
    unschedule(kEnabledPanelKey);
    scheduleOnce(
        kEnabledPanelKey, [this](float) { EnabledPanel(); }, kOpenEnableDelay);
    int place = 1;
    for (const auto& button : {soundButton_, shareButton_}) {
        button->stopAllActions();
        scalePanelButtons();
        const engine::Vec2 settings = settingsButton_->getPosition();
        const float step = button->boundingBox().size.width + kButtonGap;
        button->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(kSlideSeconds, {settings.x + float(place) * step, settings.y})));
        ++place;
    }
}

void HelloWorld::closePanel() {
    unschedule(kEnabledPanelKey);
    panelClickSound();
    panelOpen_ = 0;
    for (const auto& button : {soundButton_, shareButton_}) {
        button->stopAllActions();
        scalePanelButtons();
        button->setEnabled(false);
        button->runAction(engine::MoveTo::create(kSlideSeconds, panelButtonPoint()));
    }
}

void HelloWorld::switchSound() {
    panelClickSound();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    const char* picture;
    if (sound_On_Off == 1) {
        sound_On_Off = 0;
        audio.setBackgroundMusicVolume(kVolumeOff);
        audio.setEffectsVolume(kVolumeOff);
        picture = kSoundOffPicture;
    } else {
        sound_On_Off = 1;
        audio.setBackgroundMusicVolume(kVolumeOn);
        audio.setEffectsVolume(kVolumeOn);
        picture = kSoundOnPicture;
    }
    soundButton_->setNormalImage(picture);
    soundButton_->setSelectedImage(picture);
}

void HelloWorld::share() {
    demoClass::KivPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce(
        kEnabledPanelKey, [this](float) { EnabledPanel(); }, kShareLockSeconds);
    scheduleOnce(
        "More_delay", [this](float) { More_delay(); }, kShareMoreDelay);
    setTouchEnabled(false);
    scheduleOnce(
        "TouchEnable", [this](float) { TouchEnable(); }, kShareLockSeconds);
    engine::AudioEngine::instance().playEffect(kClickSound);
    engine::TextureCache::instance().removeAllTextures();

    // Only the picture handed to the share sheet sees this: it is undone before any drawing.
    background_->setScaleY(space_.sy * kShareBackgroundStretch);
    play_->setPosition(space_.point(kOffScreen));
    HideSettingPanel();
    sharedPicture_ = startScreenSnapshot(*this, true);
    // Undone while the picture is written: none of it is seen by the host or the trace.
    ShowSettingPanel();
    play_->setPosition(playPoint());
    background_->setScaleY(space_.sy);
    // The share sheet reads the file: it is handed over in the first frame that finds it
    // whole, so the press holds the game only for drawing and reading the pixels.
    whenSnapshotWritten(*this, kHandOverShareKey, sharedPicture_,
                        [this](bool saved) { handOverShare(saved); });
}

void HelloWorld::handOverShare(bool saved) {
    // A picture that was not written is not handed to the share sheet.
    if (saved)
        engine::log("Image Captured Successfully");
    else
        engine::log("Image capture failed: %s was not written", snapshotPath().c_str());

    if (saved) demoClass::Open_Share_Sheet();
}

void HelloWorld::HideSettingPanel() {
    for (const auto& button : {settingsButton_, soundButton_, shareButton_})
        button->setVisible(false);
}

void HelloWorld::ShowSettingPanel() {
    for (const auto& button : {settingsButton_, soundButton_, shareButton_})
        button->setVisible(true);
}

void HelloWorld::DisabledPanel() {
    soundButton_->setEnabled(false);
    shareButton_->setEnabled(false);
}

void HelloWorld::EnabledPanel() {
    soundButton_->setEnabled(true);
    shareButton_->setEnabled(true);
}

void HelloWorld::TouchEnable() {
    setTouchEnabled(true);
}

void HelloWorld::More_delay() {
    demoClass::KivPromotion_ShowMoreButton();
}
