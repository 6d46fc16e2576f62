// The launch clears the data folder of the temporary files that writes killed before their end
// left there (a snapshot's, the settings'), and leaves everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameTest;

constexpr std::chrono::minutes kOld{2};
constexpr std::chrono::seconds kJustNow{0};
// What a sweep's line says, the settings store's own included.
constexpr const char* kSweepLine = "temporary file(s)";

struct Leftover {
    const char* name;
    std::chrono::seconds age;
    bool removed;
};

const Leftover kLeftovers[] = {
    {"Image_Save.png.tmp-a1B2c3", kOld, true},
    {"settings.json.tmp-Zz9Yy8", kOld, true},
    {"Image_Save.png.tmp-q1W2e3", kJustNow, false},  // another process's write under way
    {"Image_Save.png", kOld, false},
    {"notes.tmp-old", kOld, false},
};

class UnfinishedWrites : public GameTest {
  protected:
    void leave(const Leftover& file) const {
        const std::string path = dataDir + file.name;
        std::ofstream(path, std::ios::binary) << "half";
        fs::last_write_time(path, fs::file_time_type::clock::now() - file.age);
    }
    long sweepLines() const {
        return std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find(kSweepLine) != std::string::npos;
        });
    }
};

TEST_F(UnfinishedWrites, OnlyOldTemporariesGoAtTheLaunchWithOneLineSayingHowMany) {
    for (const Leftover& file : kLeftovers)
        leave(file);
    launch();
    for (const Leftover& file : kLeftovers)
        EXPECT_EQ(fs::exists(dataDir + file.name), !file.removed) << file.name;
    EXPECT_EQ(sweepLines(), 1);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "removed 2 temporary file(s) of unfinished writes from the data folder"),
              logLines.end());
}

TEST_F(UnfinishedWrites, ALaunchWithNoneLeftSaysNothing) {
    leave(kLeftovers[2]);
    launch();
    EXPECT_EQ(sweepLines(), 0);
}

}  // namespace
