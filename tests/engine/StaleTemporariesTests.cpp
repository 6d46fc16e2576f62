// Which files of a folder a sweep of stale temporaries takes: only old regular files named as a
// whole-file replacement names its temporary.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestPaths.h"
#include "engine/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Added to the age of each entry before the sweep. The two cases that expect a removal pass only
// while this exceeds engine::kStaleTemporaryAge.
constexpr std::chrono::minutes kOld{2};

enum class Kind { File, Folder };

struct Candidate {
    const char* what;
    const char* name;
    Kind kind;
    // Checked in two ways: as the sweep's count, 1 or 0, and as the entry being gone from the
    // folder.
    bool removed;
};

void PrintTo(const Candidate& c, std::ostream* out) {
    *out << c.what;
}

class StaleTemporaries : public ::testing::TestWithParam<Candidate> {};

TEST_P(StaleTemporaries, InAFolderGoOnlyWhenNamedAndMadeAsAWriteMakesThem) {
    const Candidate& c = GetParam();
    const std::string folder = testing_support::makeTempDir("stale-temporaries");
    // The name is appended with no separator, so makeTempDir has to return a path that ends in
    // one.
    const std::string path = folder + c.name;
    switch (c.kind) {
        case Kind::File:
            // The stream is a temporary that closes at the end of the statement, so no late write
            // can undo the time set below.
            std::ofstream(path) << "half";
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
    }
    // Creating an entry stamps it with the present time, so it is aged afterwards. The folder is
    // aged too, which leaves its kind as the reason it stays.
    fs::last_write_time(path, fs::file_time_type::clock::now() - kOld);
    EXPECT_EQ(engine::removeStaleTemporariesIn(folder, engine::kStaleTemporaryAge),
              c.removed ? 1u : 0u);
    EXPECT_EQ(fs::exists(path), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StaleTemporaries,
    ::testing::Values(
        Candidate{"OfASnapshot", "Image_Save.png.tmp-a1B2c3", Kind::File, true},
        Candidate{"OfAnyTarget", "trace.txt.tmp-ZZZZZZ", Kind::File, true},
        Candidate{"FewerRandomCharacters", "Image_Save.png.tmp-a1B2", Kind::File, false},
        Candidate{"MoreAfterTheRandom", "Image_Save.png.tmp-a1B2c3.png", Kind::File, false},
        Candidate{"NotRandomCharacters", "Image_Save.png.tmp-a1-2c3", Kind::File, false},
        Candidate{"NoTarget", ".tmp-a1B2c3", Kind::File, false},
        Candidate{"AFolder", "Image_Save.png.tmp-a1B2c3", Kind::Folder, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(StaleTemporaries, NoFolderMeansNoneGoAndTheWorkingFolderIsLeft) {
    const std::string folder = testing_support::makeTempDir("stale-working");
    const fs::path working = fs::current_path();
    // With the matching old file in the working folder, a sweep that took the empty name for the
    // current folder would delete it.
    fs::current_path(folder);
    std::ofstream("Image_Save.png.tmp-a1B2c3") << "half";
    fs::last_write_time("Image_Save.png.tmp-a1B2c3", fs::file_time_type::clock::now() - kOld);
    const size_t removed = engine::removeStaleTemporariesIn("", engine::kStaleTemporaryAge);
    // Restored before the expectations, so later tests start from the folder they expect.
    fs::current_path(working);
    EXPECT_EQ(removed, 0u);
    EXPECT_TRUE(fs::exists(folder + "Image_Save.png.tmp-a1B2c3"));
}

}  // namespace
