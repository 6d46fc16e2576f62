// Saves written in the background: whoever reads the path, saves again to it or resets the
// process waits for the write; the outcome, failure included, reaches the owner when it
// finishes the save, or when it drops the handle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "EngineFixture.h"
#include "SlowFileCalls.h"
#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/BackgroundWrites.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTarget.h"

namespace {

using engine::FileCalls;
using testing_support::slowFileCalls;

constexpr int kWidth = 16, kHeight = 8;
// Plain text and not a PNG, so a path that still holds it can't pass for a saved picture when it
// is decoded.
constexpr const char* kOlderContent = "an older picture";

// One call of the save hook: which path was reported, and how the save ended.
struct Saved {
    std::string path;
    bool ok;
};

class BackgroundSave : public testing_support::GLTest {
  protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the GL set-up is there for as long as
        // the render targets of a test are.
        GLTest::SetUp();
        folder = testing_support::makeTempDir("background-save");
        path = folder + "picture.png";
        { std::ofstream(path) << kOlderContent; }
        // This hook and the log sink capture the fixture, so both have to be taken away before it
        // is destroyed.
        engine::RenderTarget::setSaveHook([this](const std::string& p, int, int, bool, bool ok) {
            saves.push_back({p, ok});
        });
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // Waits before the hook and the sink go, so that no write is still under way when the
        // fixture they point to is destroyed.
        engine::BackgroundWrites::instance().waitForAll();
        engine::RenderTarget::setSaveHook({});
        engine::setLogSink({});
        GLTest::TearDown();
    }
    // A target filled with one colour, as the pixels of the picture to save.
    std::shared_ptr<engine::RenderTarget> filled(float red) {
        auto target = engine::RenderTarget::create(kWidth, kHeight);
        target->clear(red, 0.5f, 0.25f, 1);
        return target;
    }
    // Compares what is on disk, decoded, so the result doesn't depend on how the PNG was
    // compressed. The tests call finish() or waitForAll() before they come here.
    std::vector<uint8_t> filePixels() {
        std::string bytes = testing_support::readFile(path);
        engine::ImageResult png = engine::decodePng({bytes.begin(), bytes.end()});
        EXPECT_TRUE(png.ok) << png.error;
        return png.image.rgba;
    }
    // The folder is new for each test, so a name with the infix can only come from that test's own
    // saves.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().find(engine::kAtomicTemporaryInfix) !=
                std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder, path;
    std::vector<Saved> saves;
    std::vector<std::string> logLines;
};

TEST_F(BackgroundSave, AReaderOfThePathGetsTheWholeNewFile) {
    auto target = filled(1);
    std::optional<engine::PendingSave> pending;
    {
        // The slow table is in use only inside this block. The save asked for here keeps it, while
        // the read below runs with the usual calls.
        engine::ScopedFileCalls slow(slowFileCalls());
        pending.emplace(target->saveToFileInBackground(path, true));
    }
    // Nothing has finished the save yet: the read itself has to wait for it, or it would return
    // the older text and the decoding below would fail.
    std::optional<std::string> read = engine::FileUtils::instance().readFile(path);
    ASSERT_TRUE(read);
    engine::ImageResult png = engine::decodePng({read->begin(), read->end()});
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.image.rgba, target->newImage().rgba);
    EXPECT_TRUE(saves.empty()) << "told only when its owner finishes it";
    EXPECT_TRUE(pending->finish());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].ok);
}

TEST_F(BackgroundSave, TwoSavesToOnePathLeaveTheLaterOne) {
    auto first = filled(1), second = filled(0);
    // Empty handles, declared outside the block so that the saves assigned to them outlive the
    // slow table's scope.
    engine::PendingSave earlier, later;
    {
        engine::ScopedFileCalls slow(slowFileCalls());
        earlier = first->saveToFileInBackground(path, true);
        later = second->saveToFileInBackground(path, true);
    }
    // Finished in the opposite order on purpose: the order of the requests decides what the file
    // holds, not the order in which the owners ask.
    EXPECT_TRUE(later.finish());
    EXPECT_TRUE(earlier.finish());
    EXPECT_EQ(filePixels(), second->newImage().rgba);
}

TEST_F(BackgroundSave, ASaveDroppedUnfinishedIsStillReportedOnce) {
    auto target = filled(1);
    {
        engine::ScopedFileCalls slow(slowFileCalls());
        // Destroyed at the end of the block, before the slow table, as locals go in reverse order.
        // The outcome has reached the hook by then, so the checks below need no wait.
        engine::PendingSave dropped = target->saveToFileInBackground(path, false);
    }
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].ok);
    EXPECT_EQ(saves[0].path, path);
}

TEST_F(BackgroundSave, WaitingForAllWritesLeavesTheWholeNewFileAndNoTemporary) {
    auto target = filled(1);
    engine::PendingSave pending;
    {
        engine::ScopedFileCalls slow(slowFileCalls());
        pending = target->saveToFileInBackground(path, true);
    }
    // Waits for the bytes but doesn't finish the handle. That happens when the handle is destroyed
    // at the end of the test body, before TearDown takes the hook away.
    engine::BackgroundWrites::instance().waitForAll();
    EXPECT_EQ(filePixels(), target->newImage().rgba);
    EXPECT_TRUE(temporaries().empty());
}

// A write step that fails, taken from the file-call table in use when the save was asked for.
struct FailingStep {
    const char* name;
    const char* step;
    void (*inject)(FileCalls& calls);
};

// Each replacement uses the comma operator: it sets errno to EIO, then returns -1, as a failing
// system call would.
const FailingStep kFailingSteps[] = {
    {"SyncFails", "sync", [](FileCalls& c) { c.sync = [](int) { return errno = EIO, -1; }; }},
    {"RenameFails", "rename",
     [](FileCalls& c) {
         c.rename = [](const char*, const char*, unsigned) { return errno = EIO, -1; };
     }},
    {"FolderSyncFails", "folder sync",
     [](FileCalls& c) { c.syncFolder = [](int) { return errno = EIO, -1; }; }},
};

class BackgroundSaveFailure : public BackgroundSave,
                              public testing::WithParamInterface<FailingStep> {};

TEST_P(BackgroundSaveFailure, IsReportedAsFailureAndKeepsTheOldFile) {
    auto target = filled(1);
    engine::PendingSave pending;
    {
        // Starts from the slow table, so the write is likely still running when the block ends,
        // and then breaks one call in it.
        FileCalls calls = slowFileCalls();
        GetParam().inject(calls);
        engine::ScopedFileCalls failing(calls);
        pending = target->saveToFileInBackground(path, true);
    }
    // The failing table is gone by now; the write kept it.
    EXPECT_FALSE(pending.finish());
    // One report and one log line for a failed save: neither may be missing or doubled.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].ok);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(std::string(GetParam().step) + " failed"), std::string::npos)
        << logLines[0];
    // Holds for the folder sync as well: a save reported as failed must leave the older text under
    // the path, whichever step failed.
    EXPECT_EQ(testing_support::readFile(path), kOlderContent);
    EXPECT_TRUE(temporaries().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, BackgroundSaveFailure, testing::ValuesIn(kFailingSteps),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
