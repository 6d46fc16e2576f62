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

TEST_F(PageTurnRedraws, TheFirstFrameDrawsTheOutgoingSceneAloneAndEachSceneOnceInATurn) {
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        auto turn = startTurn(backwards);
        // Forwards the curl has not yet moved the page off any pixel; backwards the incoming
        // page is still wholly beyond the left edge.
        EXPECT_EQ(turn->pageDraws(), 1);
        frames(kTurnFrames - 2);
        ASSERT_TRUE(Director::instance().isInTransition());
        EXPECT_EQ(turn->pageDraws(), kScenes);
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

TEST_F(PageTurnRedraws, ATurnDrawsOnePageAFrameAtMostAndTwoScreensOfPixels) {
    const double screen = double(kSurfaceWidth) * kSurfaceHeight;
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        Renderer::instance().resetDrawCalls();
        startTurn(backwards);
        double intoPages = Renderer::instance().targetPixels();
        EXPECT_DOUBLE_EQ(intoPages, screen) << "first frame";
        for (int frame = 1; frame < kTurnFrames - 1; ++frame) {
            Renderer::instance().resetDrawCalls();
            frames(1);
            EXPECT_LE(Renderer::instance().targetPixels(), screen) << "frame " << frame;
            EXPECT_LE(Renderer::instance().screenPixels(), 2 * screen) << "frame " << frame;
            intoPages += Renderer::instance().targetPixels();
        }
        EXPECT_DOUBLE_EQ(intoPages, kScenes * screen);
        frames(1);
    }
}

// A page left undrawn or drawn only in part must never leave a pixel showing neither scene.
TEST_F(PageTurnRedraws, EveryPixelOfATurnShowsOneOfTheScenes) {
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        startTurn(backwards);
        for (int frame = 1; frame < kTurnFrames; ++frame) {
            const Image shot = screen();
            int neither = 0;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x) {
                    Rgba c = pixelAt(shot, x, y);
                    neither += (c.r > 0) == (c.b > 0) ? 1 : 0;
                }
            EXPECT_EQ(neither, 0) << "frame " << frame;
            frames(1);
        }
    }
}

}  // namespace
