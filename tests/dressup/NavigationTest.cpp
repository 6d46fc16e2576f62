// Leaving the room: home, the back key and the host's message lead to character select; the bath
// button drops the saved hairstyle; the salon button, with no salon built yet, clicks and stays.
#include <gtest/gtest.h>

#include "DressUpFixture.h"
#include "WaysOut.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"

namespace {

using namespace dressup_testing;
using WaysOut = testing_support::WaysOutOf<DressUpBase, Character>;

TEST_P(WaysOut, LeadToCharacterSelectKeepingTheSavedHairstyle) {
    expectWayToCharacterSelect(std::get<1>(GetParam()), kHome);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaysOut, testing_support::waysOutFor(kGirl, kMan),
                         testing_support::wayOutName<WaysOut::ParamType>);

TEST_P(DressUpTest, TheBathButtonDropsTheSavedHairstyleAndOpensTheBath) {
    Level_Maintain = 1;
    touch(kBath);
    frames(1);
    EXPECT_EQ(runningLayer(), GetParam().bathClass);
    EXPECT_EQ(Level_Maintain, 0);
}

TEST_P(DressUpTest, TheSalonButtonClicksAndStaysWhileTheSalonIsMissing) {
    Level_Maintain = 1;
    touch(kSalon);
    frames(1);
    EXPECT_EQ(runningLayer(), GetParam().layerClass);
    EXPECT_EQ(Level_Maintain, 1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"DressUpBtn.mp3"}));
}

}  // namespace
