#pragma once
// The few large boxes of a picture that are opaque through and through, found once when it is
// decoded: a later sprite's opaque box hides what was drawn beneath it, which need not be drawn.
#include <vector>

#include "PixelBox.h"
#include "engine/Image.h"

namespace engine {

// Boxes are found on a grid of cells of this edge and then grown pixel by pixel.
inline constexpr int kOpaqueCell = 8;
// At most this many boxes, each the largest left, and none smaller than this many pixels.
inline constexpr int kMostOpaqueBoxes = 8;
inline constexpr long long kLeastOpaqueArea = 32 * 32;

// Boxes (which may overlap) where every pixel, and every pixel next to one, has alpha 255:
// linear filtering anywhere inside one reads only opaque pixels. The largest first.
std::vector<PixelBox> findOpaqueBoxes(const Image& image);

}  // namespace engine
