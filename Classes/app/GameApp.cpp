#include "app/GameApp.h"

#include "app/GameState.h"
#include "app/SplashActivity.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/SettingsKeys.h"
#include "bridge/demoClass.h"
#include "engine/AtomicFile.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

#ifndef SANTA_TRACKING_ID
#error "SANTA_TRACKING_ID is a build setting (see CMakeLists.txt)"
#endif

namespace {

constexpr float kVolumeOn = 10, kVolumeOff = 0;

void setVolumes(float volume) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(volume);
    audio.setEffectsVolume(volume);
}

// A write killed before its end (of the settings, of a snapshot) leaves its temporary file in
// the data folder, where they would pile up launch after launch.
void removeUnfinishedWrites() {
    const std::string& data = engine::FileUtils::instance().writablePath();
    if (size_t removed = engine::removeStaleTemporariesIn(data, engine::kStaleTemporaryAge))
        engine::log("removed %zu temporary file(s) of unfinished writes from the data folder",
                    removed);
}

}  // namespace

GameApp::~GameApp() = default;

bool GameApp::applicationDidFinishLaunching() {
    removeUnfinishedWrites();
    GoogleAnalytics::setTrackerWithTrackingId(SANTA_TRACKING_ID);
    // The director is fixed to the design space: 1024 x 768, exact fit, orthographic, no
    // statistics, 1/60 s per frame.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setFloat(kScaleRatioKey, 1.0f);
    store.flush();
    store.setBool(kAdGravityBottomKey, true);
    store.flush();
    engine::Director::instance().runWithScene(SplashActivity::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    setVolumes(kVolumeOff);
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    if (sound_On_Off == 1) setVolumes(kVolumeOn);
}

void GameApp::ShowFullScreenAd() {
    demoClass::ShowFullScreenAd();
}
