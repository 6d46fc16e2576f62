// A FIFO, a folder or a device in the settings file's place is refused at once, unread: set
// aside with one log line that says what it is, and the store starts empty and saves anew.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Fifo, Folder, Device };

struct SpecialCase {
    const char* name;
    Kind kind;
    const char* said;  // what the log line calls it
};

constexpr const char* kDevice = "/dev/zero";

void PrintTo(const SpecialCase& c, std::ostream* out) {
    *out << c.name;
}

class SpecialSettingsFile : public ::testing::TestWithParam<SpecialCase> {
  protected:
    void make() const {
        switch (GetParam().kind) {
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                break;
            case Kind::Folder:
                fs::create_directory(file);
                break;
            case Kind::Device:
                fs::create_symlink(kDevice, file);
                break;
        }
    }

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
                         ::testing::Values(SpecialCase{"Fifo", Kind::Fifo, "a FIFO"},
                                           SpecialCase{"Folder", Kind::Folder, "a folder"},
                                           SpecialCase{"Device", Kind::Device, "a device"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
