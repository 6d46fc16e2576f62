// Every verb's command line: help on standard output, and what is wrong named on standard error.
#include <gtest/gtest.h>

#include "CommandRun.h"

namespace {

using testing_support::runSantaSalon;

// One verb of the program. The name is used three ways: as the first argument, as the prefix of
// its error lines and as the end of the test name.
struct Verb {
    const char* name;
    const char* ownDefault;  // a default its help says that the others do not have
};

class VerbCommandLine : public testing::TestWithParam<Verb> {};

TEST_P(VerbCommandLine, AnswersHelpWithItsUsageAndDefaults) {
    const std::string verb = GetParam().name;
    for (const char* ask : {"--help", "-h"}) {
        const testing_support::CommandRun run = runSantaSalon({verb, ask});
        EXPECT_EQ(run.status, 0) << ask;
        // The space after the verb makes the usage line name exactly this verb and not a longer
        // word that starts with it.
        EXPECT_TRUE(run.out.starts_with("usage: santa-salon " + verb + " ")) << run.out;
        EXPECT_NE(run.out.find("--assets DIR"), std::string::npos) << run.out;
        // The art folder beside the program, named in full.
        EXPECT_NE(run.out.find("(default /"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(GetParam().ownDefault), std::string::npos) << run.out;
        EXPECT_EQ(run.errors, "");
    }
}

// The whole of standard error is compared, so the verb must print this one line and no usage text
// after it. Status 2 marks a wrong command line, where help ends with 0.
TEST_P(VerbCommandLine, NamesAnUnknownOption) {
    const testing_support::CommandRun run = runSantaSalon({GetParam().name, "--bogus"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, std::string(GetParam().name) + ": unknown option --bogus\n");
    EXPECT_EQ(run.out, "");
}

// The option is the last argument, so nothing follows that could be taken as its value.
TEST_P(VerbCommandLine, SaysWhichOptionLacksItsValue) {
    const testing_support::CommandRun run = runSantaSalon({GetParam().name, "--assets"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, std::string(GetParam().name) + ": --assets needs a value\n");
    EXPECT_EQ(run.out, "");
}

// The play row exists only in builds with the desktop host; other builds run CoreOnlyBuild in its
// place.
const Verb kVerbs[] = {
#if SANTA_DESKTOP
    {"play", "(default $XDG_DATA_HOME/santa-salon, else ~/.local/share/santa-salon)"},
#endif
    {"replay", "(default a fresh folder, removed at the end)"},
    {"tour", "(default build/tour)"},
};

INSTANTIATE_TEST_SUITE_P(SantaSalon, VerbCommandLine, testing::ValuesIn(kVerbs),
                         [](const auto& test) { return std::string(test.param.name); });

#if !SANTA_DESKTOP
TEST(CoreOnlyBuild, RefusesPlayAndSaysWhy) {
    const testing_support::CommandRun run = runSantaSalon({"play"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "santa-salon: this build has no desktop host (SANTA_DESKTOP is off)\n");
    // The line break and indent match only an entry in the list of verbs, so the word "play"
    // elsewhere in the help would not count.
    EXPECT_EQ(runSantaSalon({"--help"}).out.find("\n  play "), std::string::npos);
}
#endif

}  // namespace
