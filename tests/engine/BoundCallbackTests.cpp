// Callbacks that belong to one node but run elsewhere: on another node, as a timer of another
// node, as an observer, or as a menu item's callback. None runs once its owner is released,
// however the node it runs on was moved about.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"

namespace {

using engine::Layer;
using engine::Node;

constexpr float kDelaySeconds = 0.1f;
constexpr int kFramesPastTheDelay = 20;
constexpr const char* kNotice = "bound-notice";
constexpr const char* kTimerKey = "bound-timer";

// What the callback does: it reads its owner, so a call after the owner's release is a read of
// freed memory (under the sanitizer) as well as a count.
struct Owner : Layer {
    int calls = 0;
};

struct Stage {
    std::shared_ptr<Owner> owner;  // A
    std::shared_ptr<Layer> other;  // B
    std::shared_ptr<Node> runner;  // S: A's child, then B's
    std::shared_ptr<engine::MenuItemImage> item;
    std::shared_ptr<int> calls = std::make_shared<int>(0);  // outlives the owner
};

struct BoundCase {
    const char* name;
    // Registers on the runner (or elsewhere) a callback that belongs to the owner.
    std::function<void(Stage&)> arm;
    // Gives the callback its chance to run.
    std::function<void(Stage&)> fire;
};

void PrintTo(const BoundCase& c, std::ostream* out) {
    *out << c.name;
}

std::function<void()> countOn(Stage& s) {
    return [owner = s.owner.get(), calls = s.calls] {
        ++owner->calls;
        ++*calls;
    };
}

void runFrames(Stage&) {
    for (int i = 0; i < kFramesPastTheDelay; ++i)
        engine::Director::instance().mainLoop();
}

class BoundCallbackTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<BoundCase> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        stage.owner = std::make_shared<Owner>();
        stage.other = std::make_shared<Layer>();
        stage.runner = std::make_shared<Node>();
        scene = engine::Scene::create();
        scene->addChild(stage.owner);
        scene->addChild(stage.other);
        stage.owner->addChild(stage.runner);
        engine::Director::instance().replaceScene(scene);
        frames(1);
    }
    void TearDown() override {
        stage = {};
        scene.reset();
        EngineTest::TearDown();
    }

    // The runner changes parents while held, as a node handed from one layer to another.
    void moveRunnerToOther() {
        std::shared_ptr<Node> held = stage.runner;
        held->removeFromParent();
        stage.other->addChild(held);
    }

    Stage stage;
    std::shared_ptr<engine::Scene> scene;
};

TEST_P(BoundCallbackTest, RunsWhileItsOwnerLives) {
    GetParam().arm(stage);
    moveRunnerToOther();
    GetParam().fire(stage);
    EXPECT_EQ(stage.owner->calls, 1);
    EXPECT_EQ(*stage.calls, 1);
}

TEST_P(BoundCallbackTest, NeverRunsOnceItsOwnerIsReleased) {
    GetParam().arm(stage);
    moveRunnerToOther();
    std::weak_ptr<Owner> watch = stage.owner;
    stage.owner->removeFromParent();
    stage.owner.reset();
    ASSERT_TRUE(watch.expired());
    GetParam().fire(stage);  // a call would touch the released owner
    EXPECT_EQ(*stage.calls, 0);
    EXPECT_TRUE(stage.runner->getParent() == stage.other.get());
}

INSTANTIATE_TEST_SUITE_P(
    Registrations, BoundCallbackTest,
    testing::Values(BoundCase{"CallInASequenceOnAnotherNode",
                              [](Stage& s) {
                                  s.runner->runAction(engine::Sequence::create(
                                      engine::DelayTime::create(kDelaySeconds),
                                      engine::CallFunc::create(s.owner.get(), countOn(s))));
                              },
                              runFrames},
                    BoundCase{"TimerOfAnotherNode",
                              [](Stage& s) {
                                  auto count = countOn(s);
                                  engine::Scheduler::instance().schedule(
                                      s.runner.get(), kTimerKey,
                                      engine::Bound<void(float)>(s.owner.get(),
                                                                 [count](float) { count(); }),
                                      kDelaySeconds, 0, 0);
                              },
                              runFrames},
                    BoundCase{"Observer",
                              [](Stage& s) {
                                  engine::NotificationCenter::instance().addObserver(
                                      s.owner.get(), kNotice, countOn(s));
                              },
                              [](Stage&) { engine::NotificationCenter::instance().post(kNotice); }},
                    BoundCase{"MenuItemOnAnotherLayer",
                              [](Stage& s) {
                                  auto count = countOn(s);
                                  s.item = engine::MenuItemImage::create(
                                      "missing.png", "", s.owner.get(),
                                      [count](engine::MenuItemImage*) { count(); });
                                  s.runner->addChild(engine::Menu::create(s.item));
                              },
                              [](Stage& s) { s.item->activate(); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Bound, AnOwnerNoSharedPointerHoldsIsRefusedWithALogLine) {
    int calls = 0;
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    {
        Node unshared;
        engine::Bound<void()> bound(&unshared, [&] { ++calls; });
        EXPECT_FALSE(bound.isLive());
        EXPECT_FALSE(bound());
    }
    engine::setLogSink({});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
