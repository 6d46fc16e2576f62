// Entering a dress-up room: what it asks of the host, the hat category active, the hairstyle
// and background a visit from the salon brings back.
#include <gtest/gtest.h>

#include "DressUpFixture.h"
#include "app/GameState.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"

namespace {

using namespace dressup_testing;

// The tests enter a dress-up room through the fixture's enter() or room() and then read the
// scene's members directly. Those about a visit from the salon first write the global state such a
// visit leaves behind, and Level_Maintain decides whether the saved hairstyle counts. These
// globals must be set before enter(), since the checks look at the pictures the room shows
// straight after it. DressUpTest takes its character from the test parameter, while
// BackgroundFromTheSalon carries a character and the picture expected for it.
TEST_P(DressUpTest, ReportsItsScreenAndRegistersForTheHostsMessage) {
    enter(GetParam());
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"mainScreenFalse",
                                                   std::string("sendScreen ") + screenName()}));
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
}

TEST_P(DressUpTest, OpensOnTheHatCategoryWithItsButtonHoppingAndTheDownArrowShown) {
    DressUpScene& scene = room();
    EXPECT_TRUE(scene.Category_Flag[size_t(DressUpCategory::Hat)]);
    EXPECT_EQ(scene.Category_Page[size_t(DressUpCategory::Hat)], 1);
    EXPECT_GT(scene.categoryButtons[size_t(DressUpCategory::Hat)]->numberOfRunningActions(), 0);
    EXPECT_EQ(at(*scene.downArrow), kDownArrow);
    // An arrow is hidden by its place: the one not on offer is parked at kFarAway.
    EXPECT_EQ(at(*scene.upArrow), kFarAway);
    EXPECT_EQ(scene.background->imageName(), "dress-Bg1.png");
    frames(60);
    EXPECT_GT(at(*scene.categoryButtons[size_t(DressUpCategory::Hat)]).y, kHatButton.y)
        << "in the air half-way through the hop";
}

TEST_P(DressUpTest, AHairstyleSavedByTheSalonShowsInTheRoom) {
    // Style 1 with colour 4 gives the two picture names below; the colour supplies the digit in
    // both.
    Character_HairStyle[5] = 1;
    Character_HairColor[5] = 4;
    Character_HairRotate[5] = 30;
    // Unequal scales, so that swapped axes would fail the checks.
    Character_HairScaleX[5] = 0.5f;
    Character_HairScaleY[5] = 0.7f;
    Level_Maintain = true;
    enter(GetParam());
    const StrandSet& strands = room().strands;
    const engine::Sprite& strand = *strands.Hair_Sprite[5];
    EXPECT_EQ(strand.imageName(), "Character_CurlyHair4_ipad.png");
    EXPECT_EQ(strand.getRotation(), 30);
    EXPECT_EQ(strand.getScaleX(), 0.5f);
    EXPECT_EQ(strand.getScaleY(), 0.7f);
    EXPECT_EQ(strands.ShortHair_Sprite[5]->imageName(), "Short_Hair4_ipad.png");
    // The short hair takes the strand's colour but not its 30 degree turn.
    EXPECT_EQ(strands.ShortHair_Sprite[5]->getRotation(), 0);
}

TEST_P(DressUpTest, WithoutASavedHairstyleTheHeadIsNatural) {
    // The style stays in the array, so the natural picture below comes from Level_Maintain being
    // false, not from an empty save.
    Character_HairStyle[5] = 1;
    Level_Maintain = false;
    enter(GetParam());
    EXPECT_EQ(room().strands.Hair_Sprite[5]->imageName(), "Character_Hair2_ipad.png");
}

struct BackgroundCase {
    const char* name;
    Character character;
    const char* shown;
};

class BackgroundFromTheSalon : public DressUpBase,
                               public ::testing::WithParamInterface<BackgroundCase> {
  protected:
    const Character& who() const override { return GetParam().character; }
};

TEST_P(BackgroundFromTheSalon, ShowsTheLastChosenBackgroundOnlyForTheGirl) {
    // The same saved 5 serves both cases: the girl gets background_5.png, the man keeps the
    // picture a room opens with.
    cat_dressup_background = 5;
    Level_Maintain = true;
    enter(GetParam().character);
    EXPECT_EQ(room().background->imageName(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Characters, BackgroundFromTheSalon,
                         ::testing::Values(BackgroundCase{"Girl", kGirl, "background_5.png"},
                                           BackgroundCase{"Man", kMan, "dress-Bg1.png"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
