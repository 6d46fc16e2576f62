#pragma once
// Lays boxes on one page as tightly as it can: the tallest first, each into the free rectangle
// it fills best (the least room left along its shorter side), over every page width from the
// widest box to the edge; the page that comes out smallest wins. Boxes keep their order of
// positions in the result.
#include <optional>
#include <vector>

#include "engine/Image.h"

namespace engine {

struct BoxPlace {
    int x = 0, y = 0;  // top-left corner
};

struct TightLayout {
    std::vector<BoxPlace> places;  // one per box, in the order given
    PictureSize page;              // trimmed to the boxes
};

// Nothing when the boxes do not fit one page of that edge.
std::optional<TightLayout> packTightly(const std::vector<PictureSize>& boxes, int pageEdge);

}  // namespace engine
