#pragma once
// A headless GL context with the director's renderer on it, and small pictures to draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/HeadlessGL.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace offscreen_test {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
               << ")";
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// x, y from the top left.
inline Rgba pixelAt(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A one-colour picture kept in memory, so that it comes back after a context loss.
inline std::shared_ptr<engine::Texture> solidTexture(int width, int height, Rgba colour) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    auto texture = engine::Texture::fromImage(image, "solid");
    texture->retainImage(image);
    return texture;
}

inline std::shared_ptr<engine::Sprite> solidSprite(int width, int height, Rgba colour,
                                                   engine::Vec2 at) {
    auto sprite = engine::Sprite::createWithTexture(solidTexture(width, height, colour));
    sprite->setPosition(at);
    return sprite;
}

// A scene covered by one colour.
inline std::shared_ptr<engine::Scene> filledScene(Rgba colour) {
    auto scene = engine::Scene::create();
    engine::Size s = engine::Director::kDesignSize;
    scene->addChild(solidSprite(int(s.width), int(s.height), colour, {s.width / 2, s.height / 2}));
    return scene;
}

// A small surface, and a new context whenever a test asks (as a host re-creating its surface).
class OffscreenFixture : public testing_support::EngineTest {
  protected:
    static constexpr int kSurfaceWidth = 256;
    static constexpr int kSurfaceHeight = 192;

    void SetUp() override {
        EngineTest::SetUp();
        makeContext(kSurfaceWidth, kSurfaceHeight);
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::Director::instance().loseContext();
        gl_.reset();
    }

    void makeContext(int width, int height) {
        gl_.reset();
        gl_ = engine::HeadlessGL::create(width, height);
        ASSERT_TRUE(gl_);
        ASSERT_TRUE(engine::Director::instance().initRenderer(width, height, gl_->framebuffer()));
    }

    // The frame as it stands, drawn without advancing time.
    engine::Image screen() {
        engine::Director::instance().drawScene();
        return engine::Renderer::instance().readPixels(0, 0, gl_->width(), gl_->height());
    }

    std::unique_ptr<engine::HeadlessGL> gl_;
};

}  // namespace offscreen_test
