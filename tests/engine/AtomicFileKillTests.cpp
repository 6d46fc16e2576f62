// A whole-file replacement whose process is killed at any point: the target is afterwards the
// whole old file or the whole new one, never a mix.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Large enough that a kill lands inside the write, not only before or after it.
constexpr size_t kLargeFile = 8 << 20;
constexpr int kKills = 12;
// The kill comes after a random delay up to this, from the moment the child starts writing.
constexpr std::chrono::microseconds kLatestKill{40000};
constexpr unsigned kSeed = 20240601;

TEST(AtomicWriteKilled, LeavesTheWholeOldOrTheWholeNewFile) {
    const std::string folder = testing_support::makeTempDir("atomic-kill");
    const std::string path = folder + "large.bin";
    const std::string older(kLargeFile, 'o'), newer(kLargeFile, 'n');
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<long> delay(0, kLatestKill.count());
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_TRUE(engine::writeFileAtomically(path, older).ok);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            const char started = 1;
            if (::write(ready[1], &started, 1) != 1) ::_exit(1);
            ::_exit(engine::writeFileAtomically(path, newer).ok ? 0 : 1);
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string after = engine::FileUtils::instance().readFile(path).value_or("");
        EXPECT_TRUE(after == older || after == newer)
            << "kill " << kill << ": " << after.size() << " bytes, neither file";
        engine::removeStaleTemporaries(path, std::chrono::seconds(0));
    }
    fs::remove_all(folder);
}

}  // namespace
