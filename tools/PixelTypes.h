#pragma once
// A colour and a pixel rectangle, as the pack's drawing code passes them around.
#include <cstdint>

namespace assettools {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // y counts down from the top row
};

}  // namespace assettools
