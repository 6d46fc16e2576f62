/*
 * Resets the shared director before and after each test, and for GL tests puts the renderer on a
 * headless context that the fixture owns.
 */
#include "EngineFixture.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::Director::instance().reset();
}

void EngineTest::TearDown() {
    engine::Director::instance().reset();
    engine::TextureCache::instance().removeAllTextures();
}

std::shared_ptr<engine::Scene> EngineTest::runLayer(std::shared_ptr<engine::Layer> layer) {
    auto scene = engine::Scene::create();
    scene->addChild(std::move(layer));
    engine::Director::instance().replaceScene(scene);
    frames(1);
    return scene;
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Director::instance().mainLoop();
}

void GLTest::SetUp() {
    EngineTest::SetUp();
    gl_ = engine::HeadlessGL::create(1024, 768);
    // A failed assertion returns from SetUp here, so a null gl_ is not dereferenced below.
    ASSERT_TRUE(gl_) << "no headless GL context";
    ASSERT_TRUE(
        engine::Director::instance().initRenderer(gl_->width(), gl_->height(), gl_->framebuffer()));
}

void GLTest::TearDown() {
    // The base goes first so that the textures are removed while the context still exists; gl_ is
    // destroyed last.
    EngineTest::TearDown();
    engine::Director::instance().loseContext();
    gl_.reset();
}

engine::Image GLTest::drawAndRead() {
    engine::Director::instance().drawScene();
    return engine::Renderer::instance().readPixels(0, 0, gl_->width(), gl_->height());
}

}  // namespace testing_support
