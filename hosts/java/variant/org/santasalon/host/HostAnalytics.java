package org.santasalon.host;

/** An analytics service of an older host: it has a tracker but no screen reports. */
public final class HostAnalytics {
    private HostAnalytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        HostCalls.record("setTrackerWithTrackingId", trackingId);
    }
}
