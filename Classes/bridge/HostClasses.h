#pragma once
// The host application's classes, by role: the one place their class paths stand. A host that
// names its classes otherwise changes them here (and in its own sources).

namespace bridge {

inline constexpr const char* kHostActivityClass = "org/santasalon/host/HostActivity";
inline constexpr const char* kHostBaseActivityClass = "org/santasalon/host/HostBaseActivity";
inline constexpr const char* kHostJniBridgeClass = "org/santasalon/host/HostJniBridge";
inline constexpr const char* kHostAnalyticsClass = "org/santasalon/host/HostAnalytics";
inline constexpr const char* kHostRendererClass = "org/santasalon/host/HostRenderer";

}  // namespace bridge
