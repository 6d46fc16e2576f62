// The splash: only a touch that ends on the play picture leaves it.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Director.h"

namespace {

using testing_support::GameTest;

constexpr float kPlayX = 538, kPlayY = 203;  // the play picture's centre
constexpr float kAwayX = 100, kAwayY = 600;  // on the splash picture only

class Splash : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }
};

struct TouchPath {
    const char* name;
    float downX, downY, upX, upY;
    const char* screenAfter;
};

class SplashTouches : public Splash, public ::testing::WithParamInterface<TouchPath> {};

TEST_P(SplashTouches, LeaveOnlyWhenTheTouchEndsOnThePlayPicture) {
    const TouchPath& path = GetParam();
    down(path.downX, path.downY);
    move(path.upX, path.upY);
    up(path.upX, path.upY);
    frames(1);
    EXPECT_EQ(runningLayer(), path.screenAfter);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplashTouches,
    ::testing::Values(
        TouchPath{"OnPlay", kPlayX, kPlayY, kPlayX, kPlayY, "HelloWorld"},
        TouchPath{"BeginsOnPlayEndsOutside", kPlayX, kPlayY, kAwayX, kAwayY, "SplashActivity"},
        TouchPath{"BeginsOutsideEndsOnPlay", kAwayX, kAwayY, kPlayX, kPlayY, "HelloWorld"},
        TouchPath{"Elsewhere", kAwayX, kAwayY, kAwayX, kAwayY, "SplashActivity"}),
    [](const auto& param) { return param.param.name; });

TEST_F(Splash, HidesTheMoreButtonAndReportsNoScreen) {
    EXPECT_EQ(hostCalls,
              (std::vector<std::string>{"setTrackerWithTrackingId UA-00000000-0", "hideMore"}));
}

TEST_F(Splash, LogsTheTouchPointAndThePlayCall) {
    tap(kPlayX, kPlayY);
    ASSERT_GE(logLines.size(), 2u);
    EXPECT_EQ(logLines[logLines.size() - 2], "method called");
    EXPECT_EQ(logLines.back(), "ccp(POSX*538,POSY*203)");
}

TEST_F(Splash, HandsTheBackKeyToTheHostAndStays) {
    logLines.clear();
    engine::Director::instance().handleBackKey();
    frames(1);
    EXPECT_EQ(logLines, (std::vector<std::string>{"Open Web View......", "Back Key Click"}));
    EXPECT_EQ(hostCalls.back(), "getInstance");
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

}  // namespace
