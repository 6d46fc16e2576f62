#pragma once
// PNG's scanline filters, written so the compiler can vectorise them.
#include <cstddef>
#include <cstdint>

#include "png/PngWriter.h"

namespace engine::png {

// Writes the filter byte then the filtered row. `prev` is the row above (all zero for row 0);
// `bpp` is the bytes per pixel.
void filterRow(Filter filter, const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
               uint8_t* out);

// Each filter in turn, keeping the first whose bytes, read as signed, have the smallest sum of
// absolute values (libpng's choice); writes the filter byte and the row as filterRow does.
// `scratch` holds bytes + 1.
void filterRowBySmallestSum(const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
                            uint8_t* scratch, uint8_t* out);

// RGBA pixels to RGB.
void dropAlpha(const uint8_t* rgba, size_t pixels, uint8_t* rgb);

}  // namespace engine::png
