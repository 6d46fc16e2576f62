/*
 * Passes analytics calls to the host's static Java methods. Both public operations go through a
 * native function into one helper, which looks the method up before calling it.
 */
#include "bridge/GoogleAnalytics.h"

#include "bridge/HostMethods.h"
#include "engine/JniServices.h"
#include "engine/Log.h"

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    setTrackerWithTrackingIdJni(trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    sendScreenJni(screenName);
}

namespace {

void callAnalytics(const engine::JniMethod& method, const std::string& text) {
    engine::JniServices& jni = engine::JniServices::instance();
    // A host without the method costs only a log line: the report is dropped and the caller isn't
    // told.
    if (!jni.hasStaticMethod(method)) {
        engine::platformLog(kAnalyticsLogTag, "Failed to find static method of %s",
                            method.name.c_str());
        return;
    }
    jni.callStatic(method, {text});
}

}  // namespace

void setTrackerWithTrackingIdJni(const std::string& trackingId) {
    callAnalytics(bridge::setTrackerMethod(), trackingId);
}

void sendScreenJni(const std::string& screenName) {
    engine::platformLog(kAnalyticsLogTag, "called");
    callAnalytics(bridge::sendScreenMethod(), screenName);
}
