// Where a run keeps its files: --data when given, otherwise a fresh folder that goes with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReplayFixture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
  protected:
    void SetUp() override {
        app.onMessage = [this](const std::string&) {
            writable = engine::FileUtils::instance().writablePath();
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
    EXPECT_EQ(writable, *options.data);
    EXPECT_TRUE(fs::exists(*options.data + engine::kSettingsFileName));
}

TEST_F(DataFolder, NoneGivenIsFreshPerRunAndRemovedAfter) {
    auto first = replay_testing::runInProcess("message save\n", app);
    ASSERT_EQ(first.status, 0) << first.errors;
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

TEST(TraceOption, WritesTheTraceToTheFileInsteadOfStandardOutput) {
    const std::string traceFile = testing_support::makeTempDir("replay-trace") + "trace.txt";
    auto out = replay_testing::runCommand("frames 1\ntap 10 20\n", {"--trace", traceFile});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.trace, "");
    std::ifstream in(traceFile);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_NE(written.str().find("1 log ccp(POSX*10,POSY*20)\n"), std::string::npos)
        << written.str();
}

}  // namespace
