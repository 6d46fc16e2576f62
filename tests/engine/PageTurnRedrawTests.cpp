// The page turn records each scene once and fills its page from those quads a few tiles a
// frame, ahead of what the curl shows; storage made afresh is filled again from them.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/Sprite.h"
#include "engine/TransitionPageTurn.h"

using namespace engine;
using namespace offscreen_test;

namespace {

constexpr int kTurnFrames = 30;  // 0.5 s at 60 frames a second
constexpr int kScenes = 2;
constexpr bool kDirections[] = {false, true};

const char* directionName(bool backwards) {
    return backwards ? "backwards" : "forwards";
}

// Blocks of colours that no tile edge lines up with, different in each scene: a tile drawn
// from the wrong place, or not drawn, shows.
std::shared_ptr<Scene> patchworkScene(uint8_t blue) {
    constexpr int kColumns = 5, kRows = 3;
    auto scene = Scene::create();
    const Size s = Director::kDesignSize;
    const float w = s.width / kColumns, h = s.height / kRows;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Rgba colour{uint8_t(40 + 50 * column), uint8_t(60 + 90 * row), blue, 255};
            scene->addChild(solidSprite(int(w), int(h), colour,
                                        {w * (float(column) + 0.5f), h * (float(row) + 0.5f)}));
        }
    return scene;
}

class PageTurnRedraws : public OffscreenFixture {
  protected:
    static constexpr double kScreen = double(kSurfaceWidth) * kSurfaceHeight;

    void SetUp() override {
        OffscreenFixture::SetUp();
        Director::instance().runWithScene(filledScene(kRed));
        frames(1);
    }

    // The turn under way after its first frame.
    std::shared_ptr<TransitionPageTurn> startTurn(bool backwards,
                                                  std::shared_ptr<Scene> incoming = nullptr) {
        auto turn = TransitionPageTurn::create(TransitionPageTurn::kDefaultDuration,
                                               incoming ? incoming : filledScene(kBlue), backwards);
        Director::instance().replaceScene(turn);
        frames(1);
        return turn;
    }

    // Pixels drawn into pages by the next frame.
    static double frameIntoPages() {
        Renderer::instance().resetDrawCalls();
        frames(1);
        return Renderer::instance().targetPixels();
    }
};

TEST_F(PageTurnRedraws, EachPageIsFilledOnceAndNoFrameFillsAWholeOne) {
    for (bool backwards : kDirections) {
        SCOPED_TRACE(directionName(backwards));
        Renderer::instance().resetDrawCalls();
        startTurn(backwards);
        double intoPages = Renderer::instance().targetPixels();
        EXPECT_LT(intoPages, kScreen) << "first frame";
        for (int frame = 1; frame < kTurnFrames - 1; ++frame) {
            const double pixels = frameIntoPages();
            EXPECT_LT(pixels, kScreen) << "frame " << frame;
            EXPECT_LE(pixels + Renderer::instance().screenPixels(), 2 * kScreen)
                << "frame " << frame;
            intoPages += pixels;
        }
        EXPECT_NEAR(intoPages, kScenes * kScreen, 1);
        frames(1);
        ASSERT_FALSE(Director::instance().isInTransition());
    }
}

TEST_F(PageTurnRedraws, NewStorageIsFilledAgainOnce) {
    const struct {
        const char* what;
        int width, height;
    } kCases[] = {{"a lost surface", kSurfaceWidth, kSurfaceHeight},
                  {"a new surface size", kSurfaceWidth * 2, kSurfaceHeight * 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        startTurn(false);
        frames(5);
        makeContext(c.width, c.height);
        double intoPages = 0;
        for (int frame = 6; frame < kTurnFrames - 1; ++frame)
            intoPages += frameIntoPages();
        EXPECT_NEAR(intoPages, kScenes * double(c.width) * c.height, 1);
        frames(1);
        ASSERT_FALSE(Director::instance().isInTransition());
        makeContext(kSurfaceWidth, kSurfaceHeight);
    }
}

// A page left undrawn or drawn only in part must never leave a pixel showing neither scene.
TEST_F(PageTurnRedraws, EveryPixelOfATurnShowsOneOfTheScenes) {
    for (bool backwards : kDirections) {
        SCOPED_TRACE(directionName(backwards));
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

// Tiles filled frames after a scene was recorded still show it as it was then.
TEST_F(PageTurnRedraws, APageShowsItsSceneAsItWasWhenFirstShown) {
    for (bool backwards : kDirections) {
        SCOPED_TRACE(directionName(backwards));
        auto outgoing = filledScene(kRed);
        Director::instance().replaceScene(outgoing);
        frames(1);
        auto incoming = filledScene(kBlue);
        startTurn(backwards, incoming);
        // Both pages show some of their scene by the third frame either way.
        frames(2);
        for (const auto& scene : {outgoing, incoming})
            static_cast<Sprite*>(scene->getChildren().front().get())->setColor({0, 255, 0, 255});
        for (int frame = 3; frame < kTurnFrames; ++frame) {
            const Image shot = screen();
            int green = 0;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x)
                    green += pixelAt(shot, x, y).g > 0 ? 1 : 0;
            EXPECT_EQ(green, 0) << "frame " << frame;
            frames(1);
        }
    }
}

// A page filled only where a frame shows it, as after a lost surface in every frame, shows
// what a page filled ahead shows.
TEST_F(PageTurnRedraws, PagesFilledJustWhereTheyShowLookAsFilledAhead) {
    for (bool backwards : kDirections) {
        SCOPED_TRACE(directionName(backwards));
        std::vector<Image> ahead, justInTime;
        for (bool lossEveryFrame : {false, true}) {
            Director::instance().replaceScene(patchworkScene(0));
            frames(1);
            startTurn(backwards, patchworkScene(200));
            for (int frame = 1; frame < kTurnFrames; ++frame) {
                if (lossEveryFrame) makeContext(kSurfaceWidth, kSurfaceHeight);
                (lossEveryFrame ? justInTime : ahead).push_back(screen());
                frames(1);
            }
        }
        for (size_t frame = 0; frame < ahead.size(); ++frame)
            EXPECT_EQ(ahead[frame].rgba, justInTime[frame].rgba) << "frame " << frame + 1;
    }
}

}  // namespace
