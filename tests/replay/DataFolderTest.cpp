// Where a run keeps its files: --data when given, otherwise a fresh folder that goes with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ReplayFixture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "replay/FreshFolder.h"
#include "replay/ReplayRunner.h"

namespace {

namespace fs = std::filesystem;

// Replays are run here and the folders they leave behind are inspected. The in-process tests look
// into the data folder from the app's message callback, because a fresh folder is gone once
// runInProcess has returned. The tests of how a run ends point TMPDIR at a folder of their own, so
// what remains there was left by the run. The signal cases start the real program under a shell,
// since a signal raised in-process would hit the test itself. The last test checks where the trace
// goes.
class DataFolder : public testing::Test {
  protected:
    void SetUp() override {
        // Runs when the script says "message save", while the data folder still exists; without
        // that command the members below keep their old values.
        app.onMessage = [this](const std::string&) {
            writable = engine::FileUtils::instance().writablePath();
            // Must come before the two store calls: flushing writes the settings into this folder,
            // and it would no longer count as empty.
            emptyAtStart = fs::is_empty(writable);
            engine::SettingsStore::instance().setBool("seen", true);
            engine::SettingsStore::instance().flush();
        };
    }
    replay_testing::TestApp app;
    std::string writable;
    bool emptyAtStart = false;
};

TEST_F(DataFolder, GivenOneKeepsTheSettingsThere) {
    replay::ReplayOptions options;
    options.data = testing_support::makeTempDir("replay-data");
    auto out = replay_testing::runInProcess("message save\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    // Compared as text, so the folder has to reach the app with its closing slash intact; the next
    // check appends the file name straight to it.
    EXPECT_EQ(writable, *options.data);
    EXPECT_TRUE(fs::exists(*options.data + engine::kSettingsFileName));
}

TEST_F(DataFolder, NoneGivenIsFreshPerRunAndRemovedAfter) {
    auto first = replay_testing::runInProcess("message save\n", app);
    ASSERT_EQ(first.status, 0) << first.errors;
    // Copied because the callback overwrites writable during the second run.
    const std::string firstFolder = writable;
    EXPECT_TRUE(emptyAtStart);
    EXPECT_FALSE(fs::exists(firstFolder));

    auto second = replay_testing::runInProcess("message save\n", app);
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_NE(writable, firstFolder);
    EXPECT_TRUE(emptyAtStart);
    // The second run started with nothing stored, as the first did.
    EXPECT_EQ(first.trace, second.trace);
}

// Points the system's temporary folder at a folder of the test's own while it lives.
class TemporaryFolderAt {
  public:
    // The old value is copied into was_ before setenv runs, since the pointer from getenv may not
    // survive a change to the environment.
    explicit TemporaryFolderAt(const std::string& folder) {
        if (const char* was = std::getenv("TMPDIR")) was_ = was;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    // An empty was_ stands for a variable that was not set, so it is unset again rather than left
    // as an empty string.
    ~TemporaryFolderAt() {
        if (was_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", was_.c_str(), 1);
    }

  private:
    std::string was_;
};

// Lists one level only, in no particular order. Each path begins with the folder as passed in, so
// it can be compared with a path built as folder + name.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().string());
    return entries;
}

// One way for a run to end: the script, what goes wrong in the app, and the exit status expected.
struct RunEnd {
    const char* name;
    const char* script;
    int status;
    // The defaults let a row name only what it breaks. "Threw" spells out false here just to reach
    // messageThrows.
    bool startFails = false;
    bool messageThrows = false;
};

class FreshFolderAtTheEnd : public testing::TestWithParam<RunEnd> {};

TEST_P(FreshFolderAtTheEnd, GoesUnlessKeptAndThenSaysWhere) {
    for (bool keep : {false, true}) {
        // Made anew on each pass, so what one pass leaves cannot be counted in the other.
        const std::string temporary = testing_support::makeTempDir("replay-tmpdir");
        // Has to be in place before the run picks its folder; the old TMPDIR comes back at the end
        // of each pass.
        TemporaryFolderAt redirected(temporary);
        replay_testing::TestApp app;
        app.startSucceeds = !GetParam().startFails;
        if (GetParam().messageThrows)
            app.onMessage = [](const std::string&) { throw std::runtime_error("broken"); };
        replay::ReplayOptions options;
        // options.data stays unset, which is what makes the run take a fresh folder.
        options.keep = keep;
        // A file where the shots folder should be: a shot cannot be written.
        options.shots = temporary + "in-the-way";
        // The unnamed stream closes at the end of the statement, so the file is on disk before the
        // run starts.
        std::ofstream(options.shots) << "a file";
        auto out = replay_testing::runInProcess(GetParam().script, app, options);
        EXPECT_EQ(out.status, GetParam().status) << out.errors;

        std::vector<std::string> left = entriesOf(temporary);
        // The blocking file is the test's own and not something the run left.
        std::erase(left, options.shots);
        if (!keep) {
            // left.front() is evaluated only when the check fails, and then the list has an
            // element.
            EXPECT_TRUE(left.empty()) << left.front();
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        // Message, path and line end are searched for as one piece, so the path named must be
        // exactly the folder that stayed.
        EXPECT_NE(out.errors.find(std::string(replay::kKeptFolderMessage) + left[0] + "\n"),
                  std::string::npos)
            << out.errors;
    }
}

// "CommandFailed" fails through its shot, which meets the blocking file; the other rows take no
// shot, so that file does not affect them.
INSTANTIATE_TEST_SUITE_P(Replay, FreshFolderAtTheEnd,
                         testing::Values(RunEnd{"Finished", "frames 1\nmessage save\n", 0},
                                         RunEnd{"StartFailed", "frames 1\n", 1, true},
                                         RunEnd{"CommandFailed", "frames 1\nshot menu\n", 1},
                                         RunEnd{"Threw", "frames 1\nmessage save\n", 1, false,
                                                true}),
                         [](const auto& test) { return std::string(test.param.name); });

struct Signalled {
    const char* name;
    const char* signal;  // as kill names it
    bool keep;
    // A shell reports death by signal as 128 plus the signal's number: 128 + 2 = 130 for INT, 128
    // + 15 = 143 for TERM. The SEGV rows expect 1 and not 128 + 11 = 139, because the program
    // turns a crash into its own exit status.
    int shellStatus;  // what the shell's wait says of the run
};

class FreshFolderOnASignal : public testing::TestWithParam<Signalled> {};

// An interrupt ends the run as the signal does; a crash ends it with the failed-run status.
TEST_P(FreshFolderOnASignal, GoesUnlessKept) {
    const Signalled& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    // The expected status picks out the crash rows; the INT and TERM rows still run under the
    // sanitizer.
    if (c.shellStatus == replay::kExitFailed) GTEST_SKIP() << "the sanitizer handles crashes";
#endif
    // Script, trace and status go into a separate folder, so that only the run's own leftovers
    // appear in the temporary one.
    const std::string work = testing_support::makeTempDir("replay-signal");
    const std::string temporary = testing_support::makeTempDir("replay-tmpdir");
    // Long enough to be signalled while it runs; short enough to end by itself if not.
    { std::ofstream(work + "long.replay") << "frames 1\nwait 60\n"; }
    // Signalled once the game runs: its first trace lines are out.
    const std::string command =
        "cd '" + work + "' || exit 1; TMPDIR='" + temporary + "' '" +
        testing_support::santaSalonBin() + "' replay long.replay --assets '" +
        testing_support::assetsDir() + "'" + (c.keep ? " --keep" : "") +
        " >trace.txt 2>errors.txt & p=$!; until [ -s trace.txt ] || ! kill -0 $p 2>/dev/null; "
        "do sleep 0.05; done; kill -" +
        c.signal + " $p; wait $p; echo $? >status.txt";
    // The shell's last command is the echo, so zero here says only that the shell got through; the
    // run's own status travels in status.txt. The waiting loop also ends once the process is gone,
    // so a run that dies before tracing fails the test instead of hanging it.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(testing_support::readFile(work + "status.txt"), std::to_string(c.shellStatus) + "\n");
    const std::vector<std::string> left = entriesOf(temporary);
    const std::string errors = testing_support::readFile(work + "errors.txt");
    if (!c.keep) {
        EXPECT_TRUE(left.empty()) << left.front();
        return;
    }
    ASSERT_EQ(left.size(), 1u) << errors;
    EXPECT_NE(errors.find(std::string(replay::kKeptFolderMessage) + left[0] + "\n"),
              std::string::npos)
        << errors;
}

INSTANTIATE_TEST_SUITE_P(Replay, FreshFolderOnASignal,
                         testing::Values(Signalled{"Interrupted", "INT", false, 130},
                                         Signalled{"Terminated", "TERM", false, 143},
                                         Signalled{"Crashed", "SEGV", false, 1},
                                         Signalled{"CrashedKept", "SEGV", true, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TraceOption, WritesTheTraceToTheFileInsteadOfStandardOutput) {
    const std::string traceFile = testing_support::makeTempDir("replay-trace") + "trace.txt";
    auto out = replay_testing::runCommand("frames 1\ntap 10 20\n", {"--trace", traceFile});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.trace, "");
    std::ifstream in(traceFile);
    std::stringstream written;
    written << in.rdbuf();
    // Matched up to the line end, so a longer line that merely starts this way does not pass.
    EXPECT_NE(written.str().find("1 log ccp(POSX*10,POSY*20)\n"), std::string::npos)
        << written.str();
}

}  // namespace
