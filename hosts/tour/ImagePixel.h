#pragma once
// Where a pixel's four bytes start in an engine::Image.
#include <cstddef>

#include "engine/Image.h"

namespace tour {

inline constexpr int kChannels = 4;  // RGBA8

inline size_t pixelOffset(const engine::Image& image, int x, int y) {
    return (size_t(y) * size_t(image.width) + size_t(x)) * kChannels;
}

}  // namespace tour
