// Every call of the core into the host, the host's callbacks into the core, and a host that
// lacks a method.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "GoogleAnalytics.h"
#include "HostCallbacks.h"
#include "demoClass.h"
#include "engine/MessageBox.h"

namespace {

using testing_support::GameTest;

class HostBridge : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        hostCalls.clear();
        logLines.clear();
    }
};

struct CallCase {
    const char* name;
    std::function<void()> call;
    const char* hostCall;
};

class BridgeCalls : public HostBridge, public ::testing::WithParamInterface<CallCase> {};

TEST_P(BridgeCalls, ReachTheirHostMethod) {
    GetParam().call();
    EXPECT_EQ(hostCalls, std::vector<std::string>{GetParam().hostCall});
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BridgeCalls,
    ::testing::Values(
        CallCase{"ShowMore", demoClass::KivPromotion_ShowMoreButton, "showMore"},
        CallCase{"HideMore", demoClass::KivPromotion_HideMoreButton, "hideMore"},
        CallCase{"HomeTrue", [] { demoClass::KivPromotion_ShowHomeScreenPopup(true); },
                 "mainScreenTrue"},
        CallCase{"HomeFalse", [] { demoClass::KivPromotion_ShowHomeScreenPopup(false); },
                 "mainScreenFalse"},
        CallCase{"FullScreenAd", demoClass::ShowFullScreenAd, "showInterstitialAd"},
        CallCase{"ShareSheet", demoClass::Open_Share_Sheet, "SaveImageAndroidJNI Image_Save.png"},
        CallCase{"BackKey", demoClass::Back_Key_Request, "getInstance"},
        CallCase{"Tracker", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
                 "setTrackerWithTrackingId UA-1"},
        CallCase{"Screen", [] { GoogleAnalytics::sendScreen("Velmora_HelloWorld"); },
                 "sendScreen Velmora_HelloWorld"}),
    [](const auto& param) { return param.param.name; });

TEST_F(HostBridge, SendScreenLogsThroughThePlatformLogBeforeItsLookup) {
    GoogleAnalytics::sendScreen("Velmora_HelloWorld");
    EXPECT_EQ(logLines, std::vector<std::string>{"GoogleAnalyticsJni: called"});
}

TEST_F(HostBridge, AVideoAdReportedTwiceShowsTwoBoxesAndKeepsTheKeyTrue) {
    std::vector<std::string> boxes;
    engine::setMessageBoxHandler([&](const std::string& text, const std::string& title) {
        boxes.push_back(title + " | " + text);
    });
    isAdColonyAdAvailable();
    isAdColonyAdAvailable();
    EXPECT_EQ(boxes, std::vector<std::string>(2, "AdColony ad Available | AdColony ad Available"));
    EXPECT_TRUE(engine::SettingsStore(dataDir).getBool("isAdColonyAdAvailable", false));
    AdColonyVideoShown();
    EXPECT_EQ(boxes.back(), "AdColony Video Compelte | AdColony Video Compelte");
    EXPECT_FALSE(engine::SettingsStore(dataDir).getBool("isAdColonyAdAvailable", true));
    engine::setMessageBoxHandler({});
}

TEST_F(HostBridge, ShareDoneOnlyLogs) {
    saveShareCallback();
    EXPECT_EQ(logLines, std::vector<std::string>{"Sharing Done"});
    EXPECT_TRUE(hostCalls.empty());
}

class HostWithout : public GameTest {};

TEST_F(HostWithout, SendScreenTheGameGoesOnAndLogsTheFailedLookup) {
    launch({"sendScreen"});
    tap(538, 203);  // the splash's play picture: the main menu reports its screen
    frames(2);
    EXPECT_EQ(runningLayer(), "HelloWorld");
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "GoogleAnalyticsJni: Failed to find static method of sendScreen"),
              logLines.end());
}

TEST_F(HostWithout, TheTrackerMethodLaunchStillRunsTheSplash) {
    launch({"setTrackerWithTrackingId"});
    EXPECT_EQ(runningLayer(), "SplashActivity");
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "GoogleAnalyticsJni: Failed to find static method of "
                        "setTrackerWithTrackingId"),
              logLines.end());
}

}  // namespace
