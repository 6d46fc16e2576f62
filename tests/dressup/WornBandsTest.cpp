// The hat category's worn bands: the toolbar and sound on every touch, adding, removing, picking,
// dragging, turning and deleting.
#include <gtest/gtest.h>

#include "DressUpFixture.h"

namespace {

using namespace dressup_testing;
using Kind = engine::AudioEvent::Kind;

// Puts bands on with the hat icons, then picks, drags, turns and deletes them, looking each one up
// with band(tag). Tags start at 1000 and go up by one with every band added. Select_Tag names the
// band that delete and the turn buttons act on and stays after the finger lifts, whereas Drag_Tag
// is back to 0 by then; 0 means no band in both. A removed band remains as a node parked at
// kBandGone, so the tests check its position and not for null.
TEST_P(DressUpTest, EveryTouchWhileTheHatCategoryIsActiveShowsTheToolbarAndPlaysTheSound) {
    DressUpScene& scene = room();
    EXPECT_EQ(at(*scene.deleteButton), kFarAway) << "hidden until the first touch";
    for (int i = 0; i < 3; ++i) {
        // Emptied before each touch, so that index 0 is the first event of this touch and the list
        // of effects holds its sound alone.
        audio.clear();
        touch(kBare);
        // The stop and the play make at least two events; asserting it also keeps audio[0] within
        // range.
        ASSERT_GE(audio.size(), 2u);
        EXPECT_EQ(audio[0].kind, Kind::StopAllEffects);
        EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"DressUpBtn.mp3"}));
    }
    EXPECT_EQ(at(*scene.toolbarPanel), (engine::Vec2{575, 710}));
    EXPECT_EQ(at(*scene.deleteButton), kDelete);
    EXPECT_EQ(at(*scene.turnLeftButton), kTurnLeft);
    EXPECT_EQ(at(*scene.turnRightButton), kTurnRight);
    // A touch on a bare spot brings up the toolbar but adds no band.
    EXPECT_EQ(scene.Hat_Count, 0);
}

TEST_P(DressUpTest, ThreeTouchesOnOneBandIconMakeThreeBandsEachOverTheLast) {
    for (int i = 0; i < 3; ++i)
        touch(kHatIcon3);
    DressUpScene& scene = room();
    EXPECT_EQ(scene.Hat_Count, 3);
    const auto& children = scene.getChildren();
    // The order among the layer's children stands for which band lies on top, so each index must
    // be greater than the one before.
    size_t lastIndex = 0;
    for (int32_t tag = 1000; tag < 1003; ++tag) {
        engine::Node* worn = band(tag);
        ASSERT_NE(worn, nullptr) << tag;
        EXPECT_EQ(at(*worn), GetParam().bandPoint);
        const size_t index =
            size_t(std::find_if(children.begin(), children.end(),
                                [worn](const auto& c) { return c.get() == worn; }) -
                   children.begin());
        EXPECT_GT(index, lastIndex);
        lastIndex = index;
    }
    EXPECT_EQ(band(1003), nullptr);
}

TEST_P(DressUpTest, IconZeroRemovesEveryBandAndTheNextBandContinuesTheCount) {
    touch(kHatIcon3);
    touch(kHatIcon3);
    touch(GetParam().bandPoint);
    // Makes sure something is selected, or the zeros expected after icon 0 would prove nothing.
    ASSERT_EQ(room().Select_Tag, 1001);
    touch(kHatIcon0);
    EXPECT_EQ(at(*band(1000)), kBandGone);
    EXPECT_EQ(at(*band(1001)), kBandGone);
    EXPECT_EQ(room().Select_Tag, 0);
    EXPECT_EQ(room().Drag_Tag, 0);
    touch(kHatIcon3);
    // The tags of removed bands are not used again: after 1000 and 1001 comes 1002.
    ASSERT_NE(band(1002), nullptr);
    EXPECT_EQ(at(*band(1002)), GetParam().bandPoint);
}

TEST_P(DressUpTest, IconZeroWithNoBandsChangesNothingButTheSoundAndToolbar) {
    touch(kHatIcon0);
    EXPECT_EQ(room().Hat_Count, 0);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"DressUpBtn.mp3"}));
    EXPECT_EQ(at(*room().deleteButton), kDelete);
}

TEST_P(DressUpTest, ATouchPicksTheNewestOfTwoOverlappingBands) {
    touch(kHatIcon3);
    touch(kHatIcon3);
    touch(GetParam().bandPoint);
    EXPECT_EQ(room().Select_Tag, 1001);
}

TEST_P(DressUpTest, ADraggedBandsCentreFollowsTheFingerFromTheFirstMove) {
    touch(kHatIcon3);
    // The finger lands (20, 10) off the centre. After the move the centre is at (300, 250) itself
    // and not at (280, 240), so the offset of the grab is not kept.
    const engine::Vec2 grab = GetParam().bandPoint + engine::Vec2{20, 10};
    down(grab.x, grab.y);
    move(300, 250);
    EXPECT_EQ(at(*band(1000)), (engine::Vec2{300, 250}));
    up(300, 250);
    EXPECT_EQ(room().Drag_Tag, 0);
    EXPECT_EQ(room().Select_Tag, 1000) << "the selection stays";
}

TEST_P(DressUpTest, ATurnHeldForOneSecondTurnsTheSelectedBandAbout300Degrees) {
    touch(kHatIcon3);
    touch(GetParam().bandPoint);
    down(kTurnLeft.x, kTurnLeft.y);
    // Sixty frames make one second, so 300 degrees is 5 a frame, and the tolerance of 5 allows for
    // one frame more or less.
    frames(60);
    up(kTurnLeft.x, kTurnLeft.y);
    const float turned = band(1000)->getRotation();
    EXPECT_NEAR(turned, 300, 5) << "clockwise";
    frames(10);
    EXPECT_EQ(band(1000)->getRotation(), turned) << "the end of the touch stops it";

    down(kTurnRight.x, kTurnRight.y);
    frames(60);
    up(kTurnRight.x, kTurnRight.y);
    // Measured from the angle reached before, so an error in the first turn does not count twice.
    EXPECT_NEAR(band(1000)->getRotation(), turned - 300, 5) << "anticlockwise";
}

TEST_P(DressUpTest, DeleteAndTurnWithNothingSelectedChangeNoBand) {
    // Adding a band does not select it; only a touch on the band does, and this test makes none.
    touch(kHatIcon3);
    down(kTurnLeft.x, kTurnLeft.y);
    frames(30);
    up(kTurnLeft.x, kTurnLeft.y);
    touch(kDelete);
    EXPECT_EQ(band(1000)->getRotation(), 0);
    EXPECT_EQ(at(*band(1000)), GetParam().bandPoint);
}

TEST_P(DressUpTest, DeleteHidesTheSelectedBandOnceAndItDoesNotFollowTheFingerBack) {
    touch(kHatIcon3);
    touch(kHatIcon3);
    touch(GetParam().bandPoint);
    // The newest band dragged under the delete button and let go there.
    down(GetParam().bandPoint.x, GetParam().bandPoint.y);
    move(kDelete.x, kDelete.y);
    up(kDelete.x, kDelete.y);
    // Touching delete picks that band again and deletes it; the finger then moves on.
    down(kDelete.x, kDelete.y);
    // If the drag outlived the delete, this move would bring band 1001 back to (300, 300).
    move(300, 300);
    up(300, 300);
    EXPECT_EQ(at(*band(1001)), kBandGone);
    EXPECT_EQ(room().Select_Tag, 0);
    touch(kDelete);
    EXPECT_EQ(at(*band(1000)), GetParam().bandPoint) << "nothing selected: nothing deleted";
}

}  // namespace
