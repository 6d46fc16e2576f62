// `replay --audio-out FILE`: what the game played, mixed down in the game's time, 1/60 s of
// sound per frame, beside a trace that stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayFixture.h"
#include "TestPaths.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MixdownAudioBackend.h"
#include "engine/WavFile.h"

namespace {

using testing_support::readFile;

constexpr int kRate = engine::MixdownAudioBackend::kRate;
constexpr size_t kSamplesPerFrame = kRate / engine::Director::kFramesPerSecond;
// On the 16-bit scale: far below any sound of the pack at full volume, far above nothing.
constexpr double kHeardFloor = 100;

struct Heard {
    replay_testing::RunOutput run;
    std::string wav;  // the file's bytes
    std::vector<int16_t> samples;
};

// `santa-salon replay` of `script` with --audio-out, and what the file holds.
Heard replayHeard(const std::string& script, std::vector<std::string> args = {}) {
    const std::string file = testing_support::makeTempDir("audio-out") + "heard.wav";
    args.insert(args.end(), {"--audio-out", file});
    Heard heard{replay_testing::runCommand(script, args), readFile(file), {}};
    engine::WavRead read = engine::readWav(heard.wav);
    if (!read.sound) {
        ADD_FAILURE() << "no WAV at " << file << ": " << read.error << "\n" << heard.run.errors;
        return heard;
    }
    EXPECT_EQ(read.sound->rate, kRate);
    EXPECT_EQ(read.sound->channels, 1);
    heard.samples = std::move(read.sound->samples);
    return heard;
}

std::string scriptNamed(const std::string& name) {
    return readFile(testing_support::sourceDir() + "/tests/scripts/" + name + ".replay");
}

// Frames count from 1 as the trace counts them: frame k's sound is samples (k-1)*N to k*N.
std::vector<int16_t> framesOf(const std::vector<int16_t>& samples, long first, long last) {
    const size_t from = size_t(first - 1) * kSamplesPerFrame;
    const size_t to = std::min(samples.size(), size_t(last) * kSamplesPerFrame);
    if (from >= to) return {};
    return std::vector<int16_t>(samples.begin() + long(from), samples.begin() + long(to));
}

double rms(const std::vector<int16_t>& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * double(s);
    return std::sqrt(sum / double(samples.size()));
}

struct TraceLine {
    long frame;
    std::string kind, details;
};

std::vector<TraceLine> traceLines(const std::string& trace) {
    std::vector<TraceLine> lines;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TraceLine t{};
        fields >> t.frame >> t.kind;
        std::getline(fields >> std::ws, t.details);
        lines.push_back(t);
    }
    return lines;
}

long frameOf(const std::string& trace, const std::string& kind, const std::string& details) {
    for (const TraceLine& t : traceLines(trace))
        if (t.kind == kind && t.details == details) return t.frame;
    ADD_FAILURE() << "no '" << kind << " " << details << "' in the trace";
    return -1;
}

class WholeGameHeard : public ::testing::TestWithParam<const char*> {};

// Once the music has begun (the splash has none), each scene's span has sound; and so do the two
// frames from each call that starts a sound, since a call traced at frame N came in frame N or
// just after it, before frame N + 1.
TEST_P(WholeGameHeard, EveryScenesSoundsAreThereFrameByFrame) {
    // The closing dump's line tells how many frames ran.
    const Heard heard = replayHeard(scriptNamed(GetParam()) + "dump\n");
    ASSERT_EQ(heard.run.status, 0) << heard.run.errors;
    const std::vector<TraceLine> lines = traceLines(heard.run.trace);
    ASSERT_FALSE(lines.empty());
    const long framesRun = lines.back().frame;
    ASSERT_EQ(lines.back().kind, "dump");
    EXPECT_EQ(heard.samples.size(), size_t(framesRun) * kSamplesPerFrame);

    std::string scene = "-";
    long sceneFrom = 0, scenesHeard = 0, starts = 0;
    bool music = false;
    auto checkScene = [&](long until) {
        if (!music || until < sceneFrom) return;  // no frame of it with the music
        ++scenesHeard;
        EXPECT_GT(rms(framesOf(heard.samples, sceneFrom, until)), kHeardFloor)
            << scene << ", frames " << sceneFrom << " to " << until;
    };
    for (const TraceLine& t : lines) {
        if (t.kind == "scene" && t.details.starts_with("ready ")) {
            checkScene(t.frame - 1);
            scene = t.details.substr(std::string("ready ").size());
            sceneFrom = t.frame;
        }
        if ((t.kind == "effect" || t.kind == "music") && t.details.starts_with("play ")) {
            ++starts;
            EXPECT_GT(rms(framesOf(heard.samples, t.frame, t.frame + 1)), kHeardFloor)
                << scene << ": " << t.kind << " " << t.details << " at frame " << t.frame;
            // A scene that starts the music is heard from the next frame.
            if (t.kind == "music" && !music) sceneFrom = t.frame + 1;
            music = music || t.kind == "music";
        }
    }
    checkScene(framesRun);
    EXPECT_GE(scenesHeard, 7) << "menu, character select, bath, salon, dress-up, picture, ...";
    EXPECT_GE(starts, 20);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WholeGameHeard, ::testing::Values("man_game", "girl_game"));

TEST(AudioOut, TheSameScriptGivesTheSameBytesAndTheTraceStaysAsItWas) {
    const std::string script = scriptNamed("man_game");
    const Heard first = replayHeard(script), second = replayHeard(script);
    const replay_testing::RunOutput unheard = replay_testing::runCommand(script);
    ASSERT_EQ(first.run.status, 0) << first.run.errors;
    ASSERT_EQ(second.run.status, 0) << second.run.errors;
    ASSERT_EQ(unheard.status, 0) << unheard.errors;
    EXPECT_FALSE(first.samples.empty());
    EXPECT_TRUE(first.wav == second.wav) << "the two WAV files differ";
    EXPECT_EQ(first.run.trace, unheard.trace);
    EXPECT_EQ(first.run.trace, second.run.trace);
}

// The switch sets both volumes to 0: nothing is heard, not even the clicks played meanwhile.
TEST(AudioOut, TheSoundSwitchSilencesMusicAndEffectsUntilItIsOnAgain) {
    const Heard heard = replayHeard(scriptNamed("menu_sound_off") + "dump\n");
    ASSERT_EQ(heard.run.status, 0) << heard.run.errors;
    const std::string& trace = heard.run.trace;
    const long off = frameOf(trace, "volume", "effects 0");
    const long on = frameOf(trace, "volume", "effects 10");
    const long end = traceLines(trace).back().frame;
    ASSERT_GT(on, off + 2);
    long clicksWhileOff = 0;
    for (const TraceLine& t : traceLines(trace))
        clicksWhileOff +=
            t.kind == "effect" && t.details.starts_with("play ") && t.frame > off && t.frame < on;
    EXPECT_GE(clicksWhileOff, 2);

    EXPECT_GT(rms(framesOf(heard.samples, 1, off)), kHeardFloor);
    const std::vector<int16_t> quiet = framesOf(heard.samples, off + 2, on - 1);
    EXPECT_EQ(quiet.size(), size_t(on - 2 - off) * kSamplesPerFrame);
    EXPECT_EQ(rms(quiet), 0) << "frames " << off + 2 << " to " << on - 1;
    EXPECT_GT(rms(framesOf(heard.samples, on + 2, end)), kHeardFloor);
}

struct BadOut {
    const char* name;
    std::string path;
};

class AudioOutUnwritable : public ::testing::TestWithParam<BadOut> {};

TEST_P(AudioOutUnwritable, FailsWithALineSayingWhy) {
    const std::string folder = testing_support::makeTempDir("audio-out-bad");
    const std::string path = folder + GetParam().path;
    const replay_testing::RunOutput out =
        replay_testing::runCommand("frames 3\n", {"--audio-out", path});
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.errors.find("replay: cannot write the audio '" + path + "': "), std::string::npos)
        << out.errors;
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
}

INSTANTIATE_TEST_SUITE_P(Files, AudioOutUnwritable,
                         ::testing::Values(BadOut{"NoSuchFolder", "none/heard.wav"},
                                           BadOut{"AFolder", "."}),
                         [](const auto& test) { return std::string(test.param.name); });

// A loop started before the first frame, through the runner in this process: every frame adds
// exactly its share of samples, and the loop runs on across frames without a seam.
TEST(AudioOut, EachFrameAddsOneFramesShareInProcess) {
    const std::string folder = testing_support::makeTempDir("audio-out-loop");
    constexpr size_t kLoopLength = 100;
    std::vector<int16_t> loop;
    for (size_t i = 0; i < kLoopLength; ++i)
        loop.push_back(int16_t(100 * (int(i) + 1)));
    { std::ofstream(folder + "loop.wav", std::ios::binary) << engine::wavBytes({kRate, 1, loop}); }

    replay_testing::TestApp app;
    app.build = [&](replay_testing::TestLayer&) {
        engine::AudioEngine::instance().playEffect(folder + "loop.wav", true);
    };
    replay::ReplayOptions options;
    options.audioOut = folder + "heard.wav";
    const replay_testing::RunOutput out =
        replay_testing::runInProcess("frames 3\nwait 0.5\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;

    engine::WavRead read = engine::readWav(readFile(*options.audioOut));
    ASSERT_TRUE(read.sound) << read.error;
    const std::vector<int16_t>& samples = read.sound->samples;
    ASSERT_EQ(samples.size(), 33 * kSamplesPerFrame);
    for (size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], loop[i % kLoopLength]) << "sample " << i;
}

// The game's log is part of the trace: a sound the mixdown cannot read is said on standard
// error instead, once.
TEST(AudioOut, ASoundItCannotReadIsSaidBesideTheTraceNotInIt) {
    const std::string folder = testing_support::makeTempDir("audio-out-missing");
    replay_testing::TestApp app;
    app.build = [&](replay_testing::TestLayer&) {
        for (int i = 0; i < 3; ++i)
            engine::AudioEngine::instance().playEffect(folder + "missing.wav");
    };
    replay::ReplayOptions options;
    options.audioOut = folder + "heard.wav";
    const replay_testing::RunOutput out = replay_testing::runInProcess("frames 2\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.trace.find("missing.wav' ("), std::string::npos) << out.trace;
    EXPECT_EQ(out.errors, "mixdown: cannot load '" + folder +
                              "missing.wav' (cannot read the file); it is silent there\n");
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> audioOut;
    std::string error;
};

class AudioOutOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AudioOutOption, Parses) {
    const OptionCase& c = GetParam();
    replay::OptionsResult parsed = replay::parseReplayOptions(c.args);
    if (!c.error.empty()) {
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
        return;
    }
    ASSERT_TRUE(parsed.options) << parsed.error;
    // Taken from the working folder, as every path of the command line.
    EXPECT_EQ(parsed.options->audioOut,
              c.audioOut ? std::optional((std::filesystem::current_path() / *c.audioOut).string())
                         : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, AudioOutOption,
    ::testing::Values(OptionCase{"Unset", {"s.replay"}, std::nullopt, ""},
                      OptionCase{"Given", {"s.replay", "--audio-out", "x.wav"}, "x.wav", ""},
                      OptionCase{"WithoutValue",
                                 {"s.replay", "--audio-out"},
                                 std::nullopt,
                                 "--audio-out needs a value"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AudioOutOption, IsInTheUsage) {
    EXPECT_NE(replay::replayUsage().find("--audio-out FILE"), std::string::npos);
}

}  // namespace
