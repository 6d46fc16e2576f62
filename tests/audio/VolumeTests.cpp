/*
 * Follows volume settings down to the whole numbers the mixer works with, from 0 to
 * MIX_MAX_VOLUME. Levels from 0 to 1 are given to the backend directly, and the game's own volumes
 * go through the engine first. A last test opens a second backend to show that volumes do not
 * carry over.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <limits>

#include "MixerFixture.h"
#include "engine/AudioEngine.h"

namespace {

class VolumeTest : public audio_testing::MixerTest {};

struct LevelCase {
    float level;
    int mixer;
};

class VolumeLevelTest : public VolumeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(VolumeLevelTest, MusicAndEffectsLevelsLandOnTheMixersRange) {
    audio->setMusicVolume({GetParam().level, 0});
    audio->setEffectsVolume({GetParam().level, 0});
    EXPECT_EQ(audio->musicVolume(), GetParam().mixer);
    EXPECT_EQ(audio->effectsVolume(), GetParam().mixer);
}

// MIX_MAX_VOLUME is 128, so 0.25 lands on 32 and 0.5 on 64. NaN compares false with every number
// and can slip through a plain clamp, which is why it has its own case.
INSTANTIATE_TEST_SUITE_P(Levels, VolumeLevelTest,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{0.25f, MIX_MAX_VOLUME / 4},
                                           LevelCase{0.5f, MIX_MAX_VOLUME / 2},
                                           LevelCase{1, MIX_MAX_VOLUME},
                                           // Out of range or not a number: the nearest end.
                                           LevelCase{1.5f, MIX_MAX_VOLUME}, LevelCase{-0.5f, 0},
                                           LevelCase{std::numeric_limits<float>::quiet_NaN(), 0}));

struct GameVolumeCase {
    float game;
    int mixer;
};

class GameVolumeTest : public VolumeTest, public ::testing::WithParamInterface<GameVolumeCase> {};

TEST_P(GameVolumeTest, TheGamesVolumesThroughTheEngineReachTheMixer) {
    // Taken before the move below, which leaves `audio` empty; it stays usable only while the
    // engine keeps the backend alive.
    engine::SdlMixerAudioBackend& backend = *audio;
    engine::AudioEngine engine;
    engine.setBackend(std::move(audio));
    engine.setBackgroundMusicVolume(GetParam().game);
    engine.setEffectsVolume(GetParam().game);
    EXPECT_EQ(backend.musicVolume(), GetParam().mixer);
    EXPECT_EQ(backend.effectsVolume(), GetParam().mixer);
}

// The game counts from 0 to 10, so 5 is half and must reach the mixer as 64.
INSTANTIATE_TEST_SUITE_P(GameVolumes, GameVolumeTest,
                         ::testing::Values(GameVolumeCase{0, 0},
                                           GameVolumeCase{5, MIX_MAX_VOLUME / 2},
                                           GameVolumeCase{10, MIX_MAX_VOLUME}));

TEST_F(VolumeTest, AFreshBackendStartsAtFullVolumesWhateverTheOneBeforeSet) {
    audio->setMusicVolume({0, 0});
    audio->setEffectsVolume({0, 0});
    // Closed before the next one opens, so the two never overlap and anything left over would have
    // to come from the library's own state.
    audio.reset();
    audio = engine::SdlMixerAudioBackend::open();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->musicVolume(), MIX_MAX_VOLUME);
    EXPECT_EQ(audio->effectsVolume(), MIX_MAX_VOLUME);
}

}  // namespace
