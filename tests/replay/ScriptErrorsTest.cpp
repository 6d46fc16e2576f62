// Bad scripts and command lines stop the run before anything happens, with exit status 2.
#include <gtest/gtest.h>

#include <sstream>

#include "ReplayFixture.h"
#include "TestPaths.h"
#include "replay/ReplayRunner.h"
#include "replay/ScreenShot.h"

namespace {

using replay_testing::runCommand;

// One script that must be refused. The name becomes the test's suffix, so it has to be unique and
// made of characters GoogleTest accepts in a name.
struct BadScript {
    const char* name;
    // A std::string and not a char pointer, because one case holds a NUL byte in the middle and a
    // pointer would end the script there.
    std::string script;
    std::string message;  // the whole of standard error
};

using namespace std::string_literals;

// One byte over the limit, the smallest length that must be refused; the shot tests write a name
// of exactly the limit.
const std::string kTooLongName(replay::kLongestShotName + 1, 'n');

class ScriptErrors : public testing::TestWithParam<BadScript> {};

// Goes through the command and not the in-process runner, so the exit status and the final newline
// of the message are checked as a shell would see them.
TEST_P(ScriptErrors, StopBeforeRunningWithTheLineAndWhatIsWrong) {
    auto out = runCommand(GetParam().script);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.errors, GetParam().message);
    EXPECT_EQ(out.trace, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ScriptErrors,
    testing::Values(
        BadScript{"UnknownCommand", "tap 1 2\njump 3\n", "line 2: unknown command 'jump'\n"},
        BadScript{"TooFewNumbers", "\n# a comment\ntap 1\n",
                  "line 3: tap takes 2 numbers (X Y), got 1\n"},
        BadScript{"TooManyNumbers", "tap 1 2 3\n", "line 1: tap takes 2 numbers (X Y), got 3\n"},
        BadScript{"DragTooFew", "drag 1 2 3\n",
                  "line 1: drag takes 4 or 5 numbers (X1 Y1 X2 Y2 [N]), got 3\n"},
        BadScript{"ArgumentsToBack", "wait 1\nback now\n",
                  "line 2: back takes no arguments, got 1\n"},
        BadScript{"WordForNumber", "move 1 two\n", "line 1: move: 'two' is not a number\n"},
        BadScript{"HexNumber", "down 0x10 5\n", "line 1: down: '0x10' is not a number\n"},
        BadScript{"NotANumber", "wait nan\n", "line 1: wait: 'nan' is not a number\n"},
        BadScript{"FractionalFrames", "frames 2.5\n",
                  "line 1: frames: N must be a whole number, got 2.5\n"},
        BadScript{"NegativeWait", "wait -1\n", "line 1: wait: S must be from 0 to 3600, got -1\n"},
        BadScript{"DragWithoutMoves", "drag 0 0 1 1 0\n",
                  "line 1: drag: N must be from 1 to 10000, got 0\n"},
        BadScript{"SurfaceWithOneSide", "surface 320\n",
                  "line 1: surface takes 0 or 2 numbers ([W H]), got 1\n"},
        BadScript{"SurfaceOfNoHeight", "surface 320 0\n",
                  "line 1: surface: H must be from 1 to 8192, got 0\n"},
        BadScript{"MessageWithoutText", "tap 1 1\nmessage\n",
                  "line 2: message takes a text (TEXT)\n"},
        BadScript{"ShotWithoutName", "shot\n", "line 1: shot takes 1 name (NAME), got 0\n"},
        BadScript{"ShotNameWithSlash", "shot a/b\n",
                  "line 1: shot: the name 'a/b' must not contain '/'\n"},
        BadScript{"ShotNameWithNul", "frames 1\nshot a\0b\n"s,
                  "line 2: shot: the name must not contain a NUL byte\n"},
        BadScript{"ShotNameTooLong", "frames 1\nshot " + kTooLongName + "\n",
                  "line 2: shot: the name is " + std::to_string(kTooLongName.size()) +
                      " bytes, more than " + std::to_string(replay::kLongestShotName) +
                      " (NAME.png and the temporary file written beside it must fit a file "
                      "name of 255 bytes)\n"}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CommandLineErrors : public testing::TestWithParam<BadArguments> {};

// The script itself is valid, so the arguments are the only reason for the run to stop.
TEST_P(CommandLineErrors, StopWithStatusTwo) {
    auto out = runCommand("tap 1 1\n", GetParam().args);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.errors, GetParam().message);
    EXPECT_EQ(out.trace, "");
}

// These arguments land after the script path and assets folder that runCommand already gives. That
// is why a lone extra.replay counts as a second script, and why the later --assets decides which
// folder is looked for. OptionWithoutValue works because --shots is the last word on the line.
// SurfaceSideZero reads as a width of 0 and a height of 600, not as a hex number.
INSTANTIATE_TEST_SUITE_P(
    Replay, CommandLineErrors,
    testing::Values(
        BadArguments{"SurfaceSideZero",
                     {"--surface", "0x600"},
                     "replay: --surface takes WxH (1 to 8192 each), got '0x600'\n"},
        BadArguments{"SurfaceWithoutHeight",
                     {"--surface", "800"},
                     "replay: --surface takes WxH (1 to 8192 each), got '800'\n"},
        BadArguments{
            "UnknownOption", {"--frobnicate", "1"}, "replay: unknown option --frobnicate\n"},
        BadArguments{"OptionWithoutValue", {"--shots"}, "replay: --shots needs a value\n"},
        BadArguments{
            "TwoScripts", {"extra.replay"}, "replay: more than one script: 'extra.replay'\n"},
        BadArguments{"MissingArtFolder",
                     {"--assets", "/nonexistent"},
                     "replay: no art folder at '/nonexistent' (santa-salon assets make DIR "
                     "writes the embedded pack, or give --assets DIR)\n"},
        BadArguments{"WithoutUnknownMethod",
                     {"--without", "noSuchMethod"},
                     "replay: --without noSuchMethod: no such host method\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// Calls runReplay directly, since runInProcess takes the script's text and would never open a
// path. On Linux a folder can be opened for reading and only the read fails, so a check of the
// open alone would not catch this.
TEST(ScriptFile, AFolderIsNotAScript) {
    replay::ReplayOptions options;
    options.script = testing_support::makeTempDir("replay-folder");
    replay_testing::TestApp app;
    std::ostringstream trace, errors;
    EXPECT_EQ(replay::runReplay(options, app, trace, errors), replay::kExitBadInput);
    EXPECT_EQ(errors.str(), "replay: cannot read the script '" + options.script + "'\n");
    EXPECT_EQ(trace.str(), "");
}

}  // namespace
