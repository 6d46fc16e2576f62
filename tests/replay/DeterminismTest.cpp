// The same script gives the same trace and the same pictures, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "TestPaths.h"
#include "engine/Sprite.h"

namespace {

using testing_support::readFile;

// Each test plays one script twice and compares the results as raw bytes. The first goes through
// runCommand, with a shots folder for each run so that the second cannot overwrite the first's
// picture. The second stays in one process, where state left by the first run could leak into the
// next.
TEST(ReplayDeterminism, SameScriptGivesByteIdenticalTraceAndShots) {
    const std::string script =
        readFile(testing_support::sourceDir() + "/tests/scripts/every_command.replay");
    ASSERT_FALSE(script.empty());
    const std::string shotsA = testing_support::makeTempDir("replay-shots");
    const std::string shotsB = testing_support::makeTempDir("replay-shots");

    auto first = replay_testing::runCommand(script, {"--shots", shotsA, "--surface", "640x480"});
    auto second = replay_testing::runCommand(script, {"--shots", shotsB, "--surface", "640x480"});

    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(first.errors, "");
    // Equality alone would also hold for two runs that produced nothing, so the dump line, and
    // below it the picture, are first shown to be there.
    EXPECT_NE(first.trace.find(" dump {"), std::string::npos);
    EXPECT_EQ(first.trace, second.trace);
    const std::string pictureA = readFile(shotsA + "walkthrough.png");
    EXPECT_FALSE(pictureA.empty());
    EXPECT_EQ(pictureA, readFile(shotsB + "walkthrough.png"));
}

// Runs in one process start over: what one run logged once, the next logs again.
TEST(ReplayDeterminism, InProcessRunsOfOneScriptGiveTheSameTrace) {
    replay_testing::TestApp app;
    app.build = [](replay_testing::TestLayer& layer) {
        layer.addChild(engine::Sprite::create("no-such-picture.png"));
    };
    auto first = replay_testing::runInProcess("frames 1\n", app);
    auto second = replay_testing::runInProcess("frames 1\n", app);
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(second.status, 0) << second.errors;
    // Shows that the missing picture was logged at all; otherwise two traces without the line
    // would compare equal and prove nothing.
    EXPECT_NE(first.trace.find("no-such-picture.png"), std::string::npos);
    EXPECT_EQ(first.trace, second.trace);
}

}  // namespace
