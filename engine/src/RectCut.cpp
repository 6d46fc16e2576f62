/*
 * Cuts holes out of a rectangle by splitting what is left into bands around each hole. cutRect()
 * holds the current pieces and, for each hole, passes those it overlaps through subtract().
 */
#include "RectCut.h"

#include <algorithm>

namespace engine {
namespace {

bool overlap(const AxisRect& a, const AxisRect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// `piece` less `hole`: the bands below and above it across the whole piece, then what is left
// beside it between them.
void subtract(const AxisRect& piece, const AxisRect& hole, std::vector<AxisRect>& out) {
    const float y0 = std::max(piece.y0, hole.y0), y1 = std::min(piece.y1, hole.y1);
    // A piece from 0 to 10 both ways less a hole from 4 to 6 gives 0,0-10,4, then 0,6-10,10, then
    // 0,4-4,6 and 6,4-10,6.
    const AxisRect parts[4] = {{piece.x0, piece.y0, piece.x1, y0},
                               {piece.x0, y1, piece.x1, piece.y1},
                               {piece.x0, y0, std::max(piece.x0, hole.x0), y1},
                               {std::min(piece.x1, hole.x1), y0, piece.x1, y1}};
    for (const AxisRect& p : parts)
        if (p.x1 > p.x0 && p.y1 > p.y0) out.push_back(p);
}

}  // namespace

std::vector<AxisRect> cutRect(const AxisRect& rect, const std::vector<AxisRect>& holes,
                              size_t mostPieces) {
    std::vector<AxisRect> pieces;
    if (rect.x1 > rect.x0 && rect.y1 > rect.y0) pieces.push_back(rect);
    std::vector<AxisRect> cut;
    for (const AxisRect& hole : holes) {
        cut.clear();
        bool touched = false;
        for (const AxisRect& piece : pieces) {
            if (!overlap(piece, hole)) {
                cut.push_back(piece);
                continue;
            }
            touched = true;
            subtract(piece, hole, cut);
        }
        // The limit counts untouched pieces too; a hole refused here leaves the pieces as they
        // were, and later holes are still tried.
        if (touched && cut.size() <= mostPieces) pieces.swap(cut);
    }
    return pieces;
}

}  // namespace engine
