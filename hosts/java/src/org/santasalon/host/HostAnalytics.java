package org.santasalon.host;

/** The analytics service: tracker and screen reports. */
public final class HostAnalytics {
    private HostAnalytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        HostCalls.record("setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        HostCalls.record("sendScreen", screenName);
    }
}
