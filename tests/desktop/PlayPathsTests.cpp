// The play command's paths: each taken from the working folder at start, and the art folder's
// default found beside the program, wherever play is started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CommandRunIn.h"
#include "TestPaths.h"
#include "desktop/PlayOptions.h"

namespace {

namespace fs = std::filesystem;

// One option that takes a path, with the way to read its parsed value back, so a single test body
// can cover fields of different types.
struct PathOption {
    const char* name;
    const char* option;
    // For an optional field that was left unset this gives "", which then fails the comparison
    // with the full path.
    std::function<std::string(const desktop::PlayOptions&)> given;
};

// gtest finds this by argument lookup and uses it to print the parameter by name; otherwise it
// would dump the struct's raw bytes.
void PrintTo(const PathOption& c, std::ostream* out) {
    *out << c.name;
}

class PlayPathOption : public testing::TestWithParam<PathOption> {};

TEST_P(PlayPathOption, IsTakenFromTheWorkingFolderAtStart) {
    // The second form checks that a trailing slash survives: the paths are compared as strings,
    // and "rel/inner/" must still end in its slash.
    for (const std::string relative : {"rel/inner", "rel/inner/"}) {
        const desktop::PlayOptionsResult parsed =
            desktop::parsePlayOptions({GetParam().option, relative});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(GetParam().given(*parsed.options), (fs::current_path() / relative).string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayPathOption,
    testing::Values(PathOption{"Assets", "--assets", [](const auto& o) { return o.assets; }},
                    PathOption{"Data", "--data", [](const auto& o) { return o.data.value_or(""); }},
                    PathOption{"Shots", "--shots", [](const auto& o) { return o.shots; }},
                    PathOption{"Record", "--record",
                               [](const auto& o) { return o.record.value_or(""); }},
                    PathOption{"AudioOut", "--audio-out",
                               [](const auto& o) { return o.audioOut.value_or(""); }}),
    [](const auto& test) { return std::string(test.param.name); });

// The program runs in a fresh folder, so a default worked out from the working folder would not
// lead to the art.
TEST(PlayHelp, FromAnotherFolderNamesTheBuiltPackAsTheArtFolder) {
    const std::string elsewhere = testing_support::makeTempDir("play-help-elsewhere");
    const testing_support::CommandRun run =
        testing_support::runSantaSalonIn(elsewhere, {"play", "--help"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string shown = testing_support::shownDefault(run.out, "--assets");
    // A relative path would be looked up from the test's own folder and not the program's, so the
    // checks after this one need a full path.
    ASSERT_TRUE(fs::path(shown).is_absolute()) << run.out;
    ASSERT_TRUE(fs::is_directory(shown)) << shown;
    // Compares which folder is meant and not the spelling, so a link or ".." in either path does
    // no harm. The folder must exist for this, hence the check before it.
    EXPECT_TRUE(fs::equivalent(shown, testing_support::assetsDir())) << shown;
}

}  // namespace
