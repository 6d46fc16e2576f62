// Whole-file replacement with one system call failing at each of its steps: the target stays
// the whole old file (or none), the temporary file goes, and the failure names its step.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using engine::FileCalls;

// Replaces a file through a table of system calls in which one call has been swapped for a failing
// one, then looks at what is left on disk. A test copies the system's table, changes an entry, and
// puts it in force with ScopedFileCalls for just the one write. The checks run after that scope
// ends, so they read the folder through the normal calls. Two further tests cover very short
// writes and a folder standing where the target should go.
const std::string kOld = "old content, whole\n";
// Larger than one write is likely to take, so that a half-written file would show.
const std::string kNew(1 << 16, 'n');

// Fails like a full or broken disk; captureless, so that it fits the table.
template <class Result, class... Args>
Result failing(Args...) {
    // Set as a real failing call would set it, together with the -1 returned below.
    errno = EIO;
    return Result(-1);
}

// Takes half of what it is given, then fails: a temporary file holding part of the bytes.
ssize_t halfThenFailing(int fd, const void* bytes, size_t size) {
    // Static because a plain function pointer can't carry state. It relies on the writer calling
    // again after the short write: the first call takes 32768 of the 65536 bytes, the second
    // fails.
    static bool wroteHalf = false;
    if (wroteHalf) {
        // Reset so that the next test using this function starts again with a half write.
        wroteHalf = false;
        errno = ENOSPC;
        return -1;
    }
    wroteHalf = true;
    // Goes to the system's own write, since the entry in force is this very function.
    return engine::systemFileCalls().write(fd, bytes, size / 2);
}

struct FaultCase {
    const char* what;
    const char* step;  // as the error names it
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*inject)(FileCalls& calls);
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.what;
}

// A write that returns 0 is no error by itself, but a loop waiting for progress would never end,
// so it must be reported as a failed write. Opening the folder and syncing it are separate calls
// that share one step name.
const FaultCase kFaults[] = {
    {"OpenFails", "open", [](FileCalls& c) { c.makeTemporary = failing<int, char*>; }},
    {"WriteFails", "write",
     [](FileCalls& c) { c.write = failing<ssize_t, int, const void*, size_t>; }},
    {"WriteStopsHalfway", "write", [](FileCalls& c) { c.write = halfThenFailing; }},
    {"WriteTakesNothing", "write",
     [](FileCalls& c) { c.write = [](int, const void*, size_t) { return ssize_t(0); }; }},
    {"SyncFails", "sync", [](FileCalls& c) { c.sync = failing<int, int>; }},
    {"CloseFails", "close", [](FileCalls& c) { c.close = failing<int, int>; }},
    {"RenameFails", "rename",
     [](FileCalls& c) { c.rename = failing<int, const char*, const char*, unsigned>; }},
    {"FolderOpenFails", "folder sync",
     [](FileCalls& c) { c.openFolder = failing<int, const char*>; }},
    {"FolderSyncFails", "folder sync", [](FileCalls& c) { c.syncFolder = failing<int, int>; }},
};

// The flag in the pair says whether a target file exists before the write.
class AtomicWriteFault : public ::testing::TestWithParam<std::tuple<FaultCase, bool>> {
  protected:
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Set up anew for each test object, so tests don't share a folder. It must stay declared
    // before file, which is built from it.
    std::string folder = testing_support::makeTempDir("atomic-fault");
    std::string file = folder + "target.bin";
};

TEST_P(AtomicWriteFault, LeavesTheOldFileOrNoneRemovesTheTemporaryAndNamesTheStep) {
    const auto& [fault, hadOldFile] = GetParam();
    // The temporary stream closes at the end of this statement, so the old bytes are in the file
    // before the write starts.
    if (hadOldFile) std::ofstream(file, std::ios::binary) << kOld;
    FileCalls calls = engine::systemFileCalls();
    fault.inject(calls);
    engine::WriteResult result;
    {
        engine::ScopedFileCalls injected(calls);
        result = engine::writeFileAtomically(file, kNew);
    }
    EXPECT_FALSE(result.ok);
    // rfind with position 0 matches only at the start, so the step's name must open the message.
    EXPECT_EQ(result.error.rfind(std::string(fault.step) + " failed", 0), 0u) << result.error;
    const std::optional<std::string> after = engine::FileUtils::instance().readFile(file);
    // The same outcome is expected whichever step fails, the folder sync included: the old bytes,
    // or no target at all.
    if (hadOldFile) {
        EXPECT_EQ(after, kOld);
        // Exactly one name in the listing also shows that no temporary file was left.
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"target.bin"});
    } else {
        EXPECT_FALSE(after.has_value());
        EXPECT_TRUE(filesInFolder().empty());
    }
}

// Nine faults, each with and without an old file, make 18 tests, named like
// OpenFailsOverAnOldFile.
INSTANTIATE_TEST_SUITE_P(EachStep, AtomicWriteFault,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).what) +
                                    (std::get<1>(p.param) ? "OverAnOldFile" : "WithNoOldFile");
                         });

TEST(AtomicWrite, WritesThatTakeFewBytesAtATimeStillWriteTheWholeFile) {
    const std::string folder = testing_support::makeTempDir("atomic-short");
    FileCalls calls = engine::systemFileCalls();
    calls.write = [](int fd, const void* bytes, size_t size) {
        // 65536 is not a multiple of 7, so the last of the 9363 writes carries just 2 bytes, and
        // the writer must advance by what was taken, not by what it asked for.
        constexpr size_t kFewBytes = 7;
        return engine::systemFileCalls().write(fd, bytes, std::min(size, kFewBytes));
    };
    engine::WriteResult result;
    {
        engine::ScopedFileCalls injected(calls);
        result = engine::writeFileAtomically(folder + "target.bin", kNew);
    }
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(engine::FileUtils::instance().readFile(folder + "target.bin"), kNew);
    fs::remove_all(folder);
}

TEST(AtomicWrite, AFolderInTheTargetsPlaceIsRefusedAndStaysWhereItIs) {
    const std::string folder = testing_support::makeTempDir("atomic-folder");
    const std::string target = folder + "target.bin";
    // The inner folder makes the target non-empty, and its survival shows that the target was not
    // replaced or emptied.
    fs::create_directories(target + "/kept");
    const engine::WriteResult result = engine::writeFileAtomically(target, kNew);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("rename failed", 0), 0u) << result.error;
    EXPECT_TRUE(fs::is_directory(target + "/kept"));
    size_t entries = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder))
        ++entries;
    // The one entry left is the target folder itself.
    EXPECT_EQ(entries, 1u) << "the temporary file is removed";
    fs::remove_all(folder);
}

}  // namespace
