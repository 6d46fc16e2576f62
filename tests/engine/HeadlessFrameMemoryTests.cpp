// Frames without a window: nothing swaps buffers, so the renderer must submit each frame itself
// or the driver keeps every frame's commands.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OffscreenFixture.h"
#include "ResidentMemory.h"

namespace {

// Small sprites over the whole surface: the driver bins commands per screen tile, so the
// commands of a frame that is never submitted pile up in every tile.
constexpr int kGridColumns = 20, kGridRows = 15;
constexpr int kSpriteSide = 8;

class HeadlessFrameMemoryTest : public offscreen_test::OffscreenFixture {
  protected:
    void SetUp() override {
        // How often the rasteriser flushes on its own depends on its thread count; two, as on
        // the smallest machine the tests run on, unless the caller chose (ctest runs each test
        // in a process of its own, so this comes before the driver starts).
        setenv("LP_NUM_THREADS", kRasteriserThreads, 0);
        testing_support::EngineTest::SetUp();
        makeContext(kSurfaceWidth, kSurfaceHeight);
    }
    static constexpr int kSurfaceWidth = 512, kSurfaceHeight = 384;
    static constexpr const char* kRasteriserThreads = "2";
};

}  // namespace

TEST_F(HeadlessFrameMemoryTest, ResidentMemoryStaysFlatOverThousandsOfFrames) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under a sanitizer";
    auto scene = engine::Scene::create();
    auto texture = offscreen_test::solidTexture(kSpriteSide, kSpriteSide, offscreen_test::kWhite);
    const engine::Size design = engine::Director::kDesignSize;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            auto sprite = engine::Sprite::createWithTexture(texture);
            sprite->setPosition(design.width * float(column) / kGridColumns,
                                design.height * float(row) / kGridRows);
            scene->addChild(sprite);
        }
    }
    engine::Director::instance().replaceScene(scene);
    EXPECT_TRUE(testing_support::residentMemoryStaysFlat(frames));
}
