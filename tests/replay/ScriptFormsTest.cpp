// What a script may contain besides commands, and how the timed commands spend frames.
#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "replay/ScriptParser.h"

namespace {

using replay::CommandKind;
using replay::parseScript;

TEST(ScriptForms, CommentsBlankLinesAndLineEndingsAreSkipped) {
    auto parsed = parseScript("# heading\n\n   \ntap 1 2   # why\r\n\t# indented\nback\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, CommandKind::Tap);
    EXPECT_EQ(parsed.commands[0].numbers, (std::vector<float>{1, 2}));
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_EQ(parsed.commands[1].kind, CommandKind::Back);
    EXPECT_EQ(parsed.commands[1].line, 6);
}

// Spaces around the text are trimmed while those inside stay. A '#' starts no comment here, or
// colours in a JSON message would be cut short.
TEST(ScriptForms, MessageTextIsTheRestOfTheLineHashesIncluded) {
    auto parsed = parseScript("message   {\"colour\": \"#fff\"}  \nscale 0.5 # not a comment\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.commands[0].text, "{\"colour\": \"#fff\"}");
    EXPECT_EQ(parsed.commands[1].text, "0.5 # not a comment");
}

// The two good lines are thrown away as well, so a caller cannot run half a script by mistake.
TEST(ScriptForms, AnErrorLaterInTheScriptKeepsNoCommands) {
    auto parsed = parseScript("tap 1 2\nwait 1\nbogus\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(*parsed.error, "line 3: unknown command 'bogus'");
    EXPECT_TRUE(parsed.commands.empty());
}

struct TimedCase {
    const char* name;
    const char* script;
    long frames;  // frames run by the script
};

class TimedCommands : public testing::TestWithParam<TimedCase> {};

// The dump added at the end takes its frame number from the frames already run, which gives the
// script's total.
TEST_P(TimedCommands, RunWholeFramesOfOneSixtieth) {
    replay_testing::TestApp app;
    auto out = replay_testing::runInProcess(std::string(GetParam().script) + "\ndump\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(replay_testing::frameOfFirst(out.trace, "dump"), GetParam().frames);
}

// Waits round to the nearest frame: 0.025 s is 1.5 frames and gives 2, 0.008 s is 0.48 and gives
// 0. A drag takes one frame more than its moves: 1 + 3 + 1 = 5 with three moves, and 1 + 10 + 1 =
// 12 with the default ten.
INSTANTIATE_TEST_SUITE_P(
    Replay, TimedCommands,
    testing::Values(TimedCase{"WaitOneSecond", "wait 1", 60},
                    TimedCase{"WaitRoundsUp", "wait 0.025", 2},
                    TimedCase{"WaitRoundsDown", "wait 0.008", 0},
                    TimedCase{"Frames", "frames 7", 7}, TimedCase{"NoFrames", "frames 0", 0},
                    TimedCase{"TapTakesNone", "frames 1\ntap 5 5", 1},
                    TimedCase{"DragDefault", "frames 1\ndrag 0 0 10 10", 12},
                    TimedCase{"DragThreeMoves", "frames 1\ndrag 0 0 10 10 3", 5}),
    [](const auto& test) { return std::string(test.param.name); });

// Each of the three moves covers a third of the way, 100 on both axes, and the touch then ends
// where the last move left it.
TEST(DragCommand, MovesEvenlyAndEndsOnTheEndPoint) {
    replay_testing::TestApp app;
    auto out = replay_testing::runInProcess("frames 1\ndrag 100 200 400 500 3\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(replay_testing::linesOfKind(out.trace, "log"),
              (std::vector<std::string>{"log touch began 100 200", "log touch moved 200 300",
                                        "log touch moved 300 400", "log touch moved 400 500",
                                        "log touch ended 400 500"}));
}

}  // namespace
