// Touch delivery: menus claim touches that begin on their items; layers get the rest.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Menu.h"

using engine::Director;
using engine::TouchPhase;

namespace {

// A layer that writes what it receives into a list.
class RecordingLayer : public engine::Layer {
  public:
    // The layer must switch touches on for itself. With them off it receives nothing, and every
    // list of events below would stay empty.
    RecordingLayer() { setTouchEnabled(true); }
    void touchesBegan(const engine::TouchSet& t) override { record("began", t); }
    void touchesMoved(const engine::TouchSet& t) override { record("moved", t); }
    void touchesEnded(const engine::TouchSet& t) override { record("ended", t); }
    std::vector<std::string> events;
    engine::Vec2 lastLocation;

  private:
    void record(const char* what, const engine::TouchSet& touches) {
        events.push_back(what);
        // Only the first touch's place is kept, and each call overwrites the last one, so after a
        // gesture this is where it ended. The set must not be empty.
        lastLocation = touches.front().location;
    }
};

// Design points to the surface pixels the host hands over (a 1024 x 768 surface).
void touch(TouchPhase phase, float x, float y) {
    // Each call passes 0 as the second argument, so the phases of a gesture belong to one touch.
    // The surface counts y from the top and design points from the bottom: the item's y of 434
    // goes in as 768 - 434 = 334.
    Director::instance().handleTouch(phase, 0, x, 768 - y);
}

void tap(float x, float y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
}

// The item placed at (100, 50) from the menu, i.e. around (612, 434) on screen.
constexpr float kItemX = 612, kItemY = 434;

// Puts one menu with one item on a recording layer and runs it. A test then reads two results: how
// often the item fired, and what the layer was given. Each test gets a fresh fixture, so both
// start empty.
class MenuTouch : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = std::make_shared<RecordingLayer>();
        item = engine::MenuItemImage::create("button.png", "button_on.png",
                                             [this](engine::MenuItemImage*) { ++fired; });
        // The position counts from the menu's origin, which lies mid-screen at (512, 384). That
        // gives 512 + 100 = 612 and 384 + 50 = 434, the values of kItemX and kItemY.
        item->setPosition(100, 50);
        menu = engine::Menu::create(item);
        layer->addChild(menu);
        runLayer(layer);
    }
    // These references keep the objects alive after they leave the scene, so a test about their
    // release has to reset them itself.
    std::shared_ptr<RecordingLayer> layer;
    std::shared_ptr<engine::MenuItemImage> item;
    std::shared_ptr<engine::Menu> menu;
    int fired = 0;
};

}  // namespace

TEST_F(MenuTouch, TouchBeganOnItemNeverReachesLayerAndFiresOnEnd) {
    touch(TouchPhase::Began, kItemX, kItemY);
    EXPECT_TRUE(item->isSelected());
    // One point sideways is still on the item, so the release counts as a press.
    touch(TouchPhase::Moved, kItemX + 1, kItemY);
    touch(TouchPhase::Ended, kItemX + 1, kItemY);
    EXPECT_TRUE(layer->events.empty());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTouch, TouchEndingAwayFromItemDoesNotFireAndStaysWithMenu) {
    touch(TouchPhase::Began, kItemX, kItemY);
    touch(TouchPhase::Moved, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTouch, TouchBeganElsewhereGoesToLayerEvenIfItEndsOnItem) {
    touch(TouchPhase::Began, 10, 10);
    // The touch crosses onto the item only after the layer has received its beginning. Where a
    // touch begins settles who gets the rest of it.
    touch(TouchPhase::Moved, kItemX, kItemY);
    touch(TouchPhase::Ended, kItemX, kItemY);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(layer->lastLocation.x, kItemX, 1e-3);
    // The y flipped in touch() has to come back as the design value, 434 and not 334. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(layer->lastLocation.y, kItemY, 1e-3);
}

struct NotClaimingCase {
    const char* name;
    void (*prepare)(engine::Menu& menu, engine::MenuItemImage& item, engine::Layer& layer);
    // GoogleTest finds this by argument lookup and prints the case's name in place of the struct's
    // raw bytes.
    friend void PrintTo(const NotClaimingCase& c, std::ostream* os) { *os << c.name; }
};

class MenuNotClaiming : public MenuTouch, public ::testing::WithParamInterface<NotClaimingCase> {};

TEST_P(MenuNotClaiming, TouchOnItemGoesToLayer) {
    // The change is made once the menu is already in the running layer and before the touch
    // begins.
    GetParam().prepare(*menu, *item, *layer);
    tap(kItemX, kItemY);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "ended"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuNotClaiming,
    ::testing::Values(
        NotClaimingCase{"disabledItem", [](auto&, auto& item, auto&) { item.setEnabled(false); }},
        NotClaimingCase{"invisibleItem", [](auto&, auto& item, auto&) { item.setVisible(false); }},
        NotClaimingCase{"invisibleMenu", [](auto& menu, auto&, auto&) { menu.setVisible(false); }},
        NotClaimingCase{"disabledMenu", [](auto& menu, auto&, auto&) { menu.setEnabled(false); }},
        NotClaimingCase{"removedMenu", [](auto& menu, auto&, auto&) { menu.removeFromParent(); }},
        // The menu's own visibility is not enough: every ancestor must show.
        NotClaimingCase{"invisibleAncestor",
                        [](auto& menu, auto&, auto&) {
                            auto holder = engine::Node::make();
                            auto keep = menu.shared_from_this();
                            // The parent has to be read before the menu is removed, because the
                            // new holder goes back into that same parent.
                            engine::Node* layer = menu.getParent();
                            menu.removeFromParent();
                            holder->addChild(keep);
                            // Only the holder is hidden. The menu's own flag stays as it was, so
                            // the case turns on the ancestor alone.
                            holder->setVisible(false);
                            layer->addChild(holder);
                        }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuTouch, DisabledLayerGetsNothingAndCanBeEnabledAgain) {
    layer->setTouchEnabled(false);
    // (10, 10) is off the item, so the menu has no claim and only the layer's own switch decides.
    tap(10, 10);
    EXPECT_TRUE(layer->events.empty());
    layer->setTouchEnabled(true);
    tap(10, 10);
    EXPECT_EQ(layer->events.size(), 2u);
}

TEST_F(MenuTouch, ReleasedItemCallbackNeverRuns) {
    touch(TouchPhase::Began, kItemX, kItemY);
    menu->removeFromParent();
    menu.reset();
    // With the menu out of the layer, dropping both fixture references leaves the test holding
    // neither object when the touch ends at the item's old place.
    item.reset();
    touch(TouchPhase::Ended, kItemX, kItemY);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTouch, TouchOfAMenuRemovedMidwayStillNeverReachesLayer) {
    touch(TouchPhase::Began, kItemX, kItemY);
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    touch(TouchPhase::Moved, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    EXPECT_TRUE(layer->events.empty());
    EXPECT_EQ(fired, 0);
    // The claim lasts only as long as the touch it was made for: a new touch with the same number
    // reaches the layer again.
    tap(10, 10);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "ended"}));
}
