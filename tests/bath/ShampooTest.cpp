// The shampoo: a drag of the bottle onto the hair arms a pour, the next touch over the hair
// pours; the third pour hands over to the hand, whose moves build up foam.
#include <gtest/gtest.h>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

// Plays the shampoo through real touches and checks the scene after each stage. The fixture
// presses the shampoo button and waits for the bottle to arrive, so every test starts in
// WaitsForDrag with the pour count at 1. A drag makes the bottle follow, and a touch over the hair
// then arms it going down and pours coming up. After the third pour the bottle leaves and the hand
// takes over, raising the opacity of the foam patches it moves across.
constexpr int kEntryFrames = 36;  // the bottle's entry move of 0.5 s, and a little more
constexpr engine::Vec2 kBottleGone{10000, 10000};
constexpr engine::Vec2 kHandStart{604, 675};

class Shampoo : public BathTest {
  protected:
    void SetUp() override {
        BathTest::SetUp();
        press(BathTool::Shampoo);
        // Lets the entry move finish, so that it cannot shift the bottle positions the tests
        // compare.
        frames(kEntryFrames);
    }
};

TEST_P(Shampoo, ADragOntoTheHairArmsAndTheNextTouchOverTheHairPours) {
    drag(kBare, {kOverHair});
    EXPECT_EQ(bath().Shampoo_State, ShampooState::Follows)
        << "the release after the drag does not pour";
    EXPECT_EQ(bath().Pour_Count, 1);
    // One touch does both steps: going down turns Follows into PourArmed, coming up pours and
    // returns to WaitsForDrag, taking the count from 1 to 2.
    touch(kOverHair);
    EXPECT_EQ(bath().Shampoo_State, ShampooState::WaitsForDrag);
    EXPECT_EQ(bath().Pour_Count, 2);
    EXPECT_EQ(timesPlayed("BtnpressSound.mp3"), 2) << "the button and the pour";
}

TEST_P(Shampoo, ATouchThatBeginsOnAButtonMovesNoTool) {
    const engine::Vec2 bottleBefore = bath().bottle->getPosition();
    drag(buttonPoint(BathTool::Cream2), {kOverHair});  // ends away from the button: no cream
    EXPECT_EQ(bath().bottle->getPosition(), bottleBefore);
    EXPECT_EQ(bath().Shampoo_State, ShampooState::WaitsForDrag);
    EXPECT_EQ(bath().brush->getPosition(), (engine::Vec2{100000, 100000})) << "still parked";
}

TEST_P(Shampoo, ATouchOnTheValveCancelsThePour) {
    drag(kBare, {kOverHair});
    // The valve puts the bottle in Unused, where a touch over the hair neither arms nor pours, so
    // the count stays at 1.
    touch(kValve);
    EXPECT_EQ(bath().Shampoo_State, ShampooState::Unused);
    touch(kOverHair);
    EXPECT_EQ(bath().Pour_Count, 1);
}

TEST_P(Shampoo, APlainPourLeavesTheBottleUprightWhereItWas) {
    drag(kBare, {kOverHair});
    touch(kOverHair);
    frames(30);
    EXPECT_NE(bath().bottle->getRotation(), 0) << "tilting";
    frames(60);
    EXPECT_EQ(bath().bottle->getRotation(), 0);
    EXPECT_EQ(bath().bottle->getPosition(), kOverHair);
}

TEST_P(Shampoo, TheThirdPourHandsOverToTheHandAndTheBottleLeavesOverThreeSeconds) {
    // Each pour needs its own drag, because pouring drops the bottle back to WaitsForDrag. The
    // count runs 1, 2, 3 and then returns to 1.
    for (int pour = 1; pour <= 3; ++pour) {
        drag(kBare, {kOverHair});
        touch(kOverHair);
    }
    BathScene& scene = bath();
    EXPECT_EQ(scene.Shampoo_State, ShampooState::Unused);
    EXPECT_TRUE(scene.Hand_Active);
    EXPECT_EQ(scene.Pour_Count, 1);
    EXPECT_TRUE(scene.Blow_Pending);
    EXPECT_EQ(scene.hand->getPosition(), kHandStart);
    // The exit ends about 3.61 s after the last pour: this stops at 2.11 s, still under way, and
    // the two seconds below reach 4.11 s, past the end.
    seconds(0.61f + 1.5f);  // the tilt, then half the way out
    const engine::Vec2 halfway = scene.bottle->getPosition();
    EXPECT_GT(halfway.x, kOverHair.x);
    EXPECT_LT(halfway.x, kBottleGone.x);
    seconds(2);
    EXPECT_EQ(scene.bottle->getPosition(), kBottleGone);
    drag(kBare, {kOverHair});
    EXPECT_NE(scene.bottle->getPosition(), kOverHair) << "follows again only after the button";
}

TEST_P(Shampoo, TheHandBuildsFoamAndBlowsOnTheFirstTouchOfTheCharacter) {
    shampooToTheHand();
    audio.clear();
    BathScene& scene = bath();
    std::vector<uint8_t> before;
    for (auto& patch : scene.foamPatches)
        before.push_back(patch->getOpacity());
    // Two moves to the same point, so a patch under the hand gains exactly 2 and one elsewhere
    // gains 0.
    drag(kOverHair, {kOverHair, kOverHair});
    int grown = 0;
    for (size_t i = 0; i < scene.foamPatches.size(); ++i) {
        const int gain = scene.foamPatches[i]->getOpacity() - before[i];
        EXPECT_TRUE(gain == 0 || gain == 2) << i << ": one step a move";
        grown += gain > 0;
    }
    EXPECT_GT(grown, 0);
    EXPECT_FALSE(scene.Blow_Pending);
    EXPECT_EQ(timesPlayed("Blow_cat.mp3"), 1) << "once, however many moves";
}

INSTANTIATE_TEST_SUITE_P(Characters, Shampoo, ::testing::Values(kGirl, kMan), characterName);

}  // namespace
