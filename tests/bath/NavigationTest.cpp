// Leaving the bath: home, the back key and the host's message lead to character select at
// once; the salon and dress-up buttons clear the saved hairstyle; the dress-up button opens the
// character's room and the salon button, with no salon built yet, stays in the bath.
#include <gtest/gtest.h>

#include <tuple>

#include "BathFixture.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"

namespace {

using namespace bath_testing;

constexpr engine::Vec2 kHome{57, 704}, kSalon{852, 704}, kDressUp{967, 704};
using Way = testing_support::WayOut;

struct WayOut {
    const char* name;
    Way way;
    int frames;  // until character select runs
    std::vector<std::string> logs;
};

class WaysOut : public BathBase,
                public ::testing::WithParamInterface<std::tuple<Character, WayOut>> {
  protected:
    const Character& who() const override { return std::get<0>(GetParam()); }
};

TEST_P(WaysOut, LeadToCharacterSelectWithoutATransition) {
    const WayOut& way = std::get<1>(GetParam());
    Level_Maintain = 1;
    logLines.clear();
    takeWayOut(way.way, kHome);
    // Character select's creation reports itself; the end of the tap logs where it was.
    std::erase_if(logLines, [](const std::string& line) {
        return line.starts_with(kAnalyticsLogTag) || line.starts_with("Ended");
    });
    EXPECT_EQ(logLines, way.logs);
    frames(way.frames);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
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
