// Monkeys side by side: the events are shared out whole, the tallies add up, and a shard that
// fails, dies or cannot start fails the soak.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestPaths.h"
#include "monkey/MonkeyShards.h"
#include "monkey/TallyFile.h"
#include "replay/ReplayRunner.h"

namespace fs = std::filesystem;

namespace {

TEST(MonkeyShards, ShareTheEventsOutWhole) {
    long total = 0;
    for (int i = 0; i < 7; ++i)
        total += monkey::shardEvents(1000000, 7, i);
    EXPECT_EQ(total, 1000000);
    EXPECT_EQ(monkey::shardEvents(10, 3, 0), 4);
    EXPECT_EQ(monkey::shardEvents(10, 3, 2), 3);
}

TEST(MonkeyShards, TalliesAddUpAndBadLinesAreRefused) {
    monkey::MonkeyTally a;
    a.visits["HelloWorld"] = 2;
    a.presses["HelloWorld"]["play"] = 3;
    a.presses["level_sel"]["santa man"] = 1;
    monkey::MonkeyTally sum;
    ASSERT_TRUE(monkey::addTallyText(monkey::tallyText(a), sum));
    ASSERT_TRUE(monkey::addTallyText(monkey::tallyText(a), sum));
    EXPECT_EQ(sum.visits["HelloWorld"], 4);
    EXPECT_EQ(sum.presses["HelloWorld"]["play"], 6);
    EXPECT_EQ(sum.presses["level_sel"]["santa man"], 2);
    for (const char* bad : {"visits\tHelloWorld\n", "press\tHelloWorld\tplay\t-1\n",
                            "visits\tHelloWorld\t2x\n", "hello\n"})
        EXPECT_FALSE(monkey::addTallyText(bad, sum)) << bad;
}

// A stand-in for the game: writes one visit to the tally file (the last argument) and exits
// with the code given.
std::string fakeMonkey(const fs::path& dir, int exitCode) {
    const fs::path path = dir / ("fake-" + std::to_string(exitCode) + ".sh");
    std::ofstream(path) << "#!/bin/sh\nfor last; do :; done\nprintf 'visits\\tHelloWorld\\t1\\n' > "
                           "\"$last\"\necho 'monkey: planted'\nexit "
                        << exitCode << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}

struct ShardCase {
    const char* name;
    int exitCode;  // of the fake; -1: a program that does not exist
    int expected;
    const char* says;
};

TEST(MonkeyShards, EveryShardsOutcomeCounts) {
    const fs::path dir = testing_support::makeTempDir("monkey-shards");
    const ShardCase cases[] = {
        {"all clean", 0, replay::kExitOk, "HelloWorld: 3 visits"},
        {"one fails", 1, replay::kExitFailed, "monkey: planted"},
        {"cannot start", -1, replay::kExitFailed, "cannot start"},
    };
    for (const ShardCase& c : cases) {
        monkey::ShardPlan plan;
        plan.program = c.exitCode < 0 ? (dir / "missing").string() : fakeMonkey(dir, c.exitCode);
        plan.config.seed = 5;
        plan.config.events = 30;
        plan.out = (dir / c.name).string();
        plan.jobs = 3;
        std::ostringstream out, errors;
        EXPECT_EQ(monkey::runShards(plan, out, errors), c.expected) << c.name;
        EXPECT_NE((out.str() + errors.str()).find(c.says), std::string::npos)
            << c.name << ":\n"
            << out.str() << errors.str();
    }
}

}  // namespace
