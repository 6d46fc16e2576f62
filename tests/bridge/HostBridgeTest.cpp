// Every call of the core into the host, the host's callbacks into the core, and a host that
// lacks a method.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/HostCallbacks.h"
#include "bridge/HostMethods.h"
#include "bridge/demoClass.h"
#include "engine/MessageBox.h"

namespace {

using testing_support::GameTest;

// Launches the game with the whole host in place before each test, then empties both records.
// Launching makes host calls and log lines of its own, so the clearing has to come after it; the
// tests compare whole vectors and would fail on anything left over from the start.
class HostBridge : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        hostCalls.clear();
        logLines.clear();
    }
};

// One bridge operation and the record it should leave. The name becomes the end of a test name, so
// it must be unique and hold only letters, digits or underscores.
struct CallCase {
    const char* name;
    std::function<void()> call;
    // The record as the fixture writes it: the host method's name, then a space and the argument
    // if there is one.
    const char* hostCall;
};

// Both suites below run over this table, so a new row is tested with a full host and also with a
// host that lacks that row's method.
const CallCase kCalls[] = {
    {"ShowMore", demoClass::KivPromotion_ShowMoreButton, "showMore"},
    {"HideMore", demoClass::KivPromotion_HideMoreButton, "hideMore"},
    {"HomeTrue", [] { demoClass::KivPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue"},
    {"HomeFalse", [] { demoClass::KivPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse"},
    {"FullScreenAd", demoClass::ShowFullScreenAd, "showInterstitialAd"},
    {"ShareSheet", demoClass::Open_Share_Sheet, "SaveImageAndroidJNI Image_Save.png"},
    {"BackKey", demoClass::Back_Key_Request, "getInstance"},
    {"Tracker", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
     "setTrackerWithTrackingId UA-1"},
    {"Screen", [] { GoogleAnalytics::sendScreen("Velmora_HelloWorld"); },
     "sendScreen Velmora_HelloWorld"},
};

// Cuts the record at its first space: "sendScreen Velmora_HelloWorld" gives "sendScreen". For a
// record with no argument, such as "showMore", find returns npos and substr keeps the whole text.
std::string methodOf(const CallCase& c) {
    const std::string call = c.hostCall;
    return call.substr(0, call.find(' '));
}

class BridgeCalls : public HostBridge, public ::testing::WithParamInterface<CallCase> {};

TEST_P(BridgeCalls, ReachTheirHostMethod) {
    GetParam().call();
    // Comparing the whole vector also demands that there is exactly one call, so a second or stray
    // host call fails.
    EXPECT_EQ(hostCalls, std::vector<std::string>{GetParam().hostCall});
}

INSTANTIATE_TEST_SUITE_P(Operations, BridgeCalls, ::testing::ValuesIn(kCalls),
                         [](const auto& param) { return param.param.name; });

// A host that lacks the method: the call is skipped and the game goes on.
class SkippedCalls : public GameTest, public ::testing::WithParamInterface<CallCase> {};

// The suite derives from GameTest and not from HostBridge, whose SetUp would already have launched
// with a full host. Here the launch itself is told which method to leave out.
TEST_P(SkippedCalls, WhenTheHostLacksTheirMethod) {
    launch({methodOf(GetParam())});
    hostCalls.clear();
    GetParam().call();
    // Runs the game on after the skipped call; the splash must still be the running layer.
    frames(1);
    EXPECT_TRUE(hostCalls.empty());
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

INSTANTIATE_TEST_SUITE_P(Operations, SkippedCalls, ::testing::ValuesIn(kCalls),
                         [](const auto& param) { return param.param.name; });

// The host's handler writes to the same logLines as the core's own logging, so one vector proves
// the order: a line before the call, the call, a line after it.
TEST_F(HostBridge, TheBackKeyRequestLogsBeforeAndAfterItsHostCall) {
    host->add(bridge::getInstanceMethod(), [this](const std::vector<engine::JniValue>&) {
        logLines.push_back("host getInstance");
        return engine::JniValue{};
    });
    demoClass::Back_Key_Request();
    EXPECT_EQ(logLines, (std::vector<std::string>{"Open Web View......", "host getInstance",
                                                  "Back Key Click"}));
}

// The exact match shows that a successful lookup adds no line of its own. The order of this line
// and the lookup shows in the Screen case further down, where the lookup fails.
TEST_F(HostBridge, SendScreenLogsThroughThePlatformLogBeforeItsLookup) {
    GoogleAnalytics::sendScreen("Velmora_HelloWorld");
    EXPECT_EQ(logLines, std::vector<std::string>{"GoogleAnalyticsJni: called"});
}

TEST_F(HostBridge, AVideoAdReportedTwiceShowsTwoBoxesAndKeepsTheKeyTrue) {
    std::vector<std::string> boxes;
    // The handler holds a reference to the local boxes, so it must be taken out again before the
    // test returns.
    engine::setMessageBoxHandler([&](const std::string& text, const std::string& title) {
        boxes.push_back(title + " | " + text);
    });
    isAdColonyAdAvailable();
    isAdColonyAdAvailable();
    EXPECT_EQ(boxes, std::vector<std::string>(2, "AdColony ad Available | AdColony ad Available"));
    // The fallback is the opposite of the expected value, here and in the check after the video,
    // so a missing key fails both times: the key has to be stored as true, and later stored as
    // false.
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

// What the analytics natives write to the platform log when the host lacks their method.
struct AnalyticsCase {
    const char* name;
    // The method name handed to launch, which leaves it out of the host.
    const char* missing;
    std::function<void()> call;
    // The complete log expected from the call, in order.
    std::vector<std::string> logs;
};

class AnalyticsWithout : public GameTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(AnalyticsWithout, LogTheFailedLookupAndSkipTheCall) {
    launch({GetParam().missing});
    hostCalls.clear();
    // Launching can log the same failed lookup, as it does for the tracker method, so the log is
    // emptied before the call under test.
    logLines.clear();
    GetParam().call();
    EXPECT_EQ(logLines, GetParam().logs);
    EXPECT_TRUE(hostCalls.empty());
}

// The tracker leaves one line and the screen two, because sendScreen logs "called" before it looks
// its method up.
INSTANTIATE_TEST_SUITE_P(
    Natives, AnalyticsWithout,
    ::testing::Values(AnalyticsCase{"Tracker",
                                    "setTrackerWithTrackingId",
                                    [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
                                    {"GoogleAnalyticsJni: Failed to find static method of "
                                     "setTrackerWithTrackingId"}},
                      AnalyticsCase{
                          "Screen",
                          "sendScreen",
                          [] { GoogleAnalytics::sendScreen("Velmora_level_sel"); },
                          {"GoogleAnalyticsJni: called",
                           "GoogleAnalyticsJni: Failed to find static method of sendScreen"}}),
    [](const auto& param) { return param.param.name; });

// Has no launch in a SetUp, so each test picks the method its host lacks and can see what the
// launch itself logs.
class HostWithout : public GameTest {};

TEST_F(HostWithout, SendScreenTheGameGoesOnAndLogsTheFailedLookup) {
    launch({"sendScreen"});
    tap(538, 203);  // the splash's play picture: the main menu reports its screen
    frames(2);
    EXPECT_EQ(runningLayer(), "HelloWorld");
    // Searches for the line instead of comparing the whole log, since launching and changing
    // screens may log other lines too.
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "GoogleAnalyticsJni: Failed to find static method of sendScreen"),
              logLines.end());
}

// The log is not cleared after launch here, because the failed lookup happens during the launch.
TEST_F(HostWithout, TheTrackerMethodLaunchStillRunsTheSplash) {
    launch({"setTrackerWithTrackingId"});
    EXPECT_EQ(runningLayer(), "SplashActivity");
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "GoogleAnalyticsJni: Failed to find static method of "
                        "setTrackerWithTrackingId"),
              logLines.end());
}

}  // namespace
