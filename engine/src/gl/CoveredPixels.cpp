#include "CoveredPixels.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A convex polygon clipped by four half-planes gains at most one corner for each.
constexpr int kMostCorners = 8;

struct Polygon {
    Vec2 p[kMostCorners];
    int n = 0;
};

// Keeps the part where `inside(point)` holds; `cross` finds where an edge crosses the line.
template <typename Inside, typename Cross>
Polygon clip(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.p[out.n++] = a;
        if (aIn != bIn) out.p[out.n++] = cross(a, b);
    }
    return out;
}

Polygon clipX(const Polygon& in, float edge, bool keepAbove) {
    return clip(
        in, [&](Vec2 v) { return keepAbove ? v.x >= edge : v.x <= edge; },
        [&](Vec2 a, Vec2 b) {
            const float t = (edge - a.x) / (b.x - a.x);
            return Vec2{edge, a.y + (b.y - a.y) * t};
        });
}

Polygon clipY(const Polygon& in, float edge, bool keepAbove) {
    return clip(
        in, [&](Vec2 v) { return keepAbove ? v.y >= edge : v.y <= edge; },
        [&](Vec2 a, Vec2 b) {
            const float t = (edge - a.y) / (b.y - a.y);
            return Vec2{a.x + (b.x - a.x) * t, edge};
        });
}

double area(const Polygon& polygon) {
    double twice = 0;
    for (int i = 0; i < polygon.n; ++i) {
        const Vec2 a = polygon.p[i], b = polygon.p[(i + 1) % polygon.n];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double coveredPixels(const Vec2* points, int count, int width, int height) {
    Polygon polygon;
    for (int i = 0; i < count && i < kMostCorners; ++i)
        polygon.p[polygon.n++] = points[i];
    if (polygon.n < 3) return 0;
    // Nearly every quad of a frame lies wholly inside the target, or wholly beyond one of its
    // edges: then clipping would keep every corner, or none, and is skipped (this runs for
    // every quad of every frame).
    float minX = polygon.p[0].x, maxX = minX, minY = polygon.p[0].y, maxY = minY;
    bool finite = true;  // a corner that is not a number goes the clipping way, as it always did
    for (int i = 0; i < polygon.n; ++i) {
        const Vec2 v = polygon.p[i];
        finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (finite) {
        if (maxX <= 0 || minX >= float(width) || maxY <= 0 || minY >= float(height)) return 0;
        if (minX >= 0 && maxX <= float(width) && minY >= 0 && maxY <= float(height))
            return area(polygon);
    }
    polygon = clipX(polygon, 0, true);
    polygon = clipX(polygon, float(width), false);
    polygon = clipY(polygon, 0, true);
    polygon = clipY(polygon, float(height), false);
    return polygon.n < 3 ? 0 : area(polygon);
}

}  // namespace engine
