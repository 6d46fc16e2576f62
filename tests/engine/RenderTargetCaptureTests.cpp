// A render target's capture of a node, drawn and read a band of rows at each poll of its save:
// the file holds the node as it was when the capture started, byte for byte what a whole draw
// gives, whatever happens before the last band is read (the node moves, the context is lost,
// the target is used again, someone reads the file).
#include <gtest/gtest.h>

#include <filesystem>

#include "OffscreenFixture.h"
#include "TestPaths.h"
#include "engine/BackgroundWrites.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/PendingSave.h"
#include "engine/RenderTarget.h"

namespace {

using namespace engine;
using namespace offscreen_test;

// Not a multiple of the bands: the last band takes the rows left over.
constexpr int kWidth = 90, kHeight = 61;

class CaptureTest : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        path = testing_support::makeTempDir("capture") + "picture.png";
        node = Node::make<Layer>();
        node->addChild(
            solidSprite(kWidth, kHeight, Rgba{20, 60, 200, 255}, {kWidth / 2.0f, kHeight / 2.0f}));
        // Half see-through, over a corner: the rows it crosses blend.
        moving = solidSprite(40, 30, Rgba{250, 40, 10, 128}, {70, 45});
        moving->setRotation(20);
        node->addChild(moving);
        target = RenderTarget::create(kWidth, kHeight);
    }
    void TearDown() override {
        BackgroundWrites::instance().waitForAll();
        PendingSave::setPollsWait(false);
        OffscreenFixture::TearDown();
    }
    // The node drawn whole, into a target of its own.
    Image drawnWhole() {
        auto whole = RenderTarget::create(kWidth, kHeight);
        whole->beginWithClear(0, 0, 0, 0);
        node->visit(Renderer::instance(), Affine{});
        whole->end();
        return whole->newImage();
    }
    std::vector<uint8_t> filePixels() {
        ImageResult png = loadPng(path);
        EXPECT_TRUE(png.ok) << png.error;
        return png.image.rgba;
    }
    // Polls as a frame does, until the file is whole.
    static void pollUntilWritten(PendingSave& save) {
        for (int i = 0; i <= 4 * RenderTarget::kCaptureBands && !save.ready(); ++i)
            BackgroundWrites::instance().waitForAll();
    }

    std::string path;
    std::shared_ptr<Layer> node;
    std::shared_ptr<Sprite> moving;
    std::shared_ptr<RenderTarget> target;
};

TEST_F(CaptureTest, HoldsTheNodeAsWhenItStartedAndWritesOnceEveryBandIsRead) {
    const Image expected = drawnWhole();
    PendingSave save = target->captureToFileInBackground(*node, path, true);
    moving->setPosition(20, 10);
    EXPECT_FALSE(save.ready()) << "one band a poll";
    pollUntilWritten(save);
    EXPECT_TRUE(save.finish());
    EXPECT_EQ(filePixels(), expected.rgba);
    EXPECT_EQ(target->newImage().rgba, std::vector<uint8_t>(expected.rgba.size(), 0))
        << "left cleared";
}

TEST_F(CaptureTest, EachPollReadsOneBandAndNothingIsWrittenBeforeTheLast) {
    PendingSave save = target->captureToFileInBackground(*node, path, true);
    for (int band = 0; band < RenderTarget::kCaptureBands; ++band) {
        EXPECT_FALSE(save.ready()) << band;
        EXPECT_FALSE(std::filesystem::exists(path)) << band;
    }
    pollUntilWritten(save);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// What cuts into a capture under way: each leaves the picture of its start.
struct Interruption {
    const char* name;
    void (*act)(CaptureTest& test, RenderTarget& target, const std::string& path);
};

class CaptureInterrupted : public CaptureTest, public testing::WithParamInterface<Interruption> {
  public:
    void makeNewContext() { makeContext(kSurfaceWidth, kSurfaceHeight); }
};

const Interruption kInterruptions[] = {
    {"ANewContext",
     [](CaptureTest& test, RenderTarget&, const std::string&) {
         static_cast<CaptureInterrupted&>(test).makeNewContext();
     }},
    {"TheTargetClearedForOtherUse",
     [](CaptureTest&, RenderTarget& target, const std::string&) { target.clear(0, 1, 0, 1); }},
    {"TheTargetDrawnIntoForOtherUse",
     [](CaptureTest&, RenderTarget& target, const std::string&) {
         target.begin();
         target.end();
     }},
    {"AReaderOfThePath",
     [](CaptureTest&, RenderTarget&, const std::string& path) {
         EXPECT_TRUE(FileUtils::instance().readFile(path).has_value());
     }},
    {"AWaitForEveryWrite", [](CaptureTest&, RenderTarget&,
                              const std::string&) { BackgroundWrites::instance().waitForAll(); }},
};

TEST_P(CaptureInterrupted, StillSavesThePictureOfItsStart) {
    const Image expected = drawnWhole();
    PendingSave save = target->captureToFileInBackground(*node, path, true);
    moving->setVisible(false);
    EXPECT_FALSE(save.ready());
    EXPECT_FALSE(save.ready());
    GetParam().act(*this, *target, path);
    pollUntilWritten(save);
    EXPECT_TRUE(save.finish());
    EXPECT_EQ(filePixels(), expected.rgba);
}

INSTANTIATE_TEST_SUITE_P(Each, CaptureInterrupted, testing::ValuesIn(kInterruptions),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CaptureTest, ANodeShowingARenderTargetIsReadAtOnce) {
    // The canvas's content may change before later bands are drawn: it is read as it is now.
    auto canvas = RenderTarget::create(kWidth, kHeight);
    canvas->clear(0.2f, 0.8f, 0.4f, 1);
    canvas->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    node->addChild(canvas);
    const Image expected = drawnWhole();
    PendingSave save = target->captureToFileInBackground(*node, path, true);
    canvas->clear(1, 0, 0, 1);
    pollUntilWritten(save);
    EXPECT_TRUE(save.finish());
    EXPECT_EQ(filePixels(), expected.rgba);
}

TEST_F(CaptureTest, WherePollsWaitTheFirstPollFindsTheFileWhole) {
    const Image expected = drawnWhole();
    PendingSave::setPollsWait(true);
    PendingSave save = target->captureToFileInBackground(*node, path, true);
    EXPECT_TRUE(save.ready());
    EXPECT_EQ(filePixels(), expected.rgba);
    EXPECT_TRUE(save.finish());
}

TEST_F(CaptureTest, ADroppedHandleStillWritesTheFile) {
    const Image expected = drawnWhole();
    { PendingSave dropped = target->captureToFileInBackground(*node, path, true); }
    BackgroundWrites::instance().waitForAll();
    EXPECT_EQ(filePixels(), expected.rgba);
}

}  // namespace
