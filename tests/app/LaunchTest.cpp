// Launch, the life events and a surface re-creation, through the native entries.
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "app/CoreEntries.h"
#include "app/GameState.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace {

using testing_support::GameTest;
using Kind = engine::SettingsEvent::Kind;

// These tests call launch() themselves instead of in a shared set-up, because some must prepare a
// settings file or leftover state first and one needs no launch at all. What the game does is then
// read back from the fixture's records: host calls, settings events, audio events and
// notifications.
class Launch : public GameTest {};

TEST_F(Launch, SetsTheTrackerThenWritesBothViewKeysAndRunsTheSplash) {
    launch();
    ASSERT_FALSE(hostCalls.empty());
    EXPECT_EQ(hostCalls.front(), "setTrackerWithTrackingId UA-00000000-0");
    // Guards the indexes below; a shorter record ends the test here instead of reading past its
    // end.
    ASSERT_GE(store.size(), 4u);
    EXPECT_EQ(store[0].kind, Kind::SetFloat);
    EXPECT_EQ(store[0].key, "Scale_Ratio");
    EXPECT_EQ(std::get<float>(store[0].value), 1.0f);
    // Each key has its own flush right after it, so the expected order is set, flush, set, flush.
    EXPECT_EQ(store[1].kind, Kind::Flush);
    EXPECT_EQ(store[2].key, "Ad_Gravity_Bottom");
    EXPECT_EQ(std::get<bool>(store[2].value), true);
    EXPECT_EQ(store[3].kind, Kind::Flush);
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

TEST_F(Launch, OverwritesAViewScaleThatAnEarlierRunStored) {
    {
        // The inner block closes the file, which puts its text on disk before the store is reset
        // and the game launched.
        std::ofstream old(dataDir + "settings.json");
        old << R"({"Scale_Ratio": 0.5, "Ad_Gravity_Bottom": false})";
    }
    engine::SettingsStore::instance().reset();
    launch();
    // A second store on the same folder sees only what reached the disk. The fallbacks 0 and false
    // differ from the expected values, so a missing key fails too.
    engine::SettingsStore fromDisk(dataDir);
    EXPECT_EQ(fromDisk.getFloat("Scale_Ratio", 0), 1.0f);
    EXPECT_TRUE(fromDisk.getBool("Ad_Gravity_Bottom", false));
}

// JNI versions carry the major number in the upper 16 bits and the minor one in the lower: 0x10004
// is 1.4. No VM is needed to ask for it.
TEST_F(Launch, LoadingTheLibraryAsksForJni14) {
    EXPECT_EQ(core::onLoad(nullptr), 0x10004);
}

TEST_F(Launch, StartsWithSoundOnWhateverTheLastRunLeft) {
    // Every global set here gets a value other than its starting one, so anything that survives
    // the shutdown shows up below. In the strand arrays one entry each is changed, at different
    // places including the first and the last, and later all entries are checked.
    sound_On_Off = 0;
    Level_Maintain = 1;
    ScalePixels = 50;
    Character_HairStyle[0] = 3;
    Character_HairColor[kHairStrandCount - 1] = 7;
    Character_HairRotate[10] = 45;
    Character_HairScaleX[20] = 0.5f;
    Character_HairScaleY[30] = 0.5f;
    cat_dressup_background = 4;
    cat_dressup_sunglass = cat_dressup_scaf = cat_dressup_dress = 2;
    cat_dressup_toy = cat_dressup_shoes = 2;
    core::shutdown();  // as a new process
    launch();
    EXPECT_EQ(sound_On_Off, 1);
    // Not everything starts at zero: the sound switch and the background start at 1, ScalePixels
    // at 100.
    EXPECT_EQ(Level_Maintain, 0);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(cat_dressup_background, 1);
    for (int32_t value : {cat_dressup_sunglass, cat_dressup_scaf, cat_dressup_dress,
                          cat_dressup_toy, cat_dressup_shoes})
        EXPECT_EQ(value, 0);
    for (int i = 0; i < kHairStrandCount; ++i) {
        EXPECT_EQ(Character_HairStyle[i], 0) << i;
        EXPECT_EQ(Character_HairColor[i], 0) << i;
        EXPECT_EQ(Character_HairRotate[i], 0.0f) << i;
        EXPECT_EQ(Character_HairScaleX[i], 0.0f) << i;
        EXPECT_EQ(Character_HairScaleY[i], 0.0f) << i;
    }
}

// The switch as it stands when the game goes to the background, and the volume expected on return:
// 10 for music and effects with sound on, 0 with sound off.
struct LifeCase {
    int soundSwitch;
    float volumeAfterForeground;
};

class LifeEvents : public GameTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifeEvents, BackgroundAlwaysMutesAndForegroundRestoresOnlyWithSoundOn) {
    launch();
    // Drops the events of the launch itself, so the loop at the end judges only what the two life
    // events caused.
    audio.clear();
    sound_On_Off = GetParam().soundSwitch;
    engine::Application* app = engine::Application::sharedApplication();
    ASSERT_NE(app, nullptr);
    engine::AudioEngine& sound = engine::AudioEngine::instance();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_EQ(sound.getBackgroundMusicVolume(), 0);
    EXPECT_EQ(sound.getEffectsVolume(), 0);
    // The frames asked for while in the background must not count: the total stays where it was.
    const long framesBefore = engine::Director::instance().framesRun();
    frames(5);
    EXPECT_EQ(engine::Director::instance().framesRun(), framesBefore);

    app->applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(sound.getBackgroundMusicVolume(), GetParam().volumeAfterForeground);
    EXPECT_EQ(sound.getEffectsVolume(), GetParam().volumeAfterForeground);
    // Only the volumes change: the music is neither paused nor resumed nor stopped.
    for (const engine::AudioEvent& event : audio)
        EXPECT_TRUE(event.kind == engine::AudioEvent::Kind::MusicVolume ||
                    event.kind == engine::AudioEvent::Kind::EffectsVolume)
            << int(event.kind);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, LifeEvents,
                         ::testing::Values(LifeCase{1, 10}, LifeCase{0, 0}));

class SurfaceRecreation : public GameTest {};

TEST_F(SurfaceRecreation, PostsComeToForegroundOnceAndKeepsTheRunningScene) {
    launch();
    engine::Scene* splash = engine::Director::instance().getRunningScene();
    const size_t callsBefore = hostCalls.size();
    // Draws first, so the pixels read next are of the current scene.
    engine::Director::instance().drawScene();
    engine::Image before = engine::Renderer::instance().readPixels(0, 0, 1024, 768);
    recreateSurface(1024, 768);
    // One frame draws the kept scene into the new surface before its pixels are compared.
    frames(1);
    // Exactly one post: the first start does not send it, only the re-creation does.
    EXPECT_EQ(std::count(notifications.begin(), notifications.end(), "event_come_to_foreground"),
              1);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), splash);
    // A newly created scene would make host calls of its own, so an unchanged count backs up the
    // pointer check above.
    EXPECT_EQ(hostCalls.size(), callsBefore) << "no scene was created again";
    engine::Image after = engine::Renderer::instance().readPixels(0, 0, 1024, 768);
    EXPECT_TRUE(after.rgba == before.rgba) << "the screen looks as it did";
}

// A new surface of another size (the device turned, a window resized) maps touches by its own
// size, not by the first one's.
TEST_F(SurfaceRecreation, ANewSurfaceSizeMapsTouchesByThatSize) {
    launch();
    constexpr int kWidth = 800, kHeight = 480;
    recreateSurface(kWidth, kHeight);
    frames(1);
    constexpr float kPlayX = 538, kPlayY = 203;  // the splash's play picture, design points
    // Surface points run down from the top, design points up from the bottom, hence 768 - y. The
    // play picture at 538, 203 lands at 420.3, 353.1 on the 800 by 480 surface. Mapped by 1024 by
    // 768 instead, that touch would mean design point 420.3, 414.9, and miss the spot aimed at.
    const float x = kPlayX * kWidth / 1024, y = (768 - kPlayY) * kHeight / 768;
    engine::Director::instance().handleTouch(engine::TouchPhase::Began, 0, x, y);
    engine::Director::instance().handleTouch(engine::TouchPhase::Ended, 0, x, y);
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

}  // namespace
