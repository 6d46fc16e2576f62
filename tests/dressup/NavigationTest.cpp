// Leaving the room: home, the back key and the host's message lead to character select; the bath
// button drops the saved hairstyle; the salon button keeps it, and the salon brings its own here.
#include <gtest/gtest.h>

#include "DressUpFixture.h"
#include "WaysOut.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"
#include "hair/SalonScene.h"

namespace {

using namespace dressup_testing;
using WaysOut = testing_support::WaysOutOf<DressUpBase, Character>;

TEST_P(WaysOut, LeadToCharacterSelectKeepingTheSavedHairstyle) {
    expectWayToCharacterSelect(std::get<1>(GetParam()), kHome);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaysOut, testing_support::waysOutFor(kGirl, kMan),
                         testing_support::wayOutName<WaysOut::ParamType>);

TEST_P(DressUpTest, TheBathButtonDropsTheSavedHairstyleAndOpensTheBath) {
    // Set to true first, so that false at the end can only be the button's doing.
    Level_Maintain = true;
    touch(kBath);
    // The touch only asks for the new scene; a frame has to run before it is the running one.
    frames(1);
    EXPECT_EQ(runningLayer(), GetParam().bathClass);
    EXPECT_FALSE(Level_Maintain);
}

TEST_P(DressUpTest, TheSalonButtonOpensTheSalonKeepingTheSavedHairstyle) {
    Level_Maintain = true;
    // A recognisable value in one saved strand: the flag alone could survive while the hairstyle
    // behind it was reset.
    Character_HairScaleY[7] = 0.4f;
    touch(kSalon);
    EXPECT_EQ(effectsPlayed().front(), "DressUpBtn.mp3");
    frames(1);
    EXPECT_EQ(runningLayer(), GetParam().salonClass);
    EXPECT_TRUE(Level_Maintain);
    EXPECT_EQ(Character_HairScaleY[7], 0.4f);
}

TEST_P(DressUpTest, TheSalonsDressUpButtonBringsItsHairstyleHere) {
    touch(kSalon);
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().salonClass);
    // The cast checks that the running layer really is a salon, whose strands can then be changed
    // directly.
    auto* salon =
        dynamic_cast<SalonScene*>(engine::Director::instance().getRunningScene()->mainLayer());
    ASSERT_NE(salon, nullptr);
    // Strand 7 stands for the whole hairstyle. Its values must travel through the saved state,
    // since the room is entered anew.
    salon->strands.Hair_Sprite[7]->setScale(0.5f, 0.4f);
    salon->strands.Hair_Sprite[7]->setRotation(45);
    // Called directly, not through a touch; the scene changes in the frame after it, and the salon
    // is not used again.
    salon->DressupAction();
    frames(1);
    ASSERT_EQ(runningLayer(), layerClass());
    EXPECT_TRUE(Level_Maintain);
    const engine::Sprite& strand = *room().strands.Hair_Sprite[7];
    EXPECT_EQ(strand.getScaleY(), 0.4f);
    EXPECT_EQ(strand.getRotation(), 45);
}

}  // namespace
