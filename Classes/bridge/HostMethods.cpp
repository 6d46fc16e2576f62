#include "HostMethods.h"

#include "HostClasses.h"

namespace bridge {
namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// Indexed as allHostMethods() lists them.
enum Index {
    ShowMore,
    HideMore,
    MainScreenTrue,
    MainScreenFalse,
    GetInstance,
    ShowInterstitialAd,
    SaveImage,
    SetTracker,
    SendScreen
};

}  // namespace

const std::vector<engine::JniMethod>& allHostMethods() {
    static const std::vector<engine::JniMethod> methods = {
        {kHostActivityClass, "showMore", kReturnsActivity},
        {kHostActivityClass, "hideMore", kReturnsActivity},
        {kHostActivityClass, "mainScreenTrue", kReturnsActivity},
        {kHostActivityClass, "mainScreenFalse", kReturnsActivity},
        {kHostActivityClass, "getInstance", kReturnsActivity},
        {kHostBaseActivityClass, "showInterstitialAd", kVoid},
        {kHostJniBridgeClass, "SaveImageAndroidJNI", kTakesText},
        {kHostAnalyticsClass, "setTrackerWithTrackingId", kTakesText},
        {kHostAnalyticsClass, "sendScreen", kTakesText},
    };
    return methods;
}

const engine::JniMethod& showMoreMethod() {
    return allHostMethods()[ShowMore];
}
const engine::JniMethod& hideMoreMethod() {
    return allHostMethods()[HideMore];
}
const engine::JniMethod& mainScreenTrueMethod() {
    return allHostMethods()[MainScreenTrue];
}
const engine::JniMethod& mainScreenFalseMethod() {
    return allHostMethods()[MainScreenFalse];
}
const engine::JniMethod& getInstanceMethod() {
    return allHostMethods()[GetInstance];
}
const engine::JniMethod& showInterstitialAdMethod() {
    return allHostMethods()[ShowInterstitialAd];
}
const engine::JniMethod& saveImageMethod() {
    return allHostMethods()[SaveImage];
}
const engine::JniMethod& setTrackerMethod() {
    return allHostMethods()[SetTracker];
}
const engine::JniMethod& sendScreenMethod() {
    return allHostMethods()[SendScreen];
}

}  // namespace bridge
