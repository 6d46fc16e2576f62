/*
 * Drives an AudioEngine over a recording backend and checks both what the engine answers and what
 * it passes on. The fixture installs the recorder with a callback that appends to a list, so the
 * tests can read the events in order right after their calls. It also points the shared FileUtils
 * at a fixed asset root, which makes full paths predictable, and puts the former root back after
 * each test. Volumes run through a table that pairs the game's value with the clamped one and the
 * backend's level. The last tests take the recorder away and expect the list to stay empty while
 * the engine goes on answering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudioBackend.h"

namespace {

using engine::AudioEngine;
using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;

constexpr const char* kAssetRoot = "/assets/";

class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read before the next line overwrites it: FileUtils is one shared instance, so a root
        // left behind would reach later tests.
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(kAssetRoot);
        audio.setBackend(std::make_unique<engine::RecordingAudioBackend>(
            [this](const AudioEvent& e) { events.push_back(e); }));
    }
    void TearDown() override { engine::FileUtils::instance().setAssetRoot(savedRoot_); }

    // Drops all but the kinds, so that one comparison checks the number and the order of the
    // events.
    std::vector<Kind> kinds() const {
        std::vector<Kind> list;
        for (const AudioEvent& e : events)
            list.push_back(e.kind);
        return list;
    }

    AudioEngine audio;
    std::vector<AudioEvent> events;

  private:
    std::string savedRoot_;
};

TEST_F(AudioEngineTest, EffectsGetHandlesCountingFromOne) {
    EXPECT_EQ(audio.playEffect("splash.ogg"), 1u);
    // The same file gets a new handle each time: a handle stands for one playing of an effect, not
    // for its file.
    EXPECT_EQ(audio.playEffect("splash.ogg", true), 2u);
    EXPECT_EQ(audio.playEffect("bubbles.ogg"), 3u);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::PlayEffect);
    EXPECT_EQ(events[1].handle, 2u);
    EXPECT_TRUE(events[1].loop);
    EXPECT_FALSE(events[2].loop);
}

TEST_F(AudioEngineTest, EventsCarryTheGamesNameAndTheFullPath) {
    audio.playEffect("sfx/splash.ogg");
    audio.preloadEffect("sfx/pop.ogg");
    // The false is passed because music loops by default; the check on the loop flag below would
    // otherwise fail.
    audio.playBackgroundMusic("music/theme.ogg", false);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].fileName, "sfx/splash.ogg");
    EXPECT_EQ(events[0].path, std::string(kAssetRoot) + "sfx/splash.ogg");
    EXPECT_EQ(events[1].kind, Kind::PreloadEffect);
    EXPECT_EQ(events[1].fileName, "sfx/pop.ogg");
    EXPECT_EQ(events[2].kind, Kind::PlayMusic);
    EXPECT_EQ(events[2].path, std::string(kAssetRoot) + "music/theme.ogg");
    EXPECT_FALSE(events[2].loop);
}

TEST_F(AudioEngineTest, StopsArePassedOnByHandleAndForAll) {
    engine::EffectHandle handle = audio.playEffect("a.ogg", true);
    audio.stopEffect(handle);
    audio.stopAllEffects();
    EXPECT_EQ(kinds(),
              (std::vector<Kind>{Kind::PlayEffect, Kind::StopEffect, Kind::StopAllEffects}));
    EXPECT_EQ(events[1].handle, handle);
}

// One volume on its way through the engine: 12 is clamped to 10 and reaches the backend as 1,
// while 2.5 is in range and becomes 0.25.
struct VolumeCase {
    float asPassed;
    float clamped;  // what the getter reports, in the game's range
    float level;    // what the backend gets
};

void PrintTo(const VolumeCase& c, std::ostream* out) {
    *out << c.asPassed << " -> " << c.clamped << " / " << c.level;
}

class AudioVolume : public AudioEngineTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolume, IsClampedToTheGamesRangeAndMappedOntoOne) {
    const VolumeCase c = GetParam();
    // Both volumes get the same value, so one table covers both setters. The list must then hold
    // exactly these two events, which also shows that installing the backend records none.
    audio.setBackgroundMusicVolume(c.asPassed);
    audio.setEffectsVolume(c.asPassed);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.clamped);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.clamped);
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::MusicVolume, Kind::EffectsVolume}));
    for (const AudioEvent& e : events) {
        EXPECT_FLOAT_EQ(e.volume, c.level);
        // NaN compares unequal even to itself, so it needs a check of its own. The event keeps the
        // value as it was passed, before clamping.
        if (std::isnan(c.asPassed))
            EXPECT_TRUE(std::isnan(e.gameVolume));
        else
            EXPECT_EQ(e.gameVolume, c.asPassed) << "the trace shows what the game passed";
    }
}

// Covers both ends, values inside and outside the range, and NaN, which has to come out as 0 and
// not pass through the clamp.
INSTANTIATE_TEST_SUITE_P(
    Values, AudioVolume,
    ::testing::Values(VolumeCase{0, 0, 0}, VolumeCase{5, 5, 0.5f}, VolumeCase{10, 10, 1},
                      VolumeCase{2.5f, 2.5f, 0.25f}, VolumeCase{-3, 0, 0}, VolumeCase{12, 10, 1},
                      VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0, 0}));

TEST_F(AudioEngineTest, VolumesStartFull) {
    EXPECT_EQ(audio.getBackgroundMusicVolume(), AudioEngine::kMaxGameVolume);
    EXPECT_EQ(audio.getEffectsVolume(), AudioEngine::kMaxGameVolume);
}

TEST_F(AudioEngineTest, MusicPausesResumesAndStops) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(events.back().loop) << "music loops unless told otherwise";
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing to resume after a stop";
    // The last ResumeMusic is there although nothing was playing: the engine passes the call on
    // and only its own playing state stays false.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::PauseMusic, Kind::ResumeMusic,
                                          Kind::StopMusic, Kind::ResumeMusic}));
}

TEST_F(AudioEngineTest, ResetStartsOverWithTheSilentBackend) {
    audio.playEffect("a.ogg");
    audio.playBackgroundMusic("theme.ogg");
    audio.setEffectsVolume(3);
    audio.reset();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getEffectsVolume(), AudioEngine::kMaxGameVolume);
    // Forgets what came before, including anything the reset itself may have sent, so the last
    // check covers only the call that follows.
    events.clear();
    // One effect was played before the reset, so 1 and not 2 shows that the count of handles
    // started over.
    EXPECT_EQ(audio.playEffect("a.ogg"), 1u);
    EXPECT_TRUE(events.empty()) << "the old backend is no longer told";
}

TEST_F(AudioEngineTest, NullBackendFallsBackToTheSilentOne) {
    audio.setBackend(nullptr);
    // Handles come from the engine, so they count on even with no recorder behind it.
    EXPECT_EQ(audio.playEffect("a.ogg"), 1u);
    audio.setEffectsVolume(4);
    EXPECT_TRUE(events.empty());
}

}  // namespace
