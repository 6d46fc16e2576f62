#include "CoveredPixels.h"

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
    polygon = clipX(polygon, 0, true);
    polygon = clipX(polygon, float(width), false);
    polygon = clipY(polygon, 0, true);
    polygon = clipY(polygon, float(height), false);
    return polygon.n < 3 ? 0 : area(polygon);
}

}  // namespace engine
