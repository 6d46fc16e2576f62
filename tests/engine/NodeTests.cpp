// Draw order, bounding boxes and the transform rules nodes follow.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

using engine::Node;
using engine::Rect;

namespace {

// Records its name into a shared list when it draws.
class DrawRecorder : public Node {
  public:
    // The log is borrowed, not owned, and has to outlive any visit of the node. Nodes that share
    // one log leave their names in it in the order they were drawn.
    DrawRecorder(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {}
    // Touches neither the renderer nor the transform, so draw order can be tested without a
    // graphics context.
    void draw(engine::Renderer&, const engine::Affine&) override { log_->push_back(name_); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

void drawOrder(Node& root) {
    root.visit(engine::Renderer::instance(), engine::Affine{});
}

}  // namespace

TEST(NodeDrawOrder, ZThenArrivalThenReorderAsNewArrival) {
    std::vector<std::string> log;
    auto root = Node::make<DrawRecorder>("root", &log);
    auto a = Node::make<DrawRecorder>("a", &log);
    auto b = Node::make<DrawRecorder>("b", &log);
    auto c = Node::make<DrawRecorder>("c", &log);
    auto under = Node::make<DrawRecorder>("under", &log);
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    // Children with negative z are drawn before their parent and the rest after it, by z and then
    // by arrival. So under comes before root, b follows at 0, and a and c share 1 in the order
    // they were added.
    root->addChild(under, -1);
    drawOrder(*root);
    EXPECT_EQ(log, (std::vector<std::string>{"under", "root", "b", "a", "c"}));

    // Same z again: a re-ordered child counts as the newest arrival.
    log.clear();
    // The z value does not change, yet a moves behind c in the list: the call itself renews the
    // arrival.
    root->reorderChild(a.get(), 1);
    drawOrder(*root);
    EXPECT_EQ(log, (std::vector<std::string>{"under", "root", "b", "c", "a"}));
}

TEST(NodeDrawOrder, InvisibleSubtreeIsSkipped) {
    std::vector<std::string> log;
    auto root = Node::make<DrawRecorder>("root", &log);
    auto hidden = Node::make<DrawRecorder>("hidden", &log);
    // The grandchild is not hidden itself, so its absence from the log shows that the visit stops
    // at the invisible parent.
    hidden->addChild(Node::make<DrawRecorder>("grandchild", &log));
    hidden->setVisible(false);
    root->addChild(hidden);
    drawOrder(*root);
    EXPECT_EQ(log, (std::vector<std::string>{"root"}));
}

// The content is 100 x 50 and is placed at (200, 300) in each case. Only the anchor, scale and
// rotation vary.
struct BoxCase {
    const char* name;
    engine::Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class NodeBoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(NodeBoundingBox, IsTheTransformedContentInParentSpace) {
    const BoxCase& c = GetParam();
    auto node = Node::make();
    node->setContentSize({100, 50});
    node->setPosition(200, 300);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    Rect box = node->boundingBox();
    // Compared with a tolerance because the rotated cases go through sines and cosines, which are
    // not exact in floating point.
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// The anchor point is what lands on the position: for anchorCentre, 200 - 0.5 x 100 = 150 and 300
// - 0.5 x 50 = 275. In quarterTurnClockwise the corner (100, 0) goes to (0, -100) and (0, 50) goes
// to (50, 0), so the box runs from 200 to 250 across and from 200 to 300 up.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoundingBox,
    ::testing::Values(BoxCase{"anchorBottomLeft", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
                      BoxCase{"anchorCentre", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
                      BoxCase{"anchorTopRight", {1, 1}, 1, 1, 0, {100, 250, 100, 50}},
                      BoxCase{
                          "scaledAboutAnchor", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
                      BoxCase{"mirrored", {0, 0}, -1, 1, 0, {100, 300, 100, 50}},
                      // Clockwise on screen: the right edge swings down.
                      BoxCase{"quarterTurnClockwise", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
                      BoxCase{"halfTurnAboutCentre", {0.5f, 0.5f}, 1, 1, 180, {150, 275, 100, 50}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(NodeTransform, ClockwiseRotationMovesPointsAsOnScreen) {
    auto node = Node::make();
    node->setRotation(90);
    // A point to the right of the pivot ends up below it.
    engine::Vec2 p = node->nodeToParentTransform().apply({10, 0});
    // The y axis points up, so -10 is below the pivot. The opposite direction of rotation would
    // give +10.
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(NodeTransform, ChildPositionComposesWithParent) {
    auto parent = Node::make();
    auto child = Node::make();
    parent->setPosition(100, 100);
    parent->setScale(2);
    child->setPosition(10, 5);
    parent->addChild(child);
    // The parent's scale applies to the child's position before the parent's own position is
    // added: 100 + 2 x 10 = 120 and 100 + 2 x 5 = 110.
    engine::Vec2 world = child->nodeToWorldTransform().apply({0, 0});
    EXPECT_FLOAT_EQ(world.x, 120);
    EXPECT_FLOAT_EQ(world.y, 110);
    // The way back has to undo both transforms, so the child's origin returns to zero within
    // rounding.
    engine::Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}
