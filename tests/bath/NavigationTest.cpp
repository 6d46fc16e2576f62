// Leaving the bath: home, the back key and the host's message lead to character select at
// once; the salon and dress-up buttons clear the saved hairstyle and open the character's salon
// and dress-up room at once.
#include <gtest/gtest.h>

#include "BathFixture.h"
#include "WaysOut.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"

namespace {

using namespace bath_testing;

constexpr engine::Vec2 kHome{57, 704}, kSalon{852, 704}, kDressUp{967, 704};
using WaysOut = testing_support::WaysOutOf<BathBase, Character>;

TEST_P(WaysOut, LeadToCharacterSelectWithoutATransition) {
    expectWayToCharacterSelect(std::get<1>(GetParam()), kHome);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaysOut, testing_support::waysOutFor(kGirl, kMan),
                         testing_support::wayOutName<WaysOut::ParamType>);

TEST_P(BathTest, TheSalonButtonClearsTheSavedHairstyleAndOpensTheSalonAtOnce) {
    Level_Maintain = true;
    touch(kSalon);
    EXPECT_FALSE(Level_Maintain);
    EXPECT_EQ(effectsPlayed().front(), "BtnpressSound.mp3");
    frames(1);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(runningLayer(), GetParam().salonClass);
}

TEST_P(BathTest, TheDressUpButtonClearsTheSavedHairstyleAndOpensTheDressUpRoom) {
    Level_Maintain = true;
    touch(kDressUp);
    frames(1);
    EXPECT_FALSE(Level_Maintain);
    EXPECT_EQ(runningLayer(), GetParam().dressUpClass);
}

}  // namespace
