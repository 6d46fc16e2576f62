/*
 * Builds the one table of host methods, each with class path, name and JNI signature, and gives
 * named access to its entries. The accessors index the table by an enum, so the enum and the table
 * must keep the same order.
 */
#include "bridge/HostMethods.h"

#include <string>

#include "bridge/HostClasses.h"

namespace bridge {
namespace {

constexpr const char* kVoid = "()V";
// One Java String in, nothing back. JNI looks a method up by name and exact signature, so these
// must match the host's declarations.
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// No arguments, an object of that class back: built from the class path, so that the two never
// part.
std::string returnsObjectOf(const char* classPath) {
    // For the activity class this gives "()Lorg/santasalon/host/HostActivity;".
    return std::string("()L") + classPath + ";";
}

// Indexed as allHostMethods() lists them.
enum Index {
    // A new method needs its entry at the same position here and in the table, or the accessors
    // after it return the wrong method.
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

// Built on the first call and kept until the program ends, so the references the accessors return
// stay valid.
const std::vector<engine::JniMethod>& allHostMethods() {
    static const std::string returnsActivity = returnsObjectOf(kHostActivityClass);
    static const std::vector<engine::JniMethod> methods = {
        {kHostActivityClass, "showMore", returnsActivity},
        {kHostActivityClass, "hideMore", returnsActivity},
        {kHostActivityClass, "mainScreenTrue", returnsActivity},
        {kHostActivityClass, "mainScreenFalse", returnsActivity},
        {kHostActivityClass, "getInstance", returnsActivity},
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
