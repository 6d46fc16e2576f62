/*
 * Checks that settings survive on disk between stores, and that damaged files, leftover
 * temporaries and failed writes never cost the values already saved. Each test works in its own
 * temporary folder, and a restart is played by opening another SettingsStore on the same folder.
 * Values set are held in memory until flush() writes them, so the tests look at both the store and
 * the bytes in the file. Failures are forced with real files, a process-wide file size limit or a
 * replaced system call, and LogCapture counts the lines each one logs.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using testing_support::LogCapture;

std::string readAll(const std::string& path) {
    // A file that can't be read yields a marker text, so a comparison with the expected bytes
    // fails with a readable message.
    return engine::FileUtils::instance().readFile(path).value_or("<unreadable>");
}

void writeAll(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller goes on. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(folder); }
    std::string folder = testing_support::makeTempDir("settings");
    std::string file = folder + engine::kSettingsFileName;
};

// Compares the representation because == can't: it takes -0.0f and 0.0f as equal, and a NaN as
// different from itself.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartBitForBit) {
    // Values that a text format easily loses: fractions with no exact binary form, the sign of
    // zero, both ends of the float range, and infinities and NaN, for which JSON numbers have no
    // notation.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        // The block ends this store's life before the next one opens, so the values can come only
        // from the file.
        SettingsStore store(folder);
        store.setBool("sound", false);
        store.setBool("music", true);
        for (size_t i = 0; i < std::size(floats); ++i)
            store.setFloat("f" + std::to_string(i), floats[i]);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore restarted(folder);
    // The default is the opposite of the stored value here and on the next line, so a key that was
    // lost fails the check.
    EXPECT_FALSE(restarted.getBool("sound", true));
    EXPECT_TRUE(restarted.getBool("music", false));
    for (size_t i = 0; i < std::size(floats); ++i) {
        float back = restarted.getFloat("f" + std::to_string(i), 42.0f);
        // Any NaN is accepted for a NaN, since its payload bits need not survive; all other values
        // must match bit for bit.
        EXPECT_TRUE(sameBits(back, floats[i]) || (std::isnan(back) && std::isnan(floats[i])))
            << "f" << i << ": stored " << floats[i] << ", read " << back;
    }
}

TEST_F(SettingsStoreTest, ResetForgetsWhatWasNotFlushed) {
    SettingsStore store(folder);
    store.setFloat("kept", 2.5f);
    ASSERT_TRUE(store.flush());
    store.setFloat("lost", 1.0f);
    store.setFloat("kept", 9.0f);
    // Drops both the new key and the changed one. "kept" then reads 2.5 from the file and not the
    // unsaved 9, and "lost" falls back to its default.
    store.reset();
    EXPECT_EQ(store.getFloat("kept", 0), 2.5f);
    EXPECT_EQ(store.getFloat("lost", -1), -1);
}

TEST_F(SettingsStoreTest, AskingForTheOtherTypeGivesTheDefault) {
    SettingsStore store(folder);
    store.setBool("flag", true);
    store.setFloat("level", 3);
    // A stored bool isn't converted to 0 or 1, nor is the 3 below taken as true: a type mismatch
    // counts as a missing key.
    EXPECT_EQ(store.getFloat("flag", 7), 7);
    EXPECT_FALSE(store.getBool("level", false));
}

TEST_F(SettingsStoreTest, FlushBeforeAnyReadKeepsTheFileContents) {
    {
        SettingsStore first(folder);
        first.setBool("old", true);
        ASSERT_TRUE(first.flush());
    }
    SettingsStore second(folder);
    // Nothing has been read through this store yet. If flush() wrote only what is in memory, the
    // file would hold "new" alone and "old" would be gone.
    second.setFloat("new", 1);
    ASSERT_TRUE(second.flush());
    SettingsStore third(folder);
    EXPECT_TRUE(third.getBool("old", false));
    EXPECT_EQ(third.getFloat("new", 0), 1);
}

TEST_F(SettingsStoreTest, ObserverIsToldOfSetsAndFlushes) {
    SettingsStore store(folder);
    std::vector<engine::SettingsEvent> events;
    store.setObserver([&](const engine::SettingsEvent& e) { events.push_back(e); });
    store.setBool("a", true);
    store.setFloat("b", 0.5f);
    store.flush();
    // Stops the test on a wrong count, because the lines below index the events. They must arrive
    // in the order of the calls.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, engine::SettingsEvent::Kind::SetBool);
    EXPECT_EQ(events[0].key, "a");
    EXPECT_EQ(std::get<bool>(events[0].value), true);
    EXPECT_EQ(events[1].kind, engine::SettingsEvent::Kind::SetFloat);
    EXPECT_EQ(std::get<float>(events[1].value), 0.5f);
    EXPECT_EQ(events[2].kind, engine::SettingsEvent::Kind::Flush);
    EXPECT_TRUE(events[2].flushOk);
}

struct CorruptCase {
    const char* what;
    std::string bytes;
};

// Well-formed, so that only its size can be wrong with it.
std::string oversizedSettings() {
    // JSON allows the blanks before the closing brace. The text is 14 + kSettingsMaxFileBytes + 1
    // bytes long, 15 over the limit.
    return "{\"sound\": true" + std::string(engine::kSettingsMaxFileBytes, ' ') + "}";
}

// GoogleTest finds this by overload and prints the case's name in its messages; otherwise the
// whole oversized text could end up in the output.
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.what;
}

class CorruptSettingsFile : public SettingsStoreTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsFile, IsSetAsideLoggedOnceAndTheStoreStartsEmpty) {
    const std::string& bytes = GetParam().bytes;
    writeAll(file, bytes);
    LogCapture logs;
    SettingsStore store(folder);
    // This already makes the store look at the file. The getBool() after it must not report the
    // same damage again, hence exactly one log line.
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.getBool("sound", false));
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    // The bad file is moved under another name with its bytes unchanged, so its content can still
    // be inspected.
    EXPECT_EQ(readAll(file + engine::kSettingsCorruptSuffix), bytes);

    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    SettingsStore restarted(folder);
    EXPECT_TRUE(restarted.getBool("sound", false));
    // Still one line: the file written by flush() is valid, so the restarted store has nothing to
    // report.
    EXPECT_EQ(logs.lines.size(), 1u);
}

// Several cases are valid JSON and are refused for their content: a top-level array, a string, a
// nested object, and 1e40, which is beyond the largest float of about 3.4e38. One bad value
// condemns the whole file.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptSettingsFile,
                         ::testing::Values(CorruptCase{"Empty", ""},
                                           CorruptCase{"NotJson", "sound=1"},
                                           CorruptCase{"Truncated", "{\"sound\": tr"},
                                           CorruptCase{"Array", "[true]"},
                                           CorruptCase{"StringValue", "{\"sound\": \"loud\"}"},
                                           CorruptCase{"NestedObject", "{\"sound\": {}}"},
                                           CorruptCase{"FloatOutOfRange", "{\"level\": 1e40}"},
                                           CorruptCase{"Oversized", oversizedSettings()}),
                         [](const auto& param) { return std::string(param.param.what); });

struct TemporaryCase {
    const char* what;
    std::string name;  // beside the settings file
    // How far back the file's modification time is set.
    std::chrono::hours age;
    bool removed;
};

void PrintTo(const TemporaryCase& c, std::ostream* out) {
    *out << c.what;
}

class LeftoverFile : public SettingsStoreTest,
                     public ::testing::WithParamInterface<TemporaryCase> {};

TEST_P(LeftoverFile, OnlyOldTemporariesOfTheStoreGoWhenItOpens) {
    const TemporaryCase& c = GetParam();
    const std::string leftover = folder + c.name;
    writeAll(file, "{\"sound\": true}");
    writeAll(leftover, "{\"half");
    // Backdates the leftover before the store opens, so the test needn't wait for it to age.
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - c.age);
    SettingsStore store(folder);
    EXPECT_TRUE(store.getBool("sound", false));
    EXPECT_EQ(fs::exists(leftover), !c.removed);
    EXPECT_EQ(readAll(file), "{\"sound\": true}");
}

const std::string kTemporaryName =
    std::string(engine::kSettingsFileName) + std::string(engine::kAtomicTemporaryInfix) + "a1B2c3";
// The age at which a leftover is removed must lie between these two. A fresh temporary may belong
// to a flush still running, so it has to stay.
constexpr std::chrono::hours kOld{1}, kJustNow{0};

// Only the first case is removed. The others each fail one condition: too young, another file's
// name in front, or nothing after the infix.
INSTANTIATE_TEST_SUITE_P(
    Names, LeftoverFile,
    ::testing::Values(TemporaryCase{"OldTemporary", kTemporaryName, kOld, true},
                      TemporaryCase{"TemporaryOfAFlushInProgress", kTemporaryName, kJustNow, false},
                      TemporaryCase{"OtherFilesTemporary", "other.json.tmp-a1B2c3", kOld, false},
                      TemporaryCase{"BareInfix",
                                    std::string(engine::kSettingsFileName) +
                                        std::string(engine::kAtomicTemporaryInfix),
                                    kOld, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SettingsStoreTest, FlushIntoAFolderThatCannotExistFailsAndLogs) {
    // Under a regular file no folder can be made, not even by root.
    writeAll(folder + "plain", "x");
    SettingsStore store(folder + "plain/sub");
    bool toldOk = true;
    // Each event overwrites toldOk, so after flush() it holds what the last event said.
    store.setObserver([&](const engine::SettingsEvent& e) { toldOk = e.flushOk; });
    store.setBool("sound", true);
    LogCapture logs;
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(toldOk);
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(store.getBool("sound", false)) << "a failed flush keeps the values in memory";
}

// Makes every write past `bytes` fail (EFBIG) for as long as it lives, root included.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. It is ignored before the limit drops, so that an
        // oversized write returns an error instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the limit goes back up before the signal regains its old
        // handler. The limit covers every file the process writes, so an instance should live only
        // as long as the write under test.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsStoreTest, FailedWriteLeavesThePreviousFileWhole) {
    SettingsStore store(folder);
    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    const std::string before = readAll(file);
    constexpr int kManyKeys = 200;
    for (int i = 0; i < kManyKeys; ++i)
        store.setFloat("key" + std::to_string(i), float(i));
    {
        // One byte more than the old file isn't enough for 200 further keys, so the write breaks
        // off partway and not at the start.
        FileSizeLimit limit(before.size() + 1);
        LogCapture logs;
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(logs.lines.size(), 1u);
    }
    EXPECT_EQ(readAll(file), before);
    size_t filesInFolder = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++filesInFolder;
    // Only the settings file itself may remain.
    EXPECT_EQ(filesInFolder, 1u) << "the temporary file is removed";
}

TEST_F(SettingsStoreTest, AFlushWhoseFileCannotBeMadeDurableFailsNamesTheStepAndKeepsTheOldFile) {
    SettingsStore store(folder);
    store.setBool("sound", true);
    ASSERT_TRUE(store.flush());
    const std::string before = readAll(file);
    bool toldOk = true;
    store.setObserver([&](const engine::SettingsEvent& e) { toldOk = e.flushOk; });
    store.setBool("sound", false);
    // Starts from the real calls and replaces just the folder sync, so every other file operation
    // still happens. Setting errno and returning -1 is how the system call reports failure.
    engine::FileCalls calls = engine::systemFileCalls();
    calls.syncFolder = [](int) {
        errno = EIO;
        return -1;
    };
    LogCapture logs;
    {
        // The block confines the failing call to this one flush.
        engine::ScopedFileCalls failing(calls);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_FALSE(toldOk);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("folder sync failed"), std::string::npos) << logs.lines[0];
    // The file still holds the earlier true, although false was set in memory and passed to the
    // failed flush.
    EXPECT_EQ(readAll(file), before);
}

}  // namespace
