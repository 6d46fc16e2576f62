// ./dev's help: every verb the script takes, on standard output with exit status 0; a verb it
// does not take gets the same list on standard error and exit status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace {

struct DevRun {
    int status = -1;
    std::string out, errors;
};

DevRun runDev(const std::string& verb) {
    const std::string folder = testing_support::makeTempDir("dev-help");
    const std::string command = testing_support::sourceDir() + "/dev " + verb + " >" + folder +
                                "out.txt 2>" + folder + "errors.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            testing_support::readFile(folder + "out.txt"),
            testing_support::readFile(folder + "errors.txt")};
}

// The names of the script's top-level case branches ("  build)", "  help | -h | --help)").
std::vector<std::string> verbsOfTheScript() {
    std::ifstream script(testing_support::sourceDir() + "/dev");
    const std::regex branch(R"(^  ([a-z][-a-z |]*)\)\s*$)");
    std::vector<std::string> verbs;
    std::string line;
    while (std::getline(script, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, branch)) continue;
        std::istringstream names(match[1].str());
        std::string name;
        while (names >> name)
            if (name != "|" && !name.starts_with("-")) verbs.push_back(name);
    }
    return verbs;
}

// A line of the list names the verb first: "  tour [ARGS]  ..." or "  help, -h, --help  ...".
bool listed(const std::string& list, const std::string& verb) {
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with("  " + verb + " ") || line.starts_with("  " + verb + ",")) return true;
    return false;
}

constexpr size_t kFewestVerbs = 10;  // run, test, build, tour, bench, ... as the script has now

TEST(DevHelp, ListsEveryVerbOnStandardOutputAndExitsZero) {
    const std::vector<std::string> verbs = verbsOfTheScript();
    ASSERT_GE(verbs.size(), kFewestVerbs);
    for (const char* ask : {"help", "-h", "--help"}) {
        const DevRun run = runDev(ask);
        EXPECT_EQ(run.status, 0) << ask;
        EXPECT_TRUE(run.out.starts_with("usage: ./dev VERB")) << ask << "\n" << run.out;
        EXPECT_EQ(run.errors, "") << ask;
        for (const std::string& verb : verbs)
            EXPECT_TRUE(listed(run.out, verb)) << ask << ": no line for " << verb << "\n"
                                               << run.out;
    }
}

TEST(DevHelp, AVerbItDoesNotTakeGetsTheListOnStandardErrorAndExitsTwo) {
    const DevRun run = runDev("bogus");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.errors.starts_with("dev: no verb 'bogus'\nusage: ./dev VERB")) << run.errors;
    EXPECT_TRUE(listed(run.errors, "test")) << run.errors;
}

}  // namespace
