// The tree check finds each way a tree can be broken, and passes a sound one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "monkey/TreeCheck.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Overrides the class name with the one name the test's predicate accepts, so a plain
// engine::Layer can serve as the unknown class.
class KnownLayer : public engine::Layer {
  public:
    const char* className() const override { return "KnownLayer"; }
};

// One row of the table. The name also becomes the suffix of the test's name, so it must be unique
// and made of letters and digits.
struct Breakage {
    const char* name;
    // Breaks the scene (whose first child is a KnownLayer); what it keeps alive goes in `kept`.
    std::function<void(engine::Scene&, std::shared_ptr<engine::Node>& kept)> breakIt;
    const char* kind;  // the problem's kind, or "" for a sound tree
};

// EngineTest already brings the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class TreeCheck : public testing_support::EngineTest,
                  public ::testing::WithParamInterface<Breakage> {};

TEST_P(TreeCheck, ReportsWhatIsBroken) {
    auto scene = engine::Scene::create();
    auto layer = engine::Node::make<KnownLayer>();
    scene->addChild(layer);
    // A plain node two levels below the scene. leaf() finds it by position, so it must stay the
    // layer's first child.
    layer->addChild(engine::Node::make());
    std::shared_ptr<engine::Node> kept;
    // The tree is broken before the scene runs, so the frame below already runs with the damage in
    // place.
    GetParam().breakIt(*scene, kept);
    engine::Director::instance().runWithScene(scene);
    frames(1);

    std::optional<std::string> problem =
        monkey::treeProblem([](const std::string& c) { return c == "KnownLayer"; });
    // An empty kind marks a row where no problem may be found. The message dereferences the
    // optional only if the expectation fails, which is when it holds a value.
    if (*GetParam().kind == '\0') {
        EXPECT_FALSE(problem) << *problem;
    } else {
        ASSERT_TRUE(problem);
        // Only the kind is compared, so the details may change freely: in the monkey run test
        // "planted: on character select" has the kind "planted".
        EXPECT_EQ(monkey::problemKind(*problem), GetParam().kind) << *problem;
    }
}

// Relies on the shape built in the test, scene, layer, node, and checks no bounds. Call it before
// anything removes children; the tree owns the node returned.
engine::Node& leaf(engine::Scene& scene) {
    return *scene.getChildren()[0]->getChildren()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TreeCheck,
    ::testing::Values(Breakage{"Sound", [](engine::Scene&, auto&) {}, ""},
                      Breakage{"NaNPosition",
                               [](engine::Scene& s, auto&) { leaf(s).setPosition(kNaN, 1); },
                               "not a number in the transform"},
                      Breakage{"InfiniteScale",
                               [](engine::Scene& s, auto&) {
                                   // Infinity is no NaN, yet it must be reported under the same
                                   // kind.
                                   leaf(s).setScale(std::numeric_limits<float>::infinity());
                               },
                               "not a number in the transform"},
                      Breakage{"NaNRotation",
                               [](engine::Scene& s, auto&) { leaf(s).setRotation(kNaN); },
                               "not a number in the transform"},
                      Breakage{"ActionOnANodeLeftOutOfTheTree",
                               [](engine::Scene&, std::shared_ptr<engine::Node>& kept) {
                                   // The node gets no parent, and onEnter is called by hand to
                                   // make it count as entered. The next row differs by that call
                                   // alone and expects no problem.
                                   kept = engine::Node::make();
                                   kept->onEnter();  // entered, yet in no scene
                                   kept->runAction(engine::RotateBy::create(10, 90));
                               },
                               "running action on a node outside the running scene"},
                      Breakage{"ActionOnANodeNotRunning",
                               [](engine::Scene&, std::shared_ptr<engine::Node>& kept) {
                                   kept = engine::Node::make();
                                   kept->runAction(engine::RotateBy::create(10, 90));
                               },
                               ""},
                      Breakage{"UnknownLayerClass",
                               [](engine::Scene& s, auto&) {
                                   // Takes the KnownLayer and its leaf out first, so that the
                                   // plain layer is the scene's only child and the only class name
                                   // to object to.
                                   s.removeAllChildren();
                                   s.addChild(engine::Node::make<engine::Layer>());
                               },
                               "unknown layer class"}),
    [](const ::testing::TestParamInfo<Breakage>& row) { return std::string(row.param.name); });

}  // namespace
