#pragma once
// Which pixels of a placeholder picture its shape covers, and where a label fits inside it.
#include <cstdint>
#include <vector>

#include "Look.h"

namespace assettools {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // y counts down from the top row
};

// One byte per pixel, top row first: 1 where the shape covers the pixel's centre, else 0.
// `seed` places the flakes of Shape::Dots, so equal seeds give equal pictures.
std::vector<uint8_t> shapeMask(Shape shape, int width, int height, uint32_t seed);

// The rectangle a label can fill without leaving the shape (for Dots: the whole picture; the
// label then gets a plate of its own).
PixelRect labelArea(Shape shape, int width, int height);

}  // namespace assettools
