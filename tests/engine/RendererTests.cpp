// Batching and pixels on a real (headless) GL context.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using engine::Renderer;

namespace {

engine::Image solid(int w, int h, engine::Color4B c) {
    engine::Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    return image;
}

class RendererTest : public testing_support::GLTest {
  protected:
    std::shared_ptr<engine::Layer> layer = std::make_shared<engine::Layer>();
};

}  // namespace

// The 250 sprites differ in position, rotation and z order but share one texture and the default
// blend function. None of those differences may break the batch, though the upper bound of 2
// leaves room for one split. The lower bound catches a counter that never moves.
TEST_F(RendererTest, SpritesSharingTextureAndBlendGoOutInOneDrawCall) {
    auto texture = engine::Texture::fromImage(solid(8, 8, {255, 0, 0, 255}), "red");
    for (int i = 0; i < 250; ++i) {
        auto sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(float(i % 25) * 40, float(i / 25) * 70);
        sprite->setRotation(float(i));
        layer->addChild(sprite, i % 3);
    }
    runLayer(layer);
    Renderer::instance().resetDrawCalls();
    drawAndRead();
    EXPECT_LE(Renderer::instance().drawCalls(), 2);
    EXPECT_GE(Renderer::instance().drawCalls(), 1);
}

TEST_F(RendererTest, ChangingTextureOrBlendStartsANewDrawCall) {
    auto red = engine::Texture::fromImage(solid(8, 8, {255, 0, 0, 255}), "red");
    auto blue = engine::Texture::fromImage(solid(8, 8, {0, 0, 255, 255}), "blue");
    auto a = engine::Sprite::createWithTexture(red);
    auto b = engine::Sprite::createWithTexture(blue);
    auto c = engine::Sprite::createWithTexture(blue);
    // Same texture as b, so only the blend function can separate the two. Red to blue is the first
    // switch and this is the second, which makes three draw calls.
    c->setBlendFunc({engine::gl::kOne, engine::gl::kOne});
    layer->addChild(a);
    layer->addChild(b);
    layer->addChild(c);
    runLayer(layer);
    Renderer::instance().resetDrawCalls();
    drawAndRead();
    EXPECT_EQ(Renderer::instance().drawCalls(), 3);
}

TEST_F(RendererTest, SpriteShowsItsTextureWhereItIsPlaced) {
    auto sprite = engine::Sprite::createWithTexture(
        engine::Texture::fromImage(solid(100, 100, {0, 255, 0, 255}), "green"));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);  // bottom left of the screen
    layer->addChild(sprite);
    runLayer(layer);
    engine::Image frame = drawAndRead();
    // Gives the four RGBA bytes of a pixel. Rows count from the top, so a point 50 up from the
    // bottom of the 768 rows is row 767 - 50 = 717.
    auto pixel = [&](int x, int yFromTop) {
        return &frame.rgba[size_t(yFromTop * frame.width + x) * 4];
    };
    EXPECT_EQ(pixel(50, 767 - 50)[1], 255);  // inside: green
    EXPECT_EQ(pixel(50, 767 - 50)[0], 0);
    // The sprite ends at 100 both ways, so 150 is outside it to the right here and above it on the
    // next line. A sprite stretched or placed wrongly would put green there.
    EXPECT_EQ(pixel(150, 767 - 50)[1], 0);  // right of it: the black clear colour
    EXPECT_EQ(pixel(50, 767 - 150)[1], 0);  // above it
}

TEST_F(RendererTest, RegionTextureShowsOnlyItsPartOfThePage) {
    engine::Image page = solid(64, 32, {255, 0, 0, 255});
    // The right half of the page is blue.
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) {
            // Only red and blue are swapped; green is already 0 and alpha 255.
            uint8_t* p = &page.rgba[size_t(y * 64 + x) * 4];
            p[0] = 0;
            p[2] = 255;
        }
    auto pageTexture = engine::Texture::fromImage(page, "page");
    // The region starts at x = 32, where the blue begins, so any red on screen comes from texture
    // coordinates reaching over its left edge.
    auto right = engine::Texture::region(pageTexture, 32, 0, 32, 32, "right");
    auto sprite = engine::Sprite::createWithTexture(right);
    EXPECT_EQ(sprite->getContentSize().width, 32);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(4);
    layer->addChild(sprite);
    runLayer(layer);
    engine::Image frame = drawAndRead();
    // At scale 4 the sprite is 128 pixels wide, and these columns are near its left edge, in the
    // middle and near its right edge. Pixel 2 has its centre at 2.5 / 4 = 0.625 texels, past the
    // first texel's centre at 0.5, so even linear filtering takes nothing from the red neighbour.
    for (int x : {2, 64, 125}) {
        const uint8_t* p = &frame.rgba[size_t((767 - 64) * frame.width + x) * 4];
        EXPECT_EQ(p[0], 0) << x;
        EXPECT_EQ(p[2], 255) << x;
    }
}

TEST_F(RendererTest, OverlayDrawsOverTheRunningSceneUntilRemoved) {
    auto sceneSprite = engine::Sprite::createWithTexture(
        engine::Texture::fromImage(solid(100, 100, {0, 255, 0, 255}), "green"));
    sceneSprite->setAnchorPoint({0, 0});
    layer->addChild(sceneSprite);
    runLayer(layer);
    auto overlay = std::make_shared<engine::Node>();
    auto cover = engine::Sprite::createWithTexture(
        engine::Texture::fromImage(solid(50, 50, {255, 0, 0, 255}), "red"));
    cover->setAnchorPoint({0, 0});
    overlay->addChild(cover);
    // The overlay is handed to the director and not added to the layer, so it has to appear
    // without being part of the running scene.
    engine::Director::instance().setOverlay(overlay);

    engine::Image frame = drawAndRead();
    // Captures the frame by reference, so after the second drawAndRead() below the same lambda
    // reads the new picture.
    auto pixel = [&](int x, int yFromTop) {
        return &frame.rgba[size_t(yFromTop * frame.width + x) * 4];
    };
    EXPECT_EQ(pixel(25, 767 - 25)[0], 255);  // the overlay over the scene
    EXPECT_EQ(pixel(75, 767 - 75)[1], 255);  // the scene beside it

    // Clearing the overlay must uncover the green that was hidden at (25, 25). It also keeps the
    // overlay from staying on the shared director after this test.
    engine::Director::instance().setOverlay(nullptr);
    frame = drawAndRead();
    EXPECT_EQ(pixel(25, 767 - 25)[0], 0);
    EXPECT_EQ(pixel(25, 767 - 25)[1], 255);
}

TEST_F(RendererTest, AGlErrorIsLoggedNamingTheCallInBuildsWithAssertions) {
#ifdef NDEBUG
    // GTEST_SKIP returns from the test, so nothing below runs in builds with NDEBUG.
    GTEST_SKIP() << "the check is compiled into builds with assertions only";
#endif
    constexpr int kNegativeWidth = -1;
    testing_support::LogCapture logs;
    Renderer& renderer = Renderer::instance();
    // A negative viewport width is an invalid value for GL.
    renderer.pushTarget(gl_->framebuffer(), kNegativeWidth, gl_->height(), {1, 1}, nullptr);
    // Popped before the assertions because ASSERT_EQ leaves the test when it fails, which would
    // keep the bad target on the shared renderer.
    renderer.popTarget();
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("GL_INVALID_VALUE"), std::string::npos) << logs.lines[0];
    EXPECT_NE(logs.lines[0].find("glViewport"), std::string::npos) << logs.lines[0];
}
