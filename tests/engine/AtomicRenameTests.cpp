// The atomic write's renames with renameat2 and, forced, without it: where the C library
// lacks it (Android before 11), where the kernel lacks the call (ENOSYS), and on a file system
// that cannot swap. The write still replaces whole, creates, and refuses a folder.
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

// renameat2 of a C library over a kernel without the call, and how often it was asked.
int kernelWithoutTheCallAsked = 0;
int renameat2WithoutTheCall(int, const char*, int, const char*, unsigned) {
    // Counts in a variable at namespace scope, since a bare function handed to Renamer has nowhere
    // of its own to keep a number. Other tests that use this function add to the same count, so a
    // test that checks it sets it to zero first.
    ++kernelWithoutTheCallAsked;
    errno = ENOSYS;
    return -1;
}

// renameat2 on a file system that can neither swap nor refuse to replace.
int renameat2WithoutFlags(int fromFolder, const char* from, int toFolder, const char* to,
                          unsigned flags) {
    // Flags of zero go to the real renameat, so a plain rename works here and only a call that
    // asks for a swap or a no-replace gets EINVAL.
    if (flags == 0) return ::renameat(fromFolder, from, toFolder, to);
    errno = EINVAL;
    return -1;
}

std::string contentOf(const std::string& path) {
    return engine::FileUtils::instance().readFile(path).value_or("<none>");
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller reads it. Old content is truncated first.
void put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Counts direct entries only, files and folders alike: a folder in the target's place counts as
// one, whatever it holds.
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

    // The folder has to be declared before the two paths, because members are initialised in this
    // order and both paths read it. The names are appended with no separator of their own.
    std::string folder = testing_support::makeTempDir("atomic-rename");
    std::string first = folder + "first";
    std::string second = folder + "second";
};

TEST_F(AtomicRename, TheSystemTableRenamesThroughTheRunTimeChoice) {
    // Compares addresses and calls nothing: the table must hold atomicRename itself.
    EXPECT_EQ(engine::systemFileCalls().rename, &engine::atomicRename);
}

TEST_F(AtomicRename, FindsRenameat2InThisCLibraryAndSwaps) {
    const Renamer renamer("renameat2");
    ASSERT_TRUE(renamer.hasRenameat2());
    // A swap needs both names to exist, which SetUp has seen to.
    ASSERT_EQ(renamer.rename(first.c_str(), second.c_str(), RENAME_EXCHANGE), 0);
    EXPECT_EQ(contentOf(first), "second");
    EXPECT_EQ(contentOf(second), "first");
}

TEST_F(AtomicRename, WithoutRenameat2RefusesASwapOrANoReplaceAndTouchesNothing) {
    const Renamer renamer(kMissingFunction);
    EXPECT_FALSE(renamer.hasRenameat2());
    // The second file exists, so a working no-replace would fail with EEXIST. EINVAL for both
    // flags shows that the refusal comes from the lack of renameat2 and not from a look at the
    // target.
    for (unsigned flags : {unsigned(RENAME_EXCHANGE), unsigned(RENAME_NOREPLACE)}) {
        // Cleared in each round, so that the EINVAL of the round before can't satisfy the check.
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

TEST_F(AtomicRename, WhereTheKernelLacksTheCallRenamesPlainlyAndAsksItNoMore) {
    kernelWithoutTheCallAsked = 0;
    const Renamer renamer(renameat2WithoutTheCall);
    // The function answers ENOSYS even to flags of zero, so success here means that the same call
    // went on to a plain rename.
    ASSERT_EQ(renamer.rename(first.c_str(), second.c_str(), 0), 0);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(contentOf(second), "first");
    // The answer has changed since construction: the first ENOSYS is remembered, even in a const
    // Renamer. The rename above has to come first for that.
    EXPECT_FALSE(renamer.hasRenameat2());
    errno = 0;
    EXPECT_EQ(renamer.rename(second.c_str(), first.c_str(), RENAME_EXCHANGE), -1);
    EXPECT_EQ(errno, EINVAL) << "a swap is refused as without renameat2";
    // Two renames but one question: the swap was refused from memory, without going to the
    // function again.
    EXPECT_EQ(kernelWithoutTheCallAsked, 1);
}

// How renameat2 is missing: a lookup name (null: the function given instead).
struct Without {
    const char* name;
    const char* lookup;
    Renamer::Renameat2 function;
};

void PrintTo(const Without& without, std::ostream* out) {
    *out << without.name;
}

class AtomicWriteWithoutRenameat2 : public ::testing::TestWithParam<Without> {
  protected:
    // Puts the forced renamer into a copy of the system's table, which is in use only until this
    // method returns. The lambda captures nothing, so it finds the renamer through the static
    // pointer, which has to be set before the write starts.
    engine::WriteResult write(const std::string& bytes) {
        engine::FileCalls calls = engine::systemFileCalls();
        forced = &renamer;
        calls.rename = [](const char* from, const char* to, unsigned flags) {
            return forced->rename(from, to, flags);
        };
        engine::ScopedFileCalls scoped(calls);
        return engine::writeFileAtomically(target, bytes);
    }

    // Set anew by each write, since every test has a fixture and a renamer of its own.
    static inline const Renamer* forced = nullptr;
    const Renamer renamer =
        GetParam().lookup ? Renamer(GetParam().lookup) : Renamer(GetParam().function);
    std::string folder = testing_support::makeTempDir("atomic-no-renameat2");
    std::string target = folder + "target.bin";
};

TEST_P(AtomicWriteWithoutRenameat2, ReplacesAnOldFileWhole) {
    put(target, "old content");
    const engine::WriteResult result = write("new content");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentOf(target), "new content");
    EXPECT_EQ(entriesIn(folder), 1u) << "no temporary file is left";
}

TEST_P(AtomicWriteWithoutRenameat2, CreatesANewFile) {
    const engine::WriteResult result = write("new content");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(contentOf(target), "new content");
    EXPECT_EQ(entriesIn(folder), 1u);
}

TEST_P(AtomicWriteWithoutRenameat2, RefusesAFolderInTheTargetsPlace) {
    // The inner folder makes the target a folder with content, and shows afterwards that it was
    // neither replaced nor emptied.
    fs::create_directories(target + "/kept");
    const engine::WriteResult result = write("new content");
    EXPECT_FALSE(result.ok);
    // A search backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(result.error.rfind("rename failed", 0), 0u) << result.error;
    EXPECT_TRUE(fs::is_directory(target + "/kept"));
    EXPECT_EQ(entriesIn(folder), 1u) << "the temporary file is removed";
}

INSTANTIATE_TEST_SUITE_P(
    Renames, AtomicWriteWithoutRenameat2,
    ::testing::Values(Without{"NotInTheCLibrary", kMissingFunction, nullptr},
                      Without{"NotInTheKernel", nullptr, renameat2WithoutTheCall},
                      Without{"NoFlagsOnTheFileSystem", nullptr, renameat2WithoutFlags}),
    [](const ::testing::TestParamInfo<Without>& each) { return std::string(each.param.name); });

}  // namespace
