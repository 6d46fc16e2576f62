// The art folder that a verb uses without --assets is the one beside the program, whatever the
// working folder: build/bin/santa-salon finds build/assets from anywhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "CommandRunIn.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runSantaSalonIn;

class DefaultArtFolder : public testing::TestWithParam<const char*> {};

TEST_P(DefaultArtFolder, NamedInTheHelpFromAnotherFolderIsTheBuiltPack) {
    const std::string elsewhere = testing_support::makeTempDir("help-elsewhere");
    const testing_support::CommandRun run = runSantaSalonIn(elsewhere, {GetParam(), "--help"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string shown = testing_support::shownDefault(run.out, "--assets");
    ASSERT_TRUE(fs::path(shown).is_absolute()) << run.out;
    ASSERT_TRUE(fs::is_directory(shown)) << shown;
    EXPECT_TRUE(fs::equivalent(shown, testing_support::assetsDir())) << shown;
}

INSTANTIATE_TEST_SUITE_P(Verbs, DefaultArtFolder, testing::Values("replay", "tour"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
