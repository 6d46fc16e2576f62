// `play` in a real window under Xvfb, driven by a script through SDL's event queue: the main
// menu is on screen after the splash tap (the window's screenshot against the headless
// rendering of the same frame), the host's roles reach the console, and a new drawing surface
// shows the same picture. What the window recorded replays headless to the same trace. With
// --audio-out, what it played is written too, 1/60 s of it per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "desktop/HostOverlay.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/MixdownAudioBackend.h"
#include "engine/WavFile.h"

using testing_support::readFile;

namespace {

const std::string kScript = testing_support::sourceDir() + "/tests/scripts/desktop_smoke.replay";
constexpr int kFrames = 680;  // past the script's end
// A short play for --audio-out: the splash tap starts the music.
const std::string kAudioScript = "frames 1\ntap 538 203\nframes 1\n";
// Two seconds at 60 frames each. The script is over after two frames, so nearly all of the run is
// music playing on.
constexpr int kAudioFrames = 120;

// What the suite's runs left behind, gathered once and then only read by the tests. Statuses start
// at -1, the same value shell() gives for an abnormal end, so a run that never took place cannot
// pass for a success.
struct Runs {
    std::string folder, windowShots, headlessShots;
    int playStatus = -1, replayStatus = -1, recordingStatus = -1, quitStatus = -1;
    std::string console, errors, quitConsole, trace, recording, recordingTrace;
    int audioStatus = -1, badAudioStatus = -1;
    std::string audioErrors, audioWav, badAudioPath, badAudioErrors;
};

// One instance for the whole suite, created at first use; SetUpTestSuite fills it before the first
// test reads it.
Runs& runs() {
    static Runs r;
    return r;
}

// Blocks until the command ends. system() returns a wait status, not an exit code: an exit code of
// 1 would arrive packed in other bits, so it is unpacked here, and a shell ended by a signal gives
// -1.
int shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The trace's scene changes and host calls, with their frames.
std::vector<std::string> scenesAndHostCalls(const std::string& trace) {
    std::vector<std::string> out;
    std::istringstream lines(trace);
    std::string line, frame, kind;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        // A line counts when its second word is "scene" or "host", and it is kept whole, frame
        // number included. When fewer than two words can be read the test stops at once, so the
        // kind left from an earlier line is not looked at.
        if (words >> frame >> kind && (kind == "scene" || kind == "host")) out.push_back(line);
    }
    return out;
}

// A picture that cannot be loaded is reported here but does not end the test; the image is
// returned all the same and meanDifference copes with it.
engine::Image shot(const std::string& folder, const std::string& name) {
    engine::ImageResult loaded = engine::loadPng(folder + name + ".png");
    EXPECT_TRUE(loaded.ok) << name << ": " << loaded.error;
    return loaded.image;
}

// Mean difference per colour channel over the pixels inside (or outside) a design rectangle.
double meanDifference(const engine::Image& a, const engine::Image& b, engine::Rect box,
                      bool inside) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    // Two pictures that failed to load would both have width 0 and look equal. The huge value
    // fails the upper limits the tests set; a lower limit would pass, but the cause has been
    // reported by then.
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1e9;
    const engine::Size design = engine::Director::kDesignSize;
    double sum = 0;
    long count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // The centre of the pixel in design points. Image rows run down while design y runs
            // up: at 1024x768, pixel (0, 0) is the point (0.5, 767.5).
            engine::Vec2 p{(float(x) + 0.5f) * design.width / float(a.width),
                           design.height - (float(y) + 0.5f) * design.height / float(a.height)};
            // Keeps only the wanted side of the box. The tests pass an empty box with inside false
            // to compare whole pictures.
            if (box.containsPoint(p) != inside) continue;
            // Four bytes per pixel, row after row from the top. Widening before the multiplication
            // keeps it out of int.
            const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
            // Alpha, the fourth byte, is left out, so the result is a colour difference from 0 to
            // 255.
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            count += 3;
        }
    // No pixel on the wanted side counts as no difference, which also avoids dividing by zero.
    return count ? sum / double(count) : 0;
}

class PlayWindowSmoke : public ::testing::Test {
  protected:
    // Runs once for the suite, as every window run is slow. Nothing is asserted here: statuses and
    // outputs are stored in runs(), and the tests judge them. The window runs share one data
    // folder, so their order is part of the setup.
    static void SetUpTestSuite() {
        Runs& r = runs();
        r.folder = testing_support::makeTempDir("santa-play-smoke");
        r.windowShots = r.folder + "window/";
        r.headlessShots = r.folder + "headless/";
        const std::string bin = testing_support::santaSalonBin();
        const std::string assets = testing_support::assetsDir();
        // The headless runs need no X server, so they run beside the windows, which run one
        // after the other.
        std::future<int> replay = std::async(std::launch::async, [&] {
            // The thread uses this function's strings by reference, which holds because its result
            // is collected before the function returns. Both output streams go to the trace, so a
            // failed replay leaves its reason there.
            return shell(bin + " replay " + kScript + " --assets " + assets + " --shots " +
                         r.headlessShots + " >" + r.folder + "trace.txt 2>&1");
        });
        // The time limit keeps a hung window from blocking the suite, -a picks a free display
        // number, and the screen is larger than the 1024x768 window. Standard output and errors go
        // to separate files because the tests search the console text alone.
        r.playStatus = shell(
            "timeout 240 xvfb-run -a -s '-screen 0 1280x1024x24' " + bin + " play --assets " +
            assets + " --data " + r.folder + "data" + " --shots " + r.windowShots + " --script " +
            kScript + " --frames " + std::to_string(kFrames) + " --record " + r.folder +
            "recorded.replay >" + r.folder + "console.txt 2>" + r.folder + "errors.txt");
        // Can only start now: its input is the recording that the window run above has just
        // finished writing. It then runs beside the remaining windows.
        std::future<int> recordingReplay = std::async(std::launch::async, [&] {
            return shell(bin + " replay " + r.folder + "recorded.replay --assets " + assets +
                         " --shots " + r.folder + "recorded/ >" + r.folder +
                         "recorded-trace.txt 2>&1");
        });
        // A quit request (what closing the window sends; SDL turns SIGTERM into the same), once
        // the game runs.
        const std::string quitOut = r.folder + "quit.txt";
        // The single quotes leave $p and $! to the inner shell, which starts play in the
        // background and polls its output until "hideMore" shows that the game runs. The kill -0
        // check ends the polling if play has died early. The final wait makes play's exit status
        // that of the whole command.
        r.quitStatus = shell("timeout 240 xvfb-run -a sh -c '" + bin + " play --assets " + assets +
                             " --data " + r.folder + "data >" + quitOut +
                             " 2>/dev/null & p=$!; until grep -q hideMore " + quitOut +
                             " || ! kill -0 $p; do sleep 0.1; done; kill -TERM $p; wait $p'");
        r.quitConsole = readFile(quitOut);
        r.console = readFile(r.folder + "console.txt");
        r.errors = readFile(r.folder + "errors.txt");

        { std::ofstream(r.folder + "audio.replay") << kAudioScript; }
        // Ends with the option that takes a path, so each of the two runs below must begin its own
        // part with the output file.
        const std::string play = "timeout 240 xvfb-run -a " + bin + " play --assets " + assets +
                                 " --data " + r.folder + "data --script " + r.folder +
                                 "audio.replay --audio-out ";
        r.audioStatus =
            shell(play + r.folder + "played.wav --frames " + std::to_string(kAudioFrames) +
                  " >/dev/null 2>" + r.folder + "audio-errors.txt");
        r.audioErrors = readFile(r.folder + "audio-errors.txt");
        r.audioWav = readFile(r.folder + "played.wav");
        // The folder "no-folder" is never made, so this file cannot be opened.
        r.badAudioPath = r.folder + "no-folder/played.wav";
        r.badAudioStatus = shell(play + r.badAudioPath + " --frames 1 >/dev/null 2>" + r.folder +
                                 "bad-audio-errors.txt");
        r.badAudioErrors = readFile(r.folder + "bad-audio-errors.txt");

        // Waits for the headless replays. Their traces and pictures may be incomplete before this,
        // so the files are read only afterwards.
        r.replayStatus = replay.get();
        r.recordingStatus = recordingReplay.get();
        r.trace = readFile(r.folder + "trace.txt");
        r.recording = readFile(r.folder + "recorded.replay");
        r.recordingTrace = readFile(r.folder + "recorded-trace.txt");
    }
};

}  // namespace

TEST_F(PlayWindowSmoke, RunsTheScriptAndQuitsCleanlyAfterItsFrames) {
    EXPECT_EQ(runs().playStatus, 0) << runs().console << runs().errors;
    EXPECT_EQ(runs().replayStatus, 0);
    // The console announces each screenshot with the full path that shot() later loads.
    for (const char* name : {"splash", "menu", "before-surface", "after-surface"})
        EXPECT_NE(runs().console.find(std::string("shot: ") + runs().windowShots + name + ".png"),
                  std::string::npos)
            << name;
}

TEST_F(PlayWindowSmoke, TheWindowShowsTheMainMenuAfterTheSplashTap) {
    const engine::Image splash = shot(runs().windowShots, "splash");
    const engine::Image menu = shot(runs().windowShots, "menu");
    const engine::Image headlessMenu = shot(runs().headlessShots, "menu");
    // The drawing surface has the design size, so one pixel is one design point and the comparison
    // with the headless picture involves no scaling.
    ASSERT_EQ(menu.width, 1024);
    ASSERT_EQ(menu.height, 768);
    // The box is in design points, the unit in which meanDifference sorts pixels into inside and
    // outside.
    const engine::Rect more = desktop::moreButtonBox();
    // The game's picture is the headless one of the same frame, the host's more button aside.
    EXPECT_LT(meanDifference(menu, headlessMenu, more, false), 1.0);
    // ... and the more button is drawn over it.
    EXPECT_GT(meanDifference(menu, headlessMenu, more, true), 20.0);
    // Not still the splash.
    EXPECT_GT(meanDifference(menu, splash, more, false), 10.0);
}

TEST_F(PlayWindowSmoke, TheMainMenuComesWithMusicAndTheHostSeesEveryCall) {
    const std::string& console = runs().console;
    // Each text may stand anywhere in the console; this loop says nothing about their order. It
    // does guarantee that the music line exists, which the position check after it relies on: a
    // missing text would have the largest possible position and count as late.
    for (const char* line : {
             "host: setTrackerWithTrackingId ",
             "host: hideMore",
             "music: play Mainscreen.mp3 loop=1",
             "host: mainScreenTrue",
             "host: showMore",
             "host: sendScreen Velmora_HelloWorld",
             "message box: AdColony ad Available | AdColony ad Available",
             "message box: AdColony Video Compelte | AdColony Video Compelte",
             "you: back key",
             "host: getInstance",
             "you: message {\"calling_method_name\":\"ChangeLabelSelector\"}",
             "you: new drawing surface",
             "you: background",
             "you: foreground",
         })
        EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;
    // Music only once the splash was tapped.
    EXPECT_LT(console.find("shot: " + runs().windowShots + "splash.png"),
              console.find("music: play Mainscreen.mp3"));
}

TEST_F(PlayWindowSmoke, TheWindowReachesABathAndPaintsInItAsTheReplayDoes) {
    const engine::Image bath = shot(runs().windowShots, "bath");
    const engine::Image headlessBath = shot(runs().headlessShots, "bath");
    // With an empty box the whole picture is compared, which works only because the host draws no
    // button over this scene. The next check, against the menu, rules out that the bath was never
    // reached.
    EXPECT_LT(meanDifference(bath, headlessBath, {}, false), 1.0) << "the more button is hidden";
    EXPECT_GT(meanDifference(bath, shot(runs().windowShots, "menu"), {}, false), 10.0);
    EXPECT_NE(runs().console.find("host: sendScreen Velmora_Level3_Dog_Bath"), std::string::npos)
        << runs().console;
}

TEST_F(PlayWindowSmoke, ANewDrawingSurfaceShowsTheSamePicture) {
    const engine::Image before = shot(runs().windowShots, "before-surface");
    const engine::Image after = shot(runs().windowShots, "after-surface");
    // Stricter than the limit against the headless pictures, since both images come from the same
    // window run.
    EXPECT_LT(meanDifference(before, after, {}, false), 0.5);
}

TEST_F(PlayWindowSmoke, AQuitRequestEndsThePlayCleanly) {
    // Zero shows that play ended by itself: killed by the signal, wait would have given 128 + 15 =
    // 143.
    EXPECT_EQ(runs().quitStatus, 0) << runs().quitConsole;
    EXPECT_NE(runs().quitConsole.find("\nframes: "), std::string::npos) << runs().quitConsole;
}

TEST_F(PlayWindowSmoke, WhatTheWindowRecordedReplaysToTheSameScenesAndHostCalls) {
    ASSERT_EQ(runs().recordingStatus, 0) << runs().recordingTrace;
    const std::vector<std::string> played = scenesAndHostCalls(runs().trace);
    // Two empty lists would be equal, so a trace without any scene or host call must not get as
    // far as the comparison.
    ASSERT_FALSE(played.empty()) << runs().trace;
    // The compared lines begin with their frame numbers, so a scene change or host call that comes
    // even one frame late in the recording fails.
    EXPECT_EQ(scenesAndHostCalls(runs().recordingTrace), played);
}

TEST_F(PlayWindowSmoke, AClickTheHostsMoreButtonTakesIsNotRecorded) {
    EXPECT_NE(runs().console.find("host: more button pressed"), std::string::npos)
        << runs().console;
    // The leading space and the newline make this match a down as well as an up at that point. The
    // tap looked for next shows that the recording does hold ordinary clicks.
    EXPECT_EQ(runs().recording.find(" 950 44\n"), std::string::npos) << runs().recording;
    EXPECT_NE(runs().recording.find("\ndown 538 203\nup 538 203\n"), std::string::npos)
        << runs().recording;
}

TEST_F(PlayWindowSmoke, AudioOutHoldsOneFramesShareOfWhatPlayedPerFrame) {
    ASSERT_EQ(runs().audioStatus, 0) << runs().audioErrors;
    engine::WavRead read = engine::readWav(runs().audioWav);
    ASSERT_TRUE(read.sound) << read.error;
    constexpr int kRate = engine::MixdownAudioBackend::kRate;
    // Samples in one frame; with a single channel this is also the number of values in the file
    // per frame.
    constexpr size_t kPerFrame = kRate / engine::Director::kFramesPerSecond;
    EXPECT_EQ(read.sound->rate, kRate);
    EXPECT_EQ(read.sound->channels, 1);
    const std::vector<int16_t>& samples = read.sound->samples;
    // An exact count: each of the 120 frames adds its share, silent or not, and nothing is added
    // at the end.
    ASSERT_EQ(samples.size(), kAudioFrames * kPerFrame);
    // The music, from the menu on.
    double sum = 0;
    // The first three frames are left out, as the tap comes only after the first one. The root
    // mean square over the other 117 is on the scale of 16-bit samples, up to 32767, so 100 is a
    // low bar that silence still fails.
    for (size_t i = 3 * kPerFrame; i < samples.size(); ++i)
        sum += double(samples[i]) * double(samples[i]);
    EXPECT_GT(std::sqrt(sum / double(samples.size() - 3 * kPerFrame)), 100);
}

TEST_F(PlayWindowSmoke, AnAudioOutThatCannotBeWrittenFailsThePlay) {
    // The play must report the failure in its exit status too, not only in its errors. The
    // system's reason after the last colon is left open.
    EXPECT_EQ(runs().badAudioStatus, 1);
    EXPECT_NE(
        runs().badAudioErrors.find("play: cannot write the audio '" + runs().badAudioPath + "': "),
        std::string::npos)
        << runs().badAudioErrors;
}
