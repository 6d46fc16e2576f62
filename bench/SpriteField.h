#pragma once
// A screen of N sprites that share one texture, each turning a little every frame through its
// own per-frame callback: the scene-graph work of a busy game screen.
#include <GLES2/gl2.h>

#include <memory>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace sprite_field {

inline constexpr int kTextureSize = 32;
inline constexpr int kColumns = 25;
inline constexpr float kSpacingX = 40, kSpacingY = 30;
inline constexpr float kTurnPerFrame = 1.5f;

inline std::shared_ptr<engine::Texture> makeTexture() {
    engine::Image image{kTextureSize, kTextureSize, {}};
    image.rgba.resize(size_t(kTextureSize) * kTextureSize * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = uint8_t(i * 7);
        image.rgba[i + 1] = 180;
        image.rgba[i + 2] = 90;
        image.rgba[i + 3] = 255;
    }
    return engine::Texture::fromImage(image, "bench");
}

// A running scene holding `count` sprites.
inline std::shared_ptr<engine::Scene> makeScene(int count,
                                                const std::shared_ptr<engine::Texture>& texture) {
    auto scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        auto sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(20 + float(i % kColumns) * kSpacingX,
                            20 + float((i / kColumns) % 25) * kSpacingY);
        engine::Sprite* raw = sprite.get();
        sprite->scheduleUpdate(
            [raw](float) { raw->setRotation(raw->getRotation() + kTurnPerFrame); });
        scene->addChild(sprite);
    }
    scene->onEnter();
    return scene;
}

// The CPU part of a frame: advance actions and timers, walk the tree and build the batches.
[[gnu::noinline]] inline void buildFrame(engine::Scene& scene) {
    engine::ActionManager::instance().update(engine::Director::kFrameInterval);
    engine::Scheduler::instance().update(engine::Director::kFrameInterval);
    scene.visit(engine::Renderer::instance(), engine::Affine{});
}

// The whole frame on the game thread: its build, the batches' draw calls and the driver's work
// behind them on this thread (the rasteriser's threads are not this thread's), until it is drawn.
[[gnu::noinline]] inline void drawFrame(engine::Scene& scene) {
    engine::Renderer& renderer = engine::Renderer::instance();
    renderer.beginFrame(engine::Director::kDesignSize);
    buildFrame(scene);
    renderer.endFrame();
    glFinish();
}

}  // namespace sprite_field
