#pragma once
// A rectangle less the holes cut out of it, as rectangles that do not overlap: what is left to
// draw of a quad that later opaque pixels hide in part.
#include <cstddef>
#include <vector>

namespace engine {

struct AxisRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1
    bool operator==(const AxisRect&) const = default;
    float area() const { return (x1 - x0) * (y1 - y0); }
};

// `rect` less every hole, hole by hole in order; a hole that would leave more than `mostPieces`
// rectangles is not cut (the pieces are drawn over it). Pieces of zero area are left out.
std::vector<AxisRect> cutRect(const AxisRect& rect, const std::vector<AxisRect>& holes,
                              size_t mostPieces);

}  // namespace engine
