// The atomic write's renames with renameat2 and, forced, without it, as where the C library
// lacks it (Android before 11): the write still replaces whole, creates, and refuses a folder.
#include <gtest/gtest.h>
#include <stdio.h>  // renameat2's flags

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "AtomicRename.h"
#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using engine::Renamer;

// No C library has a function of this name: the lookup fails as it does without renameat2.
constexpr const char* kMissingFunction = "renameat2_missing_here";

int renameWithoutRenameat2(const char* from, const char* to, unsigned flags) {
    static const Renamer missing(kMissingFunction);
    return missing.rename(from, to, flags);
}

std::string contentOf(const std::string& path) {
    return engine::FileUtils::instance().readFile(path).value_or("<none>");
}

void put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

size_t entriesIn(const std::string& folder) {
    size_t entries = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder))
        ++entries;
    return entries;
}

class AtomicRename : public ::testing::Test {
  protected:
    void SetUp() override {
        put(first, "first");
        put(second, "second");
    }

    std::string folder = testing_support::makeTempDir("atomic-rename");
    std::string first = folder + "first";
    std::string second = folder + "second";
};

TEST_F(AtomicRename, TheSystemTableRenamesThroughTheRunTimeChoice) {
    EXPECT_EQ(engine::systemFileCalls().rename, &engine::atomicRename);
}

TEST_F(AtomicRename, FindsRenameat2InThisCLibraryAndSwaps) {
    const Renamer renamer("renameat2");
    ASSERT_TRUE(renamer.hasRenameat2());
    ASSERT_EQ(renamer.rename(first.c_str(), second.c_str(), RENAME_EXCHANGE), 0);
    EXPECT_EQ(contentOf(first), "second");
    EXPECT_EQ(contentOf(second), "first");
}

TEST_F(AtomicRename, WithoutRenameat2RefusesASwapOrANoReplaceAndTouchesNothing) {
    const Renamer renamer(kMissingFunction);
    EXPECT_FALSE(renamer.hasRenameat2());
    for (unsigned flags : {unsigned(RENAME_EXCHANGE), unsigned(RENAME_NOREPLACE)}) {
        errno = 0;
        EXPECT_EQ(renamer.rename(first.c_str(), second.c_str(), flags), -1);
        EXPECT_EQ(errno, EINVAL);
    }
    EXPECT_EQ(contentOf(first), "first");
    EXPECT_EQ(contentOf(second), "second");
}

TEST_F(AtomicRename, WithoutRenameat2RenamesPlainly) {
    const Renamer renamer(kMissingFunction);
    ASSERT_EQ(renamer.rename(first.c_str(), second.c_str(), 0), 0);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(contentOf(second), "first");
}

class AtomicWriteWithoutRenameat2 : public ::testing::Test {
  protected:
    engine::WriteResult write(const std::string& bytes) {
        engine::FileCalls calls = engine::systemFileCalls();
        calls.rename = renameWithoutRenameat2;
        engine::ScopedFileCalls forced(calls);
        return engine::writeFileAtomically(target, bytes);
    }

    std::string folder = testing_support::makeTempDir("atomic-no-renameat2");
    std::string target = folder + "target.bin";
};

TEST_F(AtomicWriteWithoutRenameat2, ReplacesAnOldFileWhole) {
    put(target, "old content");
    const engine::WriteResult result = write("new content");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentOf(target), "new content");
    EXPECT_EQ(entriesIn(folder), 1u) << "no temporary file is left";
}

TEST_F(AtomicWriteWithoutRenameat2, CreatesANewFile) {
    const engine::WriteResult result = write("new content");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentOf(target), "new content");
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST_F(AtomicWriteWithoutRenameat2, RefusesAFolderInTheTargetsPlace) {
    fs::create_directories(target + "/kept");
    const engine::WriteResult result = write("new content");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("rename failed", 0), 0u) << result.error;
    EXPECT_TRUE(fs::is_directory(target + "/kept"));
    EXPECT_EQ(entriesIn(folder), 1u) << "the temporary file is removed";
}

}  // namespace
