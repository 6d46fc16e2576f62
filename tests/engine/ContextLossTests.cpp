// A host that loses its GL context re-creates it and initialises the renderer again; the next
// frame must look exactly as before.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/RenderTarget.h"
#include "engine/TransitionPageTurn.h"

using namespace engine;
using namespace offscreen_test;

namespace {

constexpr int kCanvasWidth = 200;
constexpr int kCanvasHeight = 120;
// The source adds nothing and the target is multiplied by one minus the source's alpha: an alpha
// of 1 leaves 0, and an alpha of 0 changes nothing.
constexpr BlendFunc kEraseBlend{gl::kZero, gl::kOneMinusSrcAlpha};

// Draws the node at once, without a scene or a frame, into whichever canvas has been begun.
void stamp(Node& node) {
    node.visit(Renderer::instance(), Affine{});
}

constexpr const char* kPictureFile = "picture.png";

// A picture file in a fresh asset folder, for the texture cache to load (and reload).
class AssetFolder {
  public:
    // The former root is read in the initialiser, before the body replaces it, and the destructor
    // puts it back. An object of this type has to live as long as textures may be reloaded from
    // its folder.
    AssetFolder() : previous_(FileUtils::instance().assetRoot()) {
        std::string folder = testing_support::makeTempDir("context-loss");
        Image picture;
        picture.width = 40;
        picture.height = 30;
        // Red wraps at 256 and green rises slowly, so neighbours differ: pixel 100 gets red 500 -
        // 256 = 244 and green 14. A picture reloaded wrongly would show.
        for (int i = 0; i < picture.width * picture.height; ++i)
            picture.rgba.insert(picture.rgba.end(), {uint8_t(i * 5), uint8_t(i / 7), 90, 255});
        EXPECT_TRUE(savePng(picture, folder + kPictureFile, true).ok);
        FileUtils::instance().setAssetRoot(folder);
    }
    ~AssetFolder() { FileUtils::instance().setAssetRoot(previous_); }

  private:
    std::string previous_;
};

// Sprites (one from a file), and a canvas with colour stamps and an alpha-erasing stamp on it.
struct PaintedScene {
    // The constructor draws the same things each time, so a second object built in another context
    // serves as the reference for a restored one. It needs a current context, as it draws into the
    // canvas right away.
    std::shared_ptr<Scene> scene = Scene::create();
    std::shared_ptr<RenderTarget> canvas = RenderTarget::create(kCanvasWidth, kCanvasHeight);

    PaintedScene() {
        scene->addChild(solidSprite(1024, 768, Rgba{40, 60, 80, 255}, {512, 384}));
        auto tilted = solidSprite(200, 100, Rgba{200, 180, 20, 255}, {300, 500});
        tilted->setRotation(30);
        scene->addChild(tilted);
        auto fromFile = Sprite::create(kPictureFile);
        fromFile->setPosition(150, 150);
        fromFile->setScale(3);
        scene->addChild(fromFile);

        canvas->beginWithClear(0.2f, 0.8f, 0.4f, 1);
        auto dab = solidSprite(30, 30, Rgba{250, 20, 120, 200}, {50, 60});
        // One node is moved and stamped three times, so restoring the canvas depends on where it
        // stood at each stamp and not on where it is now. The steps of 30 match its width, so the
        // stamps meet without overlapping.
        for (float x : {50.0f, 80.0f, 110.0f}) {
            dab->setPosition(x, 60);
            stamp(*dab);
        }
        auto eraser = solidSprite(40, 40, kWhite, {150, 60});
        eraser->setBlendFunc(kEraseBlend);
        // With only alpha writable, the eraser leaves the colours below it alone. The renderer is
        // shared, so the full mask has to be set again before anything else is drawn.
        Renderer::instance().setColorMask(ColorMask::alphaOnly());
        stamp(*eraser);
        Renderer::instance().setColorMask(ColorMask::all());
        canvas->end();
        canvas->setPosition(700, 300);
        canvas->setScale(2);
        scene->addChild(canvas);
    }
};

class ContextLossTest : public OffscreenFixture {};

TEST_F(ContextLossTest, NextFrameLooksAsBeforeAfterEachNewContext) {
    AssetFolder assets;
    PaintedScene painted;
    // A path that isn't empty shows that the texture really came from the file; otherwise the test
    // would pass without any reload from disk.
    ASSERT_NE(TextureCache::instance().addImage(kPictureFile)->filePath(), "");
    Director::instance().runWithScene(painted.scene);
    frames(1);
    const Image before = screen();
    const Image canvasBefore = painted.canvas->newImage();

    // The second round loses a context that was itself restored. Both rounds are compared with the
    // first pictures, so small differences can't add up unnoticed.
    for (int round = 0; round < 2; ++round) {
        makeContext(kSurfaceWidth, kSurfaceHeight);
        EXPECT_EQ(screen().rgba, before.rgba) << "round " << round;
        EXPECT_EQ(painted.canvas->newImage().rgba, canvasBefore.rgba) << "round " << round;
    }

    // A new surface size: as a fresh render at that size would look.
    constexpr int kNewWidth = 320, kNewHeight = 200;
    makeContext(kNewWidth, kNewHeight);
    // Taken before the fresh scene replaces the restored one on the same surface.
    const Image restored = screen();
    PaintedScene fresh;
    Director::instance().replaceScene(fresh.scene);
    frames(1);
    EXPECT_EQ(restored.rgba, screen().rgba);
    EXPECT_EQ(painted.canvas->newImage().rgba, fresh.canvas->newImage().rgba);
}

TEST_F(ContextLossTest, CanvasComesBackAfterItsHistoryWasFoldedIntoAPicture) {
    auto canvas = RenderTarget::create(kCanvasWidth, kCanvasHeight);
    auto dab = solidSprite(6, 6, Rgba{30, 200, 90, 160}, {0, 0});
    canvas->beginWithClear(0, 0, 0, 0);
    // More stamps than the canvas keeps in its log, so that its history has to be folded.
    const int dabs = int(RenderTarget::kMaxLoggedQuads) + 100;
    for (int i = 0; i < dabs; ++i) {
        // Spreads the stamps over the canvas: number 250 lands at x = 250 % 200 = 50 and y = 1750
        // % 120 = 70. They overlap and are translucent, so their order shows in the result.
        dab->setPosition(float(i % kCanvasWidth), float(i * 7 % kCanvasHeight));
        stamp(*dab);
    }
    canvas->end();
    // Proves that the fold took place; without it the rest would only test the replay of a plain
    // log.
    EXPECT_LT(canvas->loggedQuadCount(), size_t(dabs));
    // More drawing on top of the folded picture.
    canvas->begin();
    auto eraser = solidSprite(50, 50, kWhite, {100, 60});
    eraser->setBlendFunc(kEraseBlend);
    Renderer::instance().setColorMask(ColorMask::alphaOnly());
    stamp(*eraser);
    Renderer::instance().setColorMask(ColorMask::all());
    canvas->end();
    const Image before = canvas->newImage();

    makeContext(kSurfaceWidth, kSurfaceHeight);
    EXPECT_EQ(canvas->newImage().rgba, before.rgba);
}

TEST_F(ContextLossTest, ClearedCanvasComesBackClearedNotAsItsOldDrawing) {
    auto canvas = RenderTarget::create(kCanvasWidth, kCanvasHeight);
    auto dab = solidSprite(20, 20, kRed, {40, 40});
    canvas->begin();
    stamp(*dab);
    canvas->end();
    // Comes after the drawing and outside begin and end, and must still count as the canvas's
    // latest state.
    canvas->clear(0, 0, 1, 1);
    makeContext(kSurfaceWidth, kSurfaceHeight);
    Image image = canvas->newImage();
    // Looks where the dab had been. Image rows run down while positions run up, so y = 40 is row
    // 120 - 1 - 40 = 79; red there would mean that the old drawing came back.
    EXPECT_EQ(pixelAt(image, 40, kCanvasHeight - 1 - 40), kBlue);
}

TEST_F(ContextLossTest, PageTurnKeepsTurningInTheNewContext) {
    Director::instance().runWithScene(filledScene(kRed));
    frames(1);
    Director::instance().replaceScene(TransitionPageTurn::create(
        TransitionPageTurn::kDefaultDuration, filledScene(kBlue), false));
    // Lets the turn get under way before the context is lost. The comparison is with the frame
    // just before, so the progress of the turn has to survive as well as the two scenes.
    frames(10);
    const Image before = screen();
    makeContext(kSurfaceWidth, kSurfaceHeight);
    EXPECT_EQ(screen().rgba, before.rgba);
}

}  // namespace
