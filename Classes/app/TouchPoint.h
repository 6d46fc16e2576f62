#pragma once
// Handlers take any one touch of a set, the first, and compare it with their pictures in the
// layer's own space: where the pictures are drawn, even while the host squeezes the view.
#include <optional>

#include "engine/Node.h"
#include "engine/Touch.h"

inline std::optional<engine::Vec2> touchPointIn(const engine::Node& layer,
                                                const engine::TouchSet& touches) {
    if (touches.empty()) return std::nullopt;
    return layer.convertToNodeSpace(touches.front().location);
}
