// A FIFO, a folder or a device in the settings file's place is refused at once, unread: set
// aside with one log line that says what it is, and the store starts empty and saves anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "SpecialFiles.h"
#include "TestPaths.h"
#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

using testing_support::SpecialCase;

class SpecialSettingsFile : public ::testing::TestWithParam<SpecialCase> {
  protected:
    void make() const { ASSERT_TRUE(testing_support::makeSpecialFile(GetParam().kind, file)); }

    std::string folder = testing_support::makeTempDir("settings-special");
    std::string file = folder + engine::kSettingsFileName;
};

TEST_P(SpecialSettingsFile, IsSetAsideAtOnceWithOneLineSayingWhatItIs) {
    make();
    engine::SettingsStore store(folder);
    testing_support::LogCapture logs;
    EXPECT_FALSE(store.getBool("sound", false));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(std::string(GetParam().said) + ", not a regular file"),
              std::string::npos)
        << logs.lines[0];
    EXPECT_TRUE(fs::exists(fs::symlink_status(file + engine::kSettingsCorruptSuffix)));
    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_TRUE(engine::SettingsStore(folder).getBool("sound", false));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSettingsFile,
                         ::testing::ValuesIn(testing_support::kSpecialCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
