#pragma once
// Places pictures on square atlas pages of a given edge, in the order given, each with a
// border of `padding` pixels that belongs to it alone (filled with its own edge pixels, so that
// linear filtering never reaches a neighbour). A skyline: each picture goes as high up the
// current page as it fits, else a new page opens; earlier pages are not revisited, so pictures
// loaded together stay together. A picture that cannot fit an empty page gets no page.
#include <vector>

#include "engine/Image.h"

namespace engine {

struct AtlasSlot {
    static constexpr int kOwnTexture = -1;
    int page = kOwnTexture;
    int x = 0, y = 0;  // the picture's top-left pixel on its page, inside its border
};

struct AtlasLayout {
    std::vector<AtlasSlot> slots;    // one per picture, in order
    std::vector<PictureSize> pages;  // each page trimmed to what its pictures use
};

AtlasLayout packAtlas(const std::vector<PictureSize>& pictures, int pageEdge, int padding);

}  // namespace engine
