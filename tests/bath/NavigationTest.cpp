// Leaving the bath: home, the back key and the host's message lead to character select at
// once; the salon and dress-up buttons clear the saved hairstyle; the dress-up button opens the
// character's room and the salon button, with no salon built yet, stays in the bath.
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

TEST_P(BathTest, TheSalonButtonClearsTheSavedHairstyleAndStaysWhileTheSalonIsMissing) {
    Level_Maintain = 1;
    touch(kSalon);
    frames(1);
    EXPECT_EQ(Level_Maintain, 0);
    EXPECT_EQ(runningLayer(), GetParam().layerClass);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"BtnpressSound.mp3"}));
}

TEST_P(BathTest, TheDressUpButtonClearsTheSavedHairstyleAndOpensTheDressUpRoom) {
    Level_Maintain = 1;
    touch(kDressUp);
    frames(1);
    EXPECT_EQ(Level_Maintain, 0);
    EXPECT_EQ(runningLayer(), GetParam().dressUpClass);
}

}  // namespace
