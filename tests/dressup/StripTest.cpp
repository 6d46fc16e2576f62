// The category strip: the girl's two pages and their arrows; the man's single page, where the
// background category lifts its button and leaves the hat button where its hop was.
#include <gtest/gtest.h>

#include "DressUpFixture.h"

namespace {

using namespace dressup_testing;

// Touches the category strip at fixed points and compares where its buttons and plates stand
// afterwards. GirlStrip and ManStrip each fix their character through who(), because the two
// strips behave differently. A button or plate that is out of view still exists and is only moved
// far away, so its position tells whether it shows. Touches within a test build on one another, so
// their order matters.
constexpr engine::Vec2 kNextArrow{137, 150}, kPreviousArrow{47, 150};
// Lifted means 10 higher at the same x: 284 becomes 294.
constexpr engine::Vec2 kManBackground{82, 284}, kManBackgroundLifted{82, 294};

class GirlStrip : public DressUpBase {
  protected:
    const Character& who() const override { return kGirl; }
};

TEST_F(GirlStrip, TheNextArrowShowsTheBackgroundButtonAloneAndThePreviousArrowBringsBackTheRest) {
    DressUpScene& scene = room();
    auto button = [&scene](DressUpCategory c) { return at(*scene.categoryButtons[size_t(c)]); };
    touch(kNextArrow);
    // Alone on its page, the background button takes the place the hat button had.
    EXPECT_EQ(button(DressUpCategory::Background), kHatButton);
    // Only x is compared, and only as a lower limit, so a hidden button may lie further out than
    // kFarAway.
    EXPECT_GE(button(DressUpCategory::Hat).x, kFarAway.x);
    EXPECT_EQ(at(*scene.plates[2]), kFarAway);
    // Opacity 100 marks the arrow with no page beyond it, 255 the one that can still turn.
    EXPECT_EQ(scene.nextArrow->getOpacity(), 100);
    EXPECT_EQ(scene.previousArrow->getOpacity(), 255);
    EXPECT_TRUE(scene.Category_Flag[size_t(DressUpCategory::Hat)]) << "the category stays";
    touch(kPreviousArrow);
    EXPECT_GE(button(DressUpCategory::Background).x, kFarAway.x);
    EXPECT_EQ(button(DressUpCategory::Hat), kHatButton);
    EXPECT_EQ(at(*scene.plates[2]), (engine::Vec2{102, 230}));
    EXPECT_EQ(scene.nextArrow->getOpacity(), 255);
}

TEST_F(GirlStrip, TheDimmedArrowRepeatsThePageAndStopsTheHop) {
    // The strip opens on its first page, so this arrow is the dimmed one; laying the page out
    // again puts the hat button back at rest.
    touch(kPreviousArrow);
    EXPECT_EQ(room().categoryButtons[size_t(DressUpCategory::Hat)]->numberOfRunningActions(), 0);
    EXPECT_EQ(at(*room().categoryButtons[size_t(DressUpCategory::Hat)]), kHatButton);
}

class ManStrip : public DressUpBase {
  protected:
    const Character& who() const override { return kMan; }
    engine::Vec2 button(DressUpCategory c) { return at(*room().categoryButtons[size_t(c)]); }
};

TEST_F(ManStrip, TheBackgroundButtonIsLiftedAndNotPutBack) {
    touch(kManBackground);
    EXPECT_EQ(button(DressUpCategory::Background), kManBackgroundLifted);
    touch(kHatButton);
    EXPECT_EQ(button(DressUpCategory::Background), kManBackgroundLifted);
    touch(kGlassesButton);
    EXPECT_EQ(button(DressUpCategory::Background), kManBackgroundLifted);
    EXPECT_EQ(room().strip->getChildren().size(), 3u);
}

TEST_F(ManStrip, TheBackgroundCategoryLeavesTheHatButtonMidHopButGlassesPutItBack) {
    frames(60);
    const engine::Vec2 midHop = button(DressUpCategory::Hat);
    // Without this the later comparison could pass on a button that had not left its resting
    // place.
    ASSERT_GT(midHop.y, kHatButton.y);
    touch(kManBackground);
    // Thirty more frames would carry a live hop onwards, so an unchanged position shows that the
    // hop has stopped.
    frames(30);
    EXPECT_EQ(button(DressUpCategory::Hat), midHop);
    touch(kGlassesButton);
    EXPECT_EQ(button(DressUpCategory::Hat), kHatButton);
}

}  // namespace
