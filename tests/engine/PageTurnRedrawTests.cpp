// The page turn draws each scene into its page once, and again only when the page's storage
// is made afresh; the frames between only turn the pages.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/TransitionPageTurn.h"

using namespace engine;
using namespace offscreen_test;

namespace {

constexpr int kTurnFrames = 30;  // 0.5 s at 60 frames a second
constexpr int kScenes = 2;

class PageTurnRedraws : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        Director::instance().runWithScene(filledScene(kRed));
        frames(1);
    }

    // The turn under way after its first frame.
    std::shared_ptr<TransitionPageTurn> startTurn(bool backwards) {
        auto turn = TransitionPageTurn::create(TransitionPageTurn::kDefaultDuration,
                                               filledScene(kBlue), backwards);
        Director::instance().replaceScene(turn);
        frames(1);
        return turn;
    }
};

TEST_F(PageTurnRedraws, EachSceneIsDrawnIntoItsPageOnceInATurn) {
    for (bool backwards : {false, true}) {
        auto turn = startTurn(backwards);
        EXPECT_EQ(turn->pageDraws(), kScenes);
        frames(kTurnFrames - 2);
        ASSERT_TRUE(Director::instance().isInTransition());
        EXPECT_EQ(turn->pageDraws(), kScenes) << (backwards ? "backwards" : "forwards");
        frames(1);
        EXPECT_FALSE(Director::instance().isInTransition());
    }
}

TEST_F(PageTurnRedraws, ALostSurfaceDrawsBothPagesAgainOnce) {
    auto turn = startTurn(false);
    frames(5);
    makeContext(kSurfaceWidth, kSurfaceHeight);
    frames(5);
    EXPECT_EQ(turn->pageDraws(), 2 * kScenes);
}

TEST_F(PageTurnRedraws, ANewSurfaceSizeDrawsBothPagesAgainOnce) {
    auto turn = startTurn(false);
    frames(5);
    makeContext(kSurfaceWidth * 2, kSurfaceHeight * 2);
    frames(5);
    EXPECT_EQ(turn->pageDraws(), 2 * kScenes);
}

TEST_F(PageTurnRedraws, ATurnFrameCoversAtMostTwoScreensOfPixels) {
    startTurn(false);
    const double screen = double(kSurfaceWidth) * kSurfaceHeight;
    for (int frame = 1; frame < kTurnFrames - 1; ++frame) {
        Renderer::instance().resetDrawCalls();
        frames(1);
        EXPECT_DOUBLE_EQ(Renderer::instance().targetPixels(), 0) << "frame " << frame;
        EXPECT_LE(Renderer::instance().screenPixels(), 2 * screen) << "frame " << frame;
    }
}

}  // namespace
