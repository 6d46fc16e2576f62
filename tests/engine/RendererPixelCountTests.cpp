// The renderer's count of the pixels its draws cover, on screen and into other framebuffers.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using engine::Renderer;

namespace {

// The area of the whole screen, 786432 pixels, kept as a double like the renderer's counts.
constexpr double kScreen = 1024.0 * 768.0;

std::shared_ptr<engine::Texture> blank(int width, int height) {
    engine::Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 255)};
    return engine::Texture::fromImage(image, "white");
}

class PixelCount : public testing_support::GLTest {
  protected:
    std::shared_ptr<engine::Layer> layer = std::make_shared<engine::Layer>();
    // The counts of one frame of the running scene.
    void drawFrame() {
        // Resets the pixel counts as well as the draw calls. It has to come right before the draw,
        // so that anything drawn while the scene was started isn't counted.
        Renderer::instance().resetDrawCalls();
        drawAndRead();
    }
};

}  // namespace

TEST_F(PixelCount, AFullScreenSpriteCoversOneScreen) {
    auto sprite = engine::Sprite::createWithTexture(blank(64, 48));
    sprite->setAnchorPoint({0, 0});
    // 64 * 16 = 1024 and 48 * 16 = 768. With the anchor at the bottom left corner the sprite fills
    // the screen exactly.
    sprite->setScale(16);
    layer->addChild(sprite);
    runLayer(layer);
    drawFrame();
    EXPECT_DOUBLE_EQ(Renderer::instance().screenPixels(), kScreen);
    EXPECT_DOUBLE_EQ(Renderer::instance().targetPixels(), 0);
}

TEST_F(PixelCount, ASpriteHalfOffTheScreenCountsTheHalfOnIt) {
    auto sprite = engine::Sprite::createWithTexture(blank(100, 100));
    // The sprite spans x from -50 to 50, and only the 50 columns from 0 on count, over its full
    // height of 100.
    sprite->setPosition(0, 200);  // its centre on the left edge
    layer->addChild(sprite);
    runLayer(layer);
    drawFrame();
    EXPECT_DOUBLE_EQ(Renderer::instance().screenPixels(), 50 * 100);
}

TEST_F(PixelCount, DrawingIntoATargetCountsApartFromTheScreen) {
    runLayer(layer);
    auto target = engine::RenderTarget::create(200, 100);
    ASSERT_TRUE(target);
    auto sprite = engine::Sprite::createWithTexture(blank(40, 40));
    sprite->setPosition(100, 50);
    // The 40 x 40 sprite lies wholly inside the target, so all 1600 pixels count there and none
    // for the screen.
    Renderer::instance().resetDrawCalls();
    target->begin();
    target->drawNode(*sprite);
    target->end();
    EXPECT_DOUBLE_EQ(Renderer::instance().targetPixels(), 40 * 40);
    EXPECT_DOUBLE_EQ(Renderer::instance().screenPixels(), 0);
}

TEST_F(PixelCount, ASpriteWhollyOffTheScreenCostsNoDrawCall) {
    auto shown = engine::Sprite::createWithTexture(blank(10, 10));
    shown->setPosition(100, 100);
    auto parked = engine::Sprite::createWithTexture(blank(10, 10));
    parked->setPosition(100000, 100000);
    // A different blend function keeps this sprite out of the first one's batch. If it were
    // submitted at all, there would be a second draw call.
    parked->setBlendFunc(engine::BlendFunc::copy());
    layer->addChild(shown);
    layer->addChild(parked);
    runLayer(layer);
    drawFrame();
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);
    EXPECT_DOUBLE_EQ(Renderer::instance().screenPixels(), 10 * 10);
}
