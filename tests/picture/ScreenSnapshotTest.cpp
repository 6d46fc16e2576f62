// The screen snapshot: the whole scene of a layer, at the window's size, into one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "SlowFileCalls.h"
#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "picture/ScreenSnapshot.h"

namespace {

// The colour type follows the 8-byte signature, the chunk's length and type (4 + 4), width and
// height (4 + 4) and the bit depth (1): 8 + 8 + 8 + 1 = 25.
constexpr size_t kPngColourTypeOffset = 25;  // in the IHDR chunk
// PNG's own codes for colour without and with an alpha channel.
constexpr uint8_t kRgb = 2, kRgba = 6;

class ScreenSnapshot : public testing_support::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A new folder for each test, so no snapshot from another test is found; the test of a
        // layer without a scene relies on that.
        engine::FileUtils::instance().setWritablePath(testing_support::makeTempDir("snapshot"));
        engine::FileUtils::instance().setAssetRoot(testing_support::assetsDir());
        // The layer is one of two children: the snapshot draws its parent, the whole scene.
        background = engine::Sprite::create("Bg.png");
        background->setPosition(512, 384);
        // The sprite hangs under the backdrop, a sibling of the layer passed to the snapshot. A
        // snapshot of that layer alone would miss it.
        auto backdrop = engine::Node::make<engine::Layer>();
        backdrop->addChild(background);
        layer = engine::Node::make<engine::Layer>();
        scene = runLayer(backdrop);
        scene->addChild(layer);
        frames(1);
    }
    // Reads the raw byte from the file. A missing or short file gives 0, which matches neither
    // constant, so the comparison fails instead of reading past the end.
    static uint8_t colourType() {
        std::string png = testing_support::readFile(snapshotPath());
        return png.size() > kPngColourTypeOffset ? uint8_t(png[kPngColourTypeOffset]) : 0;
    }
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Layer> layer;
    std::shared_ptr<engine::Scene> scene;
};

TEST_F(ScreenSnapshot, SavesTheWholeSceneAsDrawnAtTheWindowSize) {
    // Counted beforehand, to show that taking a snapshot leaves no helper node in the scene or the
    // layer.
    const size_t sceneChildren = scene->getChildren().size(),
                 layerChildren = layer->getChildren().size();
    ASSERT_TRUE(takeScreenSnapshot(*layer, true));
    EXPECT_EQ(scene->getChildren().size(), sceneChildren) << "nothing of it is shown";
    EXPECT_EQ(layer->getChildren().size(), layerChildren);
    EXPECT_EQ(snapshotPath(), engine::FileUtils::instance().writablePath() + "Image_Save.png");
    engine::ImageResult saved = engine::loadPng(snapshotPath());
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.image.width, 1024);
    EXPECT_EQ(saved.image.height, 768);
    engine::Image screen = drawAndRead();
    EXPECT_TRUE(saved.image.rgba == screen.rgba) << "the file holds what the screen shows";
}

// A process reset (as at shutdown) with a snapshot still being written: it waits, and the
// whole new picture is there after it, with nothing half-written beside it.
TEST_F(ScreenSnapshot, AResetWithTheWriteUnderWayLeavesTheWholeNewPicture) {
    { std::ofstream(snapshotPath()) << "an older picture"; }
    // The expected pixels are read before the reset, while the scene is still there to draw.
    const engine::Image screen = drawAndRead();
    // Declared outside the block so that it outlives both the slow calls and the reset, and can be
    // asked for the outcome at the end.
    engine::PendingSave pending;
    {
        // Slows the file calls for the start of the save, so that the write is still under way
        // when the reset comes.
        engine::ScopedFileCalls slow(testing_support::slowFileCalls());
        pending = startScreenSnapshot(*layer, true);
    }
    // Nothing calls finish() between here and the reading of the file, so it is the reset itself
    // that has to wait for the write.
    core::resetProcessState();
    std::string bytes = testing_support::readFile(snapshotPath());
    engine::ImageResult saved = engine::decodePng({bytes.begin(), bytes.end()});
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_TRUE(saved.image.rgba == screen.rgba);
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::FileUtils::instance().writablePath()))
        EXPECT_EQ(entry.path().filename(), kSnapshotFileName);
    // Asking after the reset must still give the result of the completed save.
    EXPECT_TRUE(pending.finish());
}

TEST_F(ScreenSnapshot, KeepsOrDropsTheAlphaChannelAsAsked) {
    ASSERT_TRUE(takeScreenSnapshot(*layer, true));
    EXPECT_EQ(colourType(), kRgba);
    // Writes to the same path as the first snapshot, so the byte read next also shows that the
    // file was replaced.
    ASSERT_TRUE(takeScreenSnapshot(*layer, false));
    EXPECT_EQ(colourType(), kRgb);
}

TEST_F(ScreenSnapshot, ReplacesTheEarlierFile) {
    {
        // The inner block closes the stream, so the old text is on file before the snapshot is
        // taken. That text is no PNG, so a successful load proves the replacement.
        std::ofstream old(snapshotPath());
        old << "an older picture";
    }
    ASSERT_TRUE(takeScreenSnapshot(*layer, false));
    EXPECT_TRUE(engine::loadPng(snapshotPath()).ok);
}

TEST_F(ScreenSnapshot, AWriteThatFailsAtItsLastStepIsReportedAndKeepsTheEarlierFile) {
    ASSERT_TRUE(takeScreenSnapshot(*layer, true));
    const std::string earlier = testing_support::readFile(snapshotPath());
    // Changes what the scene shows. Otherwise the second snapshot would have the same bytes as the
    // first, and the comparison at the end would prove nothing.
    background->setVisible(false);
    // Starts from the real calls and replaces one, so every step but the folder sync does its
    // work. The sync fails the POSIX way, with -1 and errno set.
    engine::FileCalls calls = engine::systemFileCalls();
    calls.syncFolder = [](int) {
        errno = EIO;
        return -1;
    };
    {
        engine::ScopedFileCalls failing(calls);
        EXPECT_FALSE(takeScreenSnapshot(*layer, true));
    }
    EXPECT_EQ(testing_support::readFile(snapshotPath()), earlier);
}

TEST_F(ScreenSnapshot, NeedsALayerInAScene) {
    // This layer has no parent, so there is no scene to draw: the call must return false and leave
    // no file behind.
    auto loose = engine::Node::make<engine::Layer>();
    EXPECT_FALSE(takeScreenSnapshot(*loose, true));
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist(snapshotPath()));
}

}  // namespace
