/*
 * Replaces a quad by smaller quads that leave out given holes. appendUncovered first has evenRect
 * turn away skewed or unevenly coloured quads, because its interpolation takes u from x alone and
 * v from y alone. On false the caller still has to keep the quad itself; true with nothing
 * appended means that no part of it shows.
 */
#include "gl/QuadOcclusion.h"

#include <algorithm>

namespace engine {

// The corners as addMapped lays them out: bottom left, bottom right, top left, top right.
bool evenRect(const QuadVertex (&q)[4], AxisRect& rect) {
    // The comparisons are exact, so a quad turned even slightly fails. A mirrored one passes, and
    // min and max below put its edges in order.
    const bool rectangle = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x &&
                           q[1].x == q[3].x && q[0].x != q[1].x && q[0].y != q[2].y;
    const bool even = q[0].u == q[2].u && q[1].u == q[3].u && q[0].v == q[1].v &&
                      q[2].v == q[3].v && q[0].rgba == q[1].rgba && q[0].rgba == q[2].rgba &&
                      q[0].rgba == q[3].rgba;
    if (!rectangle || !even) return false;
    rect = {std::min(q[0].x, q[1].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[1].x),
            std::max(q[0].y, q[2].y)};
    return true;
}

bool appendUncovered(const QuadVertex (&q)[4], const std::vector<AxisRect>& holes,
                     std::vector<QuadVertex>& out) {
    AxisRect rect;
    if (!evenRect(q, rect)) return false;
    const std::vector<AxisRect> pieces = cutRect(rect, holes, kMostQuadPieces);
    if (pieces.size() == 1 && pieces[0] == rect) return false;
    // Texture coordinates along each axis, exact at the quad's own edges.
    const auto u = [&](float x) {
        // With x running from 10 to 30 and u from 0 to 1, a cut at 15 gets u = 0.25.
        return x == q[0].x   ? q[0].u
               : x == q[1].x ? q[1].u
                             : q[0].u + (x - q[0].x) * (q[1].u - q[0].u) / (q[1].x - q[0].x);
    };
    const auto v = [&](float y) {
        return y == q[0].y   ? q[0].v
               : y == q[2].y ? q[2].v
                             : q[0].v + (y - q[0].y) * (q[2].v - q[0].v) / (q[2].y - q[0].y);
    };
    const uint32_t rgba = q[0].rgba;
    for (const AxisRect& p : pieces) {
        const float u0 = u(p.x0), u1 = u(p.x1), v0 = v(p.y0), v1 = v(p.y1);
        const QuadVertex piece[4] = {{p.x0, p.y0, u0, v0, rgba},
                                     {p.x1, p.y0, u1, v0, rgba},
                                     {p.x0, p.y1, u0, v1, rgba},
                                     {p.x1, p.y1, u1, v1, rgba}};
        out.insert(out.end(), piece, piece + 4);
    }
    return true;
}

}  // namespace engine
