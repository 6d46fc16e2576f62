// The towel's count of moves over the character and its completion on the hair; the tissue's
// wipe steps on the nose drop.
#include <gtest/gtest.h>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

constexpr int kEntryFrames = 36;  // a tool's entry move of 0.5 s, and a little more

TEST_P(BathTest, TheTowelCountSurvivesAnotherToolAndCompletesOnTheHair) {
    press(BathTool::Towel);
    frames(kEntryFrames);
    touchMoves(kOverCharacter, 150);
    press(BathTool::Tissue);
    press(BathTool::Towel);
    frames(kEntryFrames);
    EXPECT_EQ(bath().Towel_Count, 150);
    touchMoves(kOverCharacter, 51);
    EXPECT_EQ(bath().Towel_Count, 201);
    audio.clear();
    touchMoves(kOverHair, 1);
    BathScene& scene = bath();
    EXPECT_FALSE(scene.Towel_Active);
    EXPECT_EQ(scene.Towel_Count, 0);
    EXPECT_EQ(timesPlayed("Happy_cat.mp3"), 1);
    EXPECT_FALSE(scene.Happy_Pending);
}

TEST_P(BathTest, TheTowelOnTheHairWithTwoHundredMovesOnlyCounts) {
    press(BathTool::Towel);
    frames(kEntryFrames);
    touchMoves(kOverCharacter, 200);
    touchMoves(kOverHair, 1);
    EXPECT_TRUE(bath().Towel_Active);
    EXPECT_EQ(bath().Towel_Count, 201) << "the hair lies over the character";
}

TEST_P(BathTest, TheTissueWipesTheNoseDropInStepsAndThenIsDone) {
    press(BathTool::Tissue);
    frames(62);  // the drop grows, then settles
    BathScene& scene = bath();
    ASSERT_EQ(scene.noseDrop->getScaleX(), 0.5f);
    ASSERT_EQ(scene.noseDrop->getPosition(), kNoseDropSettled);
    touchMoves(kNoseDropSettled, 1);
    EXPECT_EQ(scene.noseDrop->getScaleX(), float(0.5 * 1.0 - 0.003));
    EXPECT_EQ(scene.noseDrop->getScaleY(), scene.noseDrop->getScaleX());
    touchMoves(kNoseDropSettled, 166);
    EXPECT_LT(scene.noseDrop->getScaleX(), 0) << "167 steps";
    EXPECT_TRUE(scene.Tissue_Active);
    audio.clear();
    touchMoves(kNoseDropSettled, 1);
    EXPECT_EQ(scene.noseDrop->getScaleX(), 0);
    EXPECT_FALSE(scene.Tissue_Active);
    EXPECT_EQ(timesPlayed("Normal_cat.mp3"), 1);
}

}  // namespace
