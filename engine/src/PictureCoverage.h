#pragma once
// Where a picture has pixels, found once when it is decoded, so that a draw can leave out what
// would blend nothing: a mostly transparent picture is drawn as the few boxes that hold its
// pixels, an opaque one without blending.
#include <vector>

#include "PixelBox.h"
#include "engine/Image.h"

namespace engine {

struct PictureCoverage {
    // Every alpha is 255.
    bool opaque = false;
    // Boxes that do not overlap, outside which every pixel, and every pixel next to one, is
    // zero in all four channels (linear filtering reads one pixel around the point it samples).
    // None when the picture is wholly transparent.
    std::vector<PixelBox> parts;
    // A few large boxes inside which linear filtering reads only pixels of alpha 255 (see
    // OpaqueBoxes.h): what a sprite drawn at full alpha hides beneath it.
    std::vector<PixelBox> opaqueBoxes;
    // The picture is drawn whole: one box over all of it.
    bool whole(int width, int height) const {
        return parts.size() == 1 && parts[0] == PixelBox{0, 0, width, height};
    }
};

// Boxes are found on a grid of tiles of this edge: a tile holding any pixel (or the neighbour
// of one) is drawn, and the tiles drawn are joined into as few boxes as their rows allow.
inline constexpr int kCoverageTile = 32;
// A picture whose tiles fill this much of its trimmed box is drawn as that box alone: fewer
// quads for what little fill they would save.
inline constexpr double kWholeBoxShare = 0.85;

PictureCoverage measureCoverage(const Image& image);

}  // namespace engine
