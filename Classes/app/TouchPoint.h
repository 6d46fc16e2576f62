#pragma once
// Handlers take any one touch of a set: the first.
#include <optional>

#include "engine/Touch.h"

inline std::optional<engine::Vec2> anyTouchPoint(const engine::TouchSet& touches) {
    if (touches.empty()) return std::nullopt;
    return touches.front().location;
}
