/*
 * Plays short sounds through the fixture's audio and asks which handles are still playing, without
 * looking at samples. The caller chooses the handle when it plays an effect, and stops and queries
 * go by that handle, while the effects share 32 channels that newer ones reuse. Much of the code
 * therefore checks that a handle stays tied to its own effect and not to a channel. Sounds that
 * must still be playing at a check are looped, and those played once are waited for with
 * eventually().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MixerFixture.h"

namespace {

using audio_testing::eventually;
using engine::EffectHandle;

class EffectTest : public audio_testing::MixerTest {};

constexpr bool kLoop = true;
constexpr bool kOnce = false;
// As many overlapping effects as the backend mixes.
constexpr EffectHandle kChannels = 32;

// The looping effect uses the same file, so once the first has ended the second has outlasted one
// full pass of the sound.
TEST_F(EffectTest, AnEffectPlayedOnceEndsWhileALoopingOneGoesOn) {
    engine::SoundFile tone = shortSound("BtnpressSound.mp3");
    audio->playEffect(tone, kOnce, 1);
    audio->playEffect(tone, kLoop, 2);
    EXPECT_TRUE(eventually([&] { return !audio->isEffectPlaying(1); }));
    EXPECT_TRUE(audio->isEffectPlaying(2));
}

TEST_F(EffectTest, StopByHandleStopsThatEffectAlone) {
    engine::SoundFile tone = shortSound("Shower.mp3");
    audio->playEffect(tone, kLoop, 1);
    audio->playEffect(tone, kLoop, 2);
    audio->stopEffect(1);
    EXPECT_FALSE(audio->isEffectPlaying(1));
    EXPECT_TRUE(audio->isEffectPlaying(2));
}

TEST_F(EffectTest, StopAllStopsEveryEffect) {
    audio->playEffect(shortSound("a.mp3"), kLoop, 1);
    audio->playEffect(shortSound("b.mp3"), kLoop, 2);
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(1));
    EXPECT_FALSE(audio->isEffectPlaying(2));
}

// Handle 0 and a handle not yet used are both harmless to query and to stop, and the effect that
// is playing goes on.
TEST_F(EffectTest, HandlesThatNeverPlayedAreNotPlaying) {
    audio->playEffect(shortSound("a.mp3"), kLoop, 1);
    EXPECT_FALSE(audio->isEffectPlaying(0));
    EXPECT_FALSE(audio->isEffectPlaying(2));
    audio->stopEffect(0);
    audio->stopEffect(2);
    EXPECT_TRUE(audio->isEffectPlaying(1));
}

// The ways an older effect leaves its channel free for a newer one.
enum class FirstEnds { ByItself, ByItsHandle, ByStopAll };

class ReusedChannelTest : public EffectTest, public ::testing::WithParamInterface<FirstEnds> {};

// Each case frees the channel of the old effect in its own way, then lets a newer effect take it.
TEST_P(ReusedChannelTest, TheOldHandleDoesNotStopTheNewerEffect) {
    engine::SoundFile tone = shortSound("Blow.mp3");
    constexpr EffectHandle kOld = 1, kNew = 2;
    switch (GetParam()) {
        case FirstEnds::ByItself:
            audio->playEffect(tone, kOnce, kOld);
            // If the old effect were still playing, its channel would not be free and the rest
            // would prove nothing, so the test stops here.
            ASSERT_TRUE(eventually([&] { return !audio->isEffectPlaying(kOld); }));
            break;
        case FirstEnds::ByItsHandle:
            audio->playEffect(tone, kLoop, kOld);
            audio->stopEffect(kOld);
            break;
        case FirstEnds::ByStopAll:
            audio->playEffect(tone, kLoop, kOld);
            audio->stopAllEffects();
            break;
    }
    // The first free channel: the one the old effect had.
    audio->playEffect(tone, kLoop, kNew);
    // The old handle is out of date now; acting on its former channel would silence the newer
    // effect.
    audio->stopEffect(kOld);
    EXPECT_TRUE(audio->isEffectPlaying(kNew));
    EXPECT_FALSE(audio->isEffectPlaying(kOld));
}

INSTANTIATE_TEST_SUITE_P(Ends, ReusedChannelTest,
                         ::testing::Values(FirstEnds::ByItself, FirstEnds::ByItsHandle,
                                           FirstEnds::ByStopAll));

TEST_F(EffectTest, WhenEveryChannelIsBusyANewEffectIsNotHeardAndStopsNothing) {
    engine::SoundFile tone = shortSound("Foam.mp3");
    for (EffectHandle h = 1; h <= kChannels; ++h)
        audio->playEffect(tone, kLoop, h);
    constexpr EffectHandle kOneTooMany = kChannels + 1;
    audio->playEffect(tone, kLoop, kOneTooMany);
    // The effect with handle 33 got no channel, so this stop must not fall on one of the 32 that
    // did.
    audio->stopEffect(kOneTooMany);

    EXPECT_FALSE(audio->isEffectPlaying(kOneTooMany));
    for (EffectHandle h = 1; h <= kChannels; ++h)
        EXPECT_TRUE(audio->isEffectPlaying(h)) << "handle " << h;
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(EffectTest, AChannelFreedByAStopTakesTheNextEffect) {
    engine::SoundFile tone = shortSound("Foam.mp3");
    for (EffectHandle h = 1; h <= kChannels; ++h)
        audio->playEffect(tone, kLoop, h);
    // Handle 7 sits among the others, so the free channel is neither the first nor the last one
    // played.
    audio->stopEffect(7);
    constexpr EffectHandle kNext = kChannels + 1;
    audio->playEffect(tone, kLoop, kNext);
    EXPECT_TRUE(audio->isEffectPlaying(kNext));
}

TEST_F(EffectTest, APreloadedEffectPlaysFromMemoryEvenWhenItsFileIsGone) {
    engine::SoundFile tone = shortSound("Towel.mp3");
    audio->preloadEffect(tone);
    // With the file removed between preload and play, the sound can come only from what the
    // preload kept.
    ASSERT_TRUE(std::filesystem::remove(tone.path));
    audio->playEffect(tone, kLoop, 1);
    EXPECT_TRUE(audio->isEffectPlaying(1));
    EXPECT_TRUE(logs.lines.empty());
}

}  // namespace
