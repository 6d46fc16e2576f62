// What a later sprite's opaque pixels hide is not drawn: the screen looks as it does with
// everything drawn, fewer pixels are drawn where the sprite is unturned, at full alpha and
// under a blend its opaque pixels replace, and none are left out otherwise.
#include <gtest/gtest.h>

#include "MeasuredPictures.h"
#include "OffscreenFixture.h"
#include "PictureCoverage.h"
#include "engine/Layer.h"
#include "engine/RenderTarget.h"

using namespace engine;
using namespace offscreen_test;
using measured_pictures::measured;
using measured_pictures::stripes;

namespace {

constexpr int kWide = 1024, kHigh = 768;  // one pixel a point

// Opaque stripes in a transparent margin, with a translucent window in the middle.
Image framed(int width, int height) {
    Image image = stripes(width, height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool margin = x < 20 || y < 16 || x >= width - 20 || y >= height - 16;
            const bool window = std::abs(x - width / 2) < 20 && std::abs(y - height / 2) < 15;
            uint8_t* p = &image.rgba[(size_t(y) * width + x) * 4];
            if (margin) std::fill(p, p + 4, 0);
            if (window) p[3] = 100;
        }
    return image;
}

struct Placement {
    const char* name;
    Vec2 at;
    float scale, rotation;
    bool flipX, flipY;
    BlendFunc blend;
    uint8_t opacity;
    bool cuts;  // whether what lies beneath is drawn less
};

class OcclusionDraw : public OffscreenFixture, public ::testing::WithParamInterface<Placement> {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        makeContext(kWide, kHigh);
    }
    // The opaque background, the case's sprite of `picture` and a translucent sprite over it.
    Image drawn(const std::shared_ptr<Texture>& picture) {
        auto layer = std::make_shared<Layer>();
        auto below = Sprite::createWithTexture(measured(stripes(64, 48, 255)));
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
        sprite->setOpacity(p.opacity);
        layer->addChild(sprite);
        auto over = Sprite::createWithTexture(Texture::fromImage(stripes(100, 60, 120), "over"));
        over->setPosition(p.at + Vec2{30, 20});
        layer->addChild(over);
        runLayer(layer);
        Renderer::instance().resetDrawCalls();
        return screen();
    }
};

// The reference draws the same picture unmeasured: nothing is known opaque, nothing is cut.
TEST_P(OcclusionDraw, LooksAsEverythingDrawnAndCutsOnlyWhereItMay) {
    const Image picture = framed(160, 120);
    const Image whole = drawn(Texture::fromImage(picture, "whole"));
    const double wholePixels = Renderer::instance().screenPixels();
    const int wholeDraws = Renderer::instance().drawCalls();
    const Image cut = drawn(measured(picture));
    ASSERT_EQ(cut.rgba.size(), whole.rgba.size());
    int most = 0;
    for (size_t i = 0; i < whole.rgba.size(); ++i)
        most = std::max(most, std::abs(int(cut.rgba[i]) - int(whole.rgba[i])));
    // A piece's texture coordinates are the quad's, rounded on their own.
    EXPECT_LE(most, 1);
    // Measured, the picture is drawn by its parts: less than whole even where nothing is cut.
    const double partsSaving = 160.0 * 120 - 120.0 * 88;
    const double scale = GetParam().scale;
    const double saved = wholePixels - Renderer::instance().screenPixels();
    if (GetParam().cuts)
        EXPECT_GT(saved, partsSaving * scale * scale + 1000);
    else
        EXPECT_LT(saved, partsSaving * scale * scale + 1000);
    EXPECT_LE(Renderer::instance().drawCalls(), wholeDraws);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, OcclusionDraw,
    ::testing::Values(
        Placement{
            "AtWholePoints", {300, 300}, 1, 0, false, false, BlendFunc::alphaBlend(), 255, true},
        Placement{"ScaledBetweenPixels",
                  {411.3f, 287.6f},
                  1.37f,
                  0,
                  false,
                  false,
                  BlendFunc::alphaBlend(),
                  255,
                  true},
        Placement{
            "FlippedAcross", {600, 300}, 1.5f, 0, true, false, BlendFunc::alphaBlend(), 255, true},
        Placement{"FlippedUpsideDown",
                  {400, 500},
                  1.5f,
                  0,
                  false,
                  true,
                  BlendFunc::alphaBlend(),
                  255,
                  true},
        Placement{"Premultiplied",
                  {450, 350},
                  1.2f,
                  0,
                  true,
                  true,
                  BlendFunc::premultiplied(),
                  255,
                  true},
        Placement{"Turned", {512, 384}, 2, 33, false, false, BlendFunc::alphaBlend(), 255, false},
        Placement{
            "TurnedAQuarter", {512, 384}, 1, 90, false, false, BlendFunc::alphaBlend(), 255, false},
        Placement{"Faded", {300, 300}, 1, 0, false, false, BlendFunc::alphaBlend(), 254, false},
        Placement{"Added",
                  {300, 300},
                  1,
                  0,
                  false,
                  false,
                  BlendFunc{gl::kSrcAlpha, gl::kOne},
                  255,
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

class OcclusionByTarget : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        makeContext(kWide, kHigh);
    }
};

// A render target's content changes under its sprite: it is never taken for opaque, even when
// an opaque picture was drawn into it, and what lies beneath stays drawn.
TEST_F(OcclusionByTarget, ARenderTargetsSpriteCutsNothing) {
    auto target = RenderTarget::create(200, 150);
    ASSERT_TRUE(target);
    auto inside = Sprite::createWithTexture(measured(stripes(200, 150, 255)));
    inside->setAnchorPoint({0, 0});
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(*inside);
    target->end();
    auto layer = std::make_shared<Layer>();
    auto below = Sprite::createWithTexture(measured(stripes(64, 48, 255)));
    below->setAnchorPoint({0, 0});
    below->setScale(16);
    layer->addChild(below);
    target->setPosition({500, 400});
    layer->addChild(target);
    runLayer(layer);
    Renderer::instance().resetDrawCalls();
    screen();
    EXPECT_GE(Renderer::instance().screenPixels(), double(kWide) * kHigh + 200.0 * 150);
}

// Under a scissor a draw changes only what the scissor lets through, and so is a cut counted:
// the background's pieces lie outside the scissor, the sprite's opaque box covers all of it.
TEST_F(OcclusionByTarget, AScissoredCutCountsWhatTheScissorLetsThrough) {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame({float(kWide), float(kHigh)});
    renderer.resetDrawCalls();
    renderer.pushTarget(gl_->framebuffer(), kWide, kHigh, {float(kWide), float(kHigh)}, nullptr,
                        PixelRect{100, 100, 300, 200});
    renderer.addRect(measured(stripes(64, 48, 255)), BlendFunc::premultiplied(), Affine{},
                     {0, 0, float(kWide), float(kHigh)}, kOpaqueWhite);
    renderer.addRect(measured(stripes(400, 300, 255)), BlendFunc::alphaBlend(), Affine{},
                     {50, 50, 400, 300}, kOpaqueWhite);
    renderer.popTarget();
    EXPECT_NEAR(renderer.screenPixels(), 300.0 * 200, 1);
    renderer.endFrame();
}

}  // namespace
