// Leaving the room: home, the back key and the host's message lead to character select; the bath
// button drops the saved hairstyle; the salon button, with no salon built yet, clicks and stays.
#include <gtest/gtest.h>

#include <tuple>

#include "DressUpFixture.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"

namespace {

using namespace dressup_testing;
using Way = testing_support::WayOut;

struct WayOut {
    const char* name;
    Way way;
    int frames;  // until character select runs
    std::vector<std::string> logs;
};

class WaysOut : public DressUpBase,
                public ::testing::WithParamInterface<std::tuple<Character, WayOut>> {
  protected:
    const Character& who() const override { return std::get<0>(GetParam()); }
};

TEST_P(WaysOut, LeadToCharacterSelectKeepingTheSavedHairstyle) {
    const WayOut& way = std::get<1>(GetParam());
    Level_Maintain = 1;
    logLines.clear();
    takeWayOut(way.way, kHome);
    std::erase_if(logLines, [](const std::string& line) {
        return line.starts_with(kAnalyticsLogTag) || line.starts_with("Ended");
    });
    EXPECT_EQ(logLines, way.logs);
    frames(way.frames);
    EXPECT_EQ(runningLayer(), "level_sel");
    EXPECT_EQ(Level_Maintain, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WaysOut,
    ::testing::Combine(::testing::Values(kGirl, kMan),
                       ::testing::Values(WayOut{"HomeButton", Way::Button, 1, {}},
                                         WayOut{"BackKey",
                                                Way::BackKey,
                                                1,
                                                {"Open Web View......", "Back Key Click"}},
                                         WayOut{"Message", Way::Message, 2, {}})),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name;
    });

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
