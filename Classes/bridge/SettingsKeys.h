#pragma once
// The core's keys in the engine's settings store.

inline constexpr const char* kScaleRatioKey = "Scale_Ratio";
inline constexpr const char* kAdGravityBottomKey = "Ad_Gravity_Bottom";
inline constexpr const char* kAdColonyAvailableKey = "isAdColonyAdAvailable";
