#pragma once
// Interpolation that lands exactly on the end value when progress is 1, so a finished action
// leaves the exact target rather than a rounding of it.
#include "engine/Geometry.h"

namespace engine {

inline float lerp(float from, float to, float progress) {
    return progress == 1.0f ? to : from + (to - from) * progress;
}

inline Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {lerp(from.x, to.x, progress), lerp(from.y, to.y, progress)};
}

}  // namespace engine
