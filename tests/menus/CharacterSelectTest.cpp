// Character select: what each visit asks of the host, the three ways back to the main menu,
// and the snow that piles up moves.
#include <gtest/gtest.h>

#include "GoogleAnalytics.h"
#include "HostMessages.h"
#include "MenusFixture.h"
#include "engine/Director.h"

namespace {

using menus_testing::kBack;
using menus_testing::kChangeLabelMessage;
using menus_testing::kPageTurnFrames;
using menus_testing::MenusTest;

class CharacterSelect : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        openMainMenu();
        hostCalls.clear();
        openCharacterSelect();
    }
};

TEST_F(CharacterSelect, AsksForAnAdvertisementFirstAndRegistersForTheHostsMessageLast) {
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"showInterstitialAd", "mainScreenFalse",
                                                   "showMore", "sendScreen Velmora_level_sel"}));
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
}

TEST_F(CharacterSelect, EachVisitReportsTheScreenAndAsksForAnAdvertisementOnce) {
    engine::Director::instance().handleBackKey();
    frames(1);
    openCharacterSelect();
    EXPECT_EQ(hostCallCount("sendScreen Velmora_level_sel"), 2);
    EXPECT_EQ(hostCallCount("showInterstitialAd"), 2);
    EXPECT_EQ(hostCallCount("sendScreen Velmora_HelloWorld"), 1);
    EXPECT_EQ(hostCallCount("hideMore"), 0) << "going home leaves the more button shown";
}

enum class Way { BackButton, BackKey, Message };

struct WayHome {
    const char* name;
    Way way;
    int framesUntilMainMenu;
    bool pageTurn;
    std::vector<std::string> logs;
};

class WaysHome : public CharacterSelect, public ::testing::WithParamInterface<WayHome> {};

TEST_P(WaysHome, ReachTheMainMenu) {
    const WayHome& way = GetParam();
    logLines.clear();
    switch (way.way) {
        case Way::BackButton:
            tap(kBack);
            break;
        case Way::BackKey:
            engine::Director::instance().handleBackKey();
            break;
        case Way::Message:
            hostmsg::handleMessage(kChangeLabelMessage);
            break;
    }
    std::erase_if(logLines, [](const std::string& line) {
        return line.starts_with(kAnalyticsLogTag);  // the main menu's creation reports itself
    });
    EXPECT_EQ(logLines, way.logs);
    frames(way.framesUntilMainMenu - 1);
    EXPECT_NE(runningLayer(), "HelloWorld");
    EXPECT_EQ(engine::Director::instance().isInTransition(), way.pageTurn);
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WaysHome,
    ::testing::Values(
        WayHome{"BackButtonTurnsThePage",
                Way::BackButton,
                kPageTurnFrames,
                true,
                {"X:70.000000,Y:90.000000"}},
        WayHome{"BackKeyAtOnce", Way::BackKey, 1, false, {"Back Key Click"}},
        // The message runs in the next frame; the scene it asks for, in the frame after.
        WayHome{"MessageAtTheNextFrame", Way::Message, 2, false, {}}),
    [](const auto& param) { return param.param.name; });

TEST_F(CharacterSelect, TheHostsMessageNoLongerReachesItOnceTheMainMenuRuns) {
    engine::Director::instance().handleBackKey();
    frames(2);
    EXPECT_FALSE(hostmsg::handleMessage(kChangeLabelMessage));
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

TEST_F(CharacterSelect, StartsASnowMoveEverySecondWithoutStoppingTheOthers) {
    // One batch came with the scene; each second adds one move of ten seconds per snow sprite.
    EXPECT_EQ(sprite("Snow.png", 1).numberOfRunningActions(), 1);
    seconds(9.5f);
    EXPECT_EQ(sprite("Snow.png", 0).numberOfRunningActions(), 10);
    EXPECT_EQ(sprite("Snow.png", 1).numberOfRunningActions(), 10);
}

}  // namespace
