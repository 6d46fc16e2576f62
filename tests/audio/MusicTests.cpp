/*
 * Takes the backend's music through sequences of play, pause, resume and stop, and checks the
 * state it reports at the end. Further tests count the process's open descriptors on a track's
 * file to learn whether a replaced or stopped track was let go, which the reported state alone
 * cannot show. The tracks are the short click written under MP3 names, looped wherever the music
 * must outlast the check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MixerFixture.h"

namespace {

using audio_testing::eventually;

class MusicTest : public audio_testing::MixerTest {};

constexpr bool kLoop = true;
constexpr bool kOnce = false;

enum class Step { Play, Pause, Resume, Stop };

// One sequence of steps and the state expected after the last of them; the states in between are
// not checked.
struct StepsCase {
    const char* name;
    std::vector<Step> steps;
    bool playing;
    bool paused;
};

class MusicStepsTest : public MusicTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(MusicStepsTest, EndsInTheExpectedState) {
    engine::SoundFile track = shortSound("Mainscreen.mp3");
    for (Step step : GetParam().steps) {
        switch (step) {
            case Step::Play:
                // Looped, because the click is so short that it could end by itself before the
                // state is read.
                audio->playMusic(track, kLoop);
                break;
            case Step::Pause:
                audio->pauseMusic();
                break;
            case Step::Resume:
                audio->resumeMusic();
                break;
            case Step::Stop:
                audio->stopMusic();
                break;
        }
    }
    EXPECT_EQ(audio->isMusicPlaying(), GetParam().playing);
    EXPECT_EQ(audio->isMusicPaused(), GetParam().paused);
}

using enum Step;
// No case expects playing and paused together: a paused track counts as not playing. A pause
// without music leaves nothing behind, so Pause then Play ends up playing, and a Resume after Stop
// does not bring the track back.
INSTANTIATE_TEST_SUITE_P(
    Steps, MusicStepsTest,
    ::testing::Values(StepsCase{"Nothing", {}, false, false},
                      StepsCase{"Play", {Play}, true, false},
                      StepsCase{"Pause", {Play, Pause}, false, true},
                      StepsCase{"Resume", {Play, Pause, Resume}, true, false},
                      StepsCase{"Stop", {Play, Stop}, false, false},
                      StepsCase{"StopWhilePaused", {Play, Pause, Stop}, false, false},
                      StepsCase{"ResumeAfterStop", {Play, Pause, Stop, Resume}, false, false},
                      StepsCase{"PlayWhilePaused", {Play, Pause, Play}, true, false},
                      StepsCase{"PlayAfterStop", {Play, Stop, Play}, true, false},
                      StepsCase{"PauseWithoutMusic", {Pause}, false, false},
                      StepsCase{"ResumeWithoutMusic", {Resume}, false, false},
                      StepsCase{"PauseBeforePlay", {Pause, Play}, true, false}),
    [](const ::testing::TestParamInfo<StepsCase>& param) { return std::string(param.param.name); });

TEST_F(MusicTest, ATrackPlayedOnceEnds) {
    audio->playMusic(shortSound("Mainscreen.mp3"), kOnce);
    // The end comes in the mixer's own time, so the test polls for it instead of checking once.
    EXPECT_TRUE(eventually([&] { return !audio->isMusicPlaying(); }));
    EXPECT_FALSE(audio->isMusicPaused());
}

// Music streams from its file: an open descriptor on it means the track is still loaded.
int openDescriptorsOn(const std::string& path) {
    namespace fs = std::filesystem;
    int count = 0;
    // On Linux this folder holds one symbolic link per open descriptor of the process, pointing at
    // the file it is open on.
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // With an error code given, a descriptor that closed since it was listed is skipped
        // instead of throwing.
        fs::path target = fs::read_symlink(fd.path(), error);
        // The two are compared as text, so the path must be absolute and free of links, the way
        // the kernel reports it.
        if (!error && target == fs::path(path)) ++count;
    }
    return count;
}

TEST_F(MusicTest, ANewTrackReplacesTheOldOneWhichIsFreed) {
    engine::SoundFile first = shortSound("Mainscreen.mp3");
    engine::SoundFile second = shortSound("Bathscreen.mp3");
    audio->playMusic(first, kLoop);
    // Shows that a loaded track does hold one descriptor; without this the zero below would prove
    // nothing.
    ASSERT_EQ(openDescriptorsOn(first.path), 1);
    audio->playMusic(second, kLoop);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(openDescriptorsOn(first.path), 0);
    EXPECT_EQ(openDescriptorsOn(second.path), 1);
}

TEST_F(MusicTest, StopFreesTheTrack) {
    engine::SoundFile track = shortSound("Mainscreen.mp3");
    audio->playMusic(track, kLoop);
    audio->stopMusic();
    EXPECT_EQ(openDescriptorsOn(track.path), 0);
}

// The old track must not play on under a request that failed: the backend ends up neither playing
// nor paused.
TEST_F(MusicTest, ATrackThatCannotBeLoadedStillStopsTheOldOne) {
    audio->playMusic(shortSound("Mainscreen.mp3"), kLoop);
    audio->playMusic(missing("Gone.mp3"), kLoop);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
}

}  // namespace
