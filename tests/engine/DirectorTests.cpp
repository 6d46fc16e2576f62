// The director: scene replacement timing and safety, design-space conversion, animation.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Menu.h"

using engine::Director;
using engine::TouchPhase;

namespace {

// Replaces its own scene from inside its touch handler, then keeps using its members, which
// must still be alive.
class SelfReplacingLayer : public engine::Layer {
  public:
    // The flag belongs to the test and must outlive the layer, as the destructor writes through
    // it.
    explicit SelfReplacingLayer(bool* destroyed) : destroyed_(destroyed) { setTouchEnabled(true); }
    ~SelfReplacingLayer() override { *destroyed_ = true; }
    void touchesEnded(const engine::TouchSet&) override {
        auto scene = engine::Scene::create();
        scene->addChild(std::make_shared<engine::Layer>());
        Director::instance().replaceScene(scene);
        handled_ = 42;  // on freed memory this is what ASan reports
        // Reads the flag through a member, so the line depends on the layer being alive as well as
        // reporting it.
        stillHereAfterReplace = *destroyed_ == false;
    }
    bool stillHereAfterReplace = false;

  private:
    bool* destroyed_;
    int handled_ = 0;
};

using DirectorTest = testing_support::EngineTest;

}  // namespace

// The test keeps only a raw pointer once the inner block ends, so the scene is what holds the
// layer. The replacement asked for in the touch handler must wait for the next frame: until then
// the old scene is still the running one, and after it the layer's destructor has run.
TEST_F(DirectorTest, SceneReplacedFromItsHandlerIsReleasedAtTheNextFrame) {
    bool destroyed = false;
    engine::Layer* raw = nullptr;
    {
        auto layer = std::make_shared<SelfReplacingLayer>(&destroyed);
        raw = layer.get();
        runLayer(layer);
    }
    engine::Scene* before = Director::instance().getRunningScene();
    Director::instance().handleTouch(TouchPhase::Began, 0, 10, 10);
    Director::instance().handleTouch(TouchPhase::Ended, 0, 10, 10);
    // Reading through `raw` is valid only before the next frame, which destroys the layer.
    EXPECT_TRUE(static_cast<SelfReplacingLayer*>(raw)->stillHereAfterReplace);
    EXPECT_EQ(Director::instance().getRunningScene(), before);
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_NE(Director::instance().getRunningScene(), before);
}

// One replacement calls the observer twice: with false as soon as it is asked for, then with true,
// and the new scene, once a frame has run.
TEST_F(DirectorTest, SceneObserverSeesRequestThenReady) {
    std::vector<std::pair<engine::Scene*, bool>> seen;
    Director::instance().setSceneObserver(
        [&](engine::Scene* s, bool ready) { seen.emplace_back(s, ready); });
    auto scene = engine::Scene::create();
    Director::instance().replaceScene(scene);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].second);
    frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, scene.get());
    EXPECT_TRUE(seen[1].second);
    // The director outlives this test and the observer holds a reference to the local `seen`, so
    // it is taken off before `seen` goes.
    Director::instance().setSceneObserver({});
}

// Surface pixels count down from the top and design points up from the bottom, so y is flipped as
// well as scaled. On the 2048 x 600 surface, pixel (1024, 150) gives x = 1024 / 2 = 512 and y =
// 768 - 150 * 768 / 600 = 576.
TEST_F(DirectorTest, SurfacePixelsMapOntoDesignSpaceWithExactFit) {
    Director& director = Director::instance();
    struct Case {
        float px, py;
        engine::Vec2 design;
    };
    // A 2048 x 600 surface: each axis is stretched on its own.
    director.setSurfaceSize(2048, 600);
    for (Case c : {Case{0, 0, {0, 768}}, Case{2048, 600, {1024, 0}}, Case{1024, 150, {512, 576}}}) {
        engine::Vec2 p = director.convertToGL({c.px, c.py});
        EXPECT_FLOAT_EQ(p.x, c.design.x);
        EXPECT_FLOAT_EQ(p.y, c.design.y);
    }
    // The design size stays as it was, whatever the surface measures.
    EXPECT_EQ(director.getWinSize().width, 1024);
    EXPECT_EQ(director.getWinSize().height, 768);
    // The director is shared, so the surface size is put back for whatever runs next in this
    // process.
    director.setSurfaceSize(1024, 768);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    runLayer(std::make_shared<engine::Layer>());
    int fired = 0;
    Director::instance().getRunningScene()->scheduleUpdate([&](float) { ++fired; });
    Director::instance().stopAnimation();
    frames(5);
    EXPECT_EQ(fired, 0);
    Director::instance().startAnimation();
    // Exactly two calls after the restart: the five frames that passed while stopped are not made
    // up for.
    frames(2);
    EXPECT_EQ(fired, 2);
}
