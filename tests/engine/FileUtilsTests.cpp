/*
 * Exercises the file helpers on real files and folders: joining and creating paths, placing asset
 * names under a root, telling files from folders and reading whole files. Each fixture test works
 * in a temporary folder with a FileUtils of its own, so a root or writable path set in one does
 * not reach another. The separator cases need no folder and run as a table of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(folder); }
    std::string folder = testing_support::makeTempDir("fileutils");
    FileUtils files;
};

struct SeparatorCase {
    const char* given;
    const char* expected;
};

// GoogleTest finds this by its name and argument types, and shows a failing case as text instead
// of raw bytes.
void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << '"' << c.given << "\" -> \"" << c.expected << '"';
}

class TrailingSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(TrailingSeparator, IsAddedOnlyWhenMissing) {
    EXPECT_EQ(engine::withTrailingSeparator(GetParam().given), GetParam().expected);
}

// The empty path stays empty: with a separator added it would name the root of the file system.
INSTANTIATE_TEST_SUITE_P(Folders, TrailingSeparator,
                         ::testing::Values(SeparatorCase{"", ""}, SeparatorCase{"/", "/"},
                                           SeparatorCase{"data", "data/"},
                                           SeparatorCase{"/tmp/data/", "/tmp/data/"}));

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASeparator) {
    const std::string nested = folder + "a/b";
    EXPECT_TRUE(files.setWritablePath(nested));
    EXPECT_EQ(files.writablePath(), nested + "/");
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(FileUtilsTest, WritablePathThatCannotBeCreatedIsReportedButKept) {
    // A plain file stands where a parent folder is needed, so creating the path fails whatever the
    // user's permissions.
    std::ofstream(folder + "plain") << "x";
    testing_support::LogCapture logs;
    EXPECT_FALSE(files.setWritablePath(folder + "plain/data"));
    EXPECT_EQ(files.writablePath(), folder + "plain/data/");
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(FileUtilsTest, AssetNamesAreTakenInsideTheAssetRoot) {
    // Without a root the name comes back unchanged; with one, relative names go under it and
    // absolute paths ignore it.
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    files.setAssetRoot("/assets");
    EXPECT_EQ(files.fullPathForFilename("sub/a.png"), "/assets/sub/a.png");
    EXPECT_EQ(files.fullPathForFilename("/elsewhere/a.png"), "/elsewhere/a.png");
}

TEST_F(FileUtilsTest, OnlyRegularFilesExist) {
    std::ofstream(folder + "file") << "x";
    EXPECT_TRUE(files.isFileExist(folder + "file"));
    EXPECT_FALSE(files.isFileExist(folder));
    EXPECT_FALSE(files.isFileExist(folder + "missing"));
}

TEST_F(FileUtilsTest, ReadFileGivesEveryByteOrNothing) {
    // Longer than one read, with bytes that text handling would lose.
    constexpr size_t kLength = 100'003;
    std::string bytes(kLength, '\0');
    // As 7 and 256 share no factor, each run of 256 bytes holds every value once, zeros and line
    // ends among them.
    for (size_t i = 0; i < kLength; ++i)
        bytes[i] = char(i * 7);
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // read.
    std::ofstream(folder + "file", std::ios::binary) << bytes;
    std::ofstream(folder + "empty");
    EXPECT_EQ(files.readFile(folder + "file"), bytes);
    // An empty file gives an empty string, which differs from the nullopt of a failed read.
    EXPECT_EQ(files.readFile(folder + "empty"), "");
    EXPECT_EQ(files.readFile(folder + "missing"), std::nullopt);
    // A folder opens like a file but is not one: nothing, not an empty file.
    EXPECT_EQ(files.readFile(folder), std::nullopt);
}

}  // namespace
