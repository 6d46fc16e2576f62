#pragma once
// Analytics reports to the host. Static operations only; each forwards to one native function
// that performs the call and logs through the platform log.
#include <string>

class GoogleAnalytics {
  public:
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
};

// The native functions behind them.
void setTrackerWithTrackingIdJni(const std::string& trackingId);
void sendScreenJni(const std::string& screenName);

inline constexpr const char* kAnalyticsLogTag = "GoogleAnalyticsJni";
