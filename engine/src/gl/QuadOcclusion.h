#pragma once
// A quad less what later opaque pixels hide: a quad that is an axis-aligned rectangle with its
// texture mapped evenly along x and y is cut around the holes, each piece mapped as the quad.
#include <vector>

#include "RectCut.h"
#include "engine/Renderer.h"

namespace engine {

// Past this many pieces a quad is not cut further: each piece costs a quad's setup.
inline constexpr size_t kMostQuadPieces = 128;

// An axis-aligned rectangle of a target (in its points) that a later draw covers with fully
// opaque pixels: the quads drawn before the quad numbered `fromQuad` need not draw there.
struct Occluder {
    AxisRect rect;
    size_t fromQuad;
};

// The quad's rectangle when it is one, its texture coordinates and colour even across it.
bool evenRect(const QuadVertex (&quad)[4], AxisRect& rect);

// Appends the pieces of `quad` that `holes` leave (none when they hide it all); false, and
// nothing appended, when the quad is not an even rectangle or no hole cuts it.
bool appendUncovered(const QuadVertex (&quad)[4], const std::vector<AxisRect>& holes,
                     std::vector<QuadVertex>& out);

}  // namespace engine
