// A picture drawn by what it covers looks as it does drawn whole: its parts alone when mostly
// transparent (placed, scaled, turned or flipped), without blending when opaque, nothing at
// all when it would blend nothing; a render target's sprite draws only what its draws touched.
#include <gtest/gtest.h>

#include "MeasuredPictures.h"
#include "OffscreenFixture.h"
#include "PictureCoverage.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/RenderTarget.h"

using namespace engine;
using namespace offscreen_test;
using measured_pictures::measured;
using measured_pictures::stripes;

namespace {

constexpr int kWide = 1024, kHigh = 768;  // one pixel a point

// Soft round blobs of changing colour on a transparent picture, far apart.
Image blobs(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
    const Vec2 centres[] = {{20, 18}, {width - 25.0f, 30}, {width / 2.0f, height - 20.0f}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (Vec2 c : centres) {
                const float d = (Vec2{float(x), float(y)} - c).length();
                if (d >= 12) continue;
                uint8_t* p = &image.rgba[(size_t(y) * width + x) * 4];
                p[0] = uint8_t(x * 5);
                p[1] = uint8_t(y * 3);
                p[2] = 200;
                p[3] = uint8_t(d < 8 ? 255 : (12 - d) * 60);
            }
    return image;
}

struct Placement {
    const char* name;
    Vec2 at;
    float scale, rotation;
    bool flipX, flipY;
    BlendFunc blend;
};

class CoveredDraw : public OffscreenFixture, public ::testing::WithParamInterface<Placement> {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        makeContext(kWide, kHigh);
    }
    // The screen with `picture` placed as the case says over a striped background.
    Image drawn(const std::shared_ptr<Texture>& picture, uint8_t opacity = 255) {
        auto layer = std::make_shared<Layer>();
        auto below = Sprite::createWithTexture(Texture::fromImage(stripes(64, 48, 255), "below"));
        below->setAnchorPoint({0, 0});
        below->setScale(16);
        layer->addChild(below);
        auto sprite = Sprite::createWithTexture(picture);
        const Placement& p = GetParam();
        sprite->setPosition(p.at);
        sprite->setScale(p.scale);
        sprite->setRotation(p.rotation);
        sprite->setFlipX(p.flipX);
        sprite->setFlipY(p.flipY);
        sprite->setBlendFunc(p.blend);
        sprite->setOpacity(opacity);
        layer->addChild(sprite);
        // Drawn after it with the blending a sprite has: the opaque draw must leave it on.
        auto over = Sprite::createWithTexture(Texture::fromImage(stripes(100, 60, 120), "over"));
        over->setPosition(500, 400);
        layer->addChild(over);
        runLayer(layer);
        Renderer::instance().resetDrawCalls();
        return screen();
    }
    static void expectSame(const Image& covered, const Image& whole) {
        ASSERT_EQ(covered.rgba.size(), whole.rgba.size());
        int most = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i)
            most = std::max(most, std::abs(int(covered.rgba[i]) - int(whole.rgba[i])));
        // Texture coordinates of a part are the whole quad's, rounded on their own.
        EXPECT_LE(most, 1);
    }
};

// Each case draws whole first, so that state a covered draw leaves behind cannot reach it.
TEST_P(CoveredDraw, AMostlyTransparentPictureDrawsOnlyItsPartsAndLooksTheSame) {
    const Image picture = blobs(150, 110);
    auto texture = Texture::fromImage(picture, "whole");
    const Image whole = drawn(texture);
    const double wholePixels = Renderer::instance().screenPixels();
    expectSame(drawn(measured(picture)), whole);
    EXPECT_LT(Renderer::instance().screenPixels(), wholePixels);
}

TEST_P(CoveredDraw, AnOpaquePictureLooksTheSameWithoutBlending) {
    const Image picture = stripes(150, 110, 255);
    const Image blended = drawn(Texture::fromImage(picture, "whole"));
    expectSame(drawn(measured(picture)), blended);
    // And so does the next frame, which starts with blending on.
    expectSame(screen(), blended);
}

// The same with the sprite faded out: an alpha blend draws nothing, not even a draw call; a
// premultiplied one still adds the colour.
TEST_P(CoveredDraw, AFadedOutPictureDrawsOnlyWhereItsBlendAddsColour) {
    const Image picture = blobs(150, 110);
    const Image whole = drawn(Texture::fromImage(picture, "whole"), 0);
    expectSame(drawn(measured(picture), 0), whole);
    const bool addsColour = GetParam().blend == BlendFunc::premultiplied();
    // Below and over, each a full quad of its own, and the picture's parts if they add colour.
    const double others = double(kWide) * kHigh + 100 * 60;
    EXPECT_EQ(Renderer::instance().screenPixels() > others + 1, addsColour);
    EXPECT_EQ(Renderer::instance().drawCalls(), addsColour ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CoveredDraw,
    ::testing::Values(
        Placement{"AtWholePoints", {300, 300}, 1, 0, false, false, BlendFunc::alphaBlend()},
        Placement{"ScaledBetweenPixels",
                  {411.3f, 287.6f},
                  1.37f,
                  0,
                  false,
                  false,
                  BlendFunc::alphaBlend()},
        Placement{"Turned", {512, 384}, 2, 33, false, false, BlendFunc::alphaBlend()},
        Placement{"FlippedAcross", {600, 300}, 1.5f, 0, true, false, BlendFunc::alphaBlend()},
        Placement{"FlippedUpsideDown", {400, 500}, 1.5f, 0, false, true, BlendFunc::alphaBlend()},
        Placement{"Premultiplied", {450, 350}, 1.2f, 10, true, true, BlendFunc::premultiplied()}),
    [](const auto& test) { return std::string(test.param.name); });

class CachedPicture : public OffscreenFixture {};

TEST_F(CachedPicture, KeepsWhereItsPixelsAreOnItsPage) {
    const std::string folder = testing_support::makeTempDir("covered-draw");
    const Image picture = blobs(150, 110);
    ASSERT_TRUE(savePng(picture, folder + "blobs.png", true).ok);
    const std::string previous = FileUtils::instance().assetRoot();
    FileUtils::instance().setAssetRoot(folder);
    auto sprite = Sprite::create("blobs.png");
    FileUtils::instance().setAssetRoot(previous);
    TextureCache::instance().commitPending();
    const Texture& texture = *sprite->getTexture();
    EXPECT_TRUE(texture.isRegion());
    ASSERT_NE(texture.coverage(), nullptr);
    EXPECT_EQ(texture.coverage()->parts, measureCoverage(picture).parts);
}

class TouchedBox : public OffscreenFixture {
  protected:
    static constexpr int kWidth = 512, kHeight = 384;
    void SetUp() override {
        OffscreenFixture::SetUp();
        target = RenderTarget::create(kWidth, kHeight);
        ASSERT_TRUE(target);
        // Shown over the whole design screen, twice its size in points.
        target->setPosition(Director::kDesignSize.width / 2, Director::kDesignSize.height / 2);
        target->setScale(2);
        auto scene = filledScene(kWhite);
        scene->addChild(target);
        Director::instance().runWithScene(scene);
        frames(1);
    }
    void stamp(Vec2 at, BlendFunc blend = BlendFunc::alphaBlend()) {
        target->begin();
        auto sprite = solidSprite(10, 10, kBlue, at);
        sprite->setOpacity(200);
        sprite->setBlendFunc(blend);
        target->drawNode(*sprite);
        target->end();
    }
    // What the target's sprite covers of the screen, in design points.
    double shownPoints() {
        screen();
        Renderer::instance().resetDrawCalls();
        screen();
        const double screenScale = (1024.0 / 256) * (768.0 / 192);
        return Renderer::instance().screenPixels() * screenScale - 1024.0 * 768.0;
    }
    std::shared_ptr<RenderTarget> target;
};

TEST_F(TouchedBox, ABlankTargetDrawsNothing) {
    EXPECT_NEAR(shownPoints(), 0, 0.1);
}

TEST_F(TouchedBox, DrawsTheBoxesItsDrawsTouchedAndLooksTheSame) {
    stamp({100, 100});
    stamp({140, 120});
    stamp({143, 126});
    // Each stamp's 10 points and a pixel more on each side, shown twice the size: the first
    // alone, the second and third as one, less the 9 x 6 points they share.
    EXPECT_NEAR(shownPoints(), (3 * 12.0 * 12.0 - 9.0 * 6.0) * 2 * 2, 0.1);
    const Image boxed = screen();
    target->getTexture()->setCoverage(nullptr);
    EXPECT_EQ(boxed.rgba, screen().rgba);
}

TEST_F(TouchedBox, ADrawThatTakesNoneOfItsSourceTouchesNothing) {
    stamp({100, 100});
    // As an eraser draws: it can only take away.
    stamp({300, 200}, {gl::kZero, gl::kOneMinusSrcAlpha});
    EXPECT_NEAR(shownPoints(), (12.0 * 2) * (12.0 * 2), 0.1);
}

TEST_F(TouchedBox, PastTheMostBoxesTheOneAroundThemAllIsDrawn) {
    const size_t stamps = RenderTarget::kMostTouchedBoxes + 1;
    for (size_t i = 0; i < stamps; ++i)
        stamp({20.0f + 20 * float(i), 100});
    // From 14 to 26 + 20 * 16 across, 12 up, shown twice the size.
    EXPECT_NEAR(shownPoints(), (12.0 + 20 * (stamps - 1)) * 2 * (12.0 * 2), 0.1);
}

TEST_F(TouchedBox, AClearToAColourShowsAllOfItAndABlankClearNothing) {
    stamp({100, 100});
    target->clear(0, 0, 0, 0.5f);
    EXPECT_NEAR(shownPoints(), 1024.0 * 768.0, 0.1);
    target->clear(0, 0, 0, 0);
    EXPECT_NEAR(shownPoints(), 0, 0.1);
}

TEST_F(TouchedBox, APictureDrawnIntoItStaysOneQuadOfItsHistory) {
    auto sprite = Sprite::createWithTexture(measured(blobs(150, 110)));
    sprite->setPosition(200, 200);
    target->begin();
    target->drawNode(*sprite);
    target->end();
    EXPECT_EQ(target->loggedQuadCount(), 1u);
}

TEST_F(TouchedBox, TheBoxHoldsThroughANewContext) {
    stamp({300, 200});
    const Image before = screen();
    makeContext(kSurfaceWidth, kSurfaceHeight);
    EXPECT_EQ(screen().rgba, before.rgba);
    EXPECT_NEAR(shownPoints(), (12.0 * 2) * (12.0 * 2), 0.1);
}

}  // namespace
