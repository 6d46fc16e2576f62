#include "PageCurl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr int kColumns = 48;
constexpr int kRows = 32;
constexpr float kPi = std::numbers::pi_v<float>;
// The cone: apex this many page heights below the page, half-angle sine (the curl's radius is
// this fraction of the distance from the apex, so it is tighter near the bottom corner).
constexpr float kApexDepth = 1.5f;
constexpr float kConeSine = 0.07f;
// The line where the page leaves the cone leans right by this much, so the bottom right corner
// lifts first; it sweeps from that corner until the whole page lies beyond the left edge.
constexpr float kTilt = kPi / 12;
constexpr float kEndMargin = 20.0f;
// Facing the viewer a flat page shows as it is; turned away it is shaded, its back duller.
constexpr float kAmbient = 0.35f;
constexpr float kBackShade = 0.8f;

struct Vec3 {
    float x, y, z;
};

Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct CurlShape {
    Vec2 apex;
    Vec2 across, along;  // unit vectors: off the contact line, and along it (upward)
    float sinCone, cosCone;
};

CurlShape shapeAt(float progress, Size page) {
    const float depth = kApexDepth * page.height;
    const float tanTilt = std::tan(kTilt);
    const float widestRadius = (page.height + depth) * kConeSine;
    const float startX = page.width - depth * tanTilt;
    const float endX =
        -(page.height + depth) * tanTilt - widestRadius / std::cos(kTilt) - kEndMargin;
    const float eased = progress * progress * (3 - 2 * progress);
    return {{startX + (endX - startX) * eased, -depth},
            {std::cos(kTilt), -std::sin(kTilt)},
            {std::sin(kTilt), std::cos(kTilt)},
            kConeSine,
            std::sqrt(1 - kConeSine * kConeSine)};
}

// A point of the flat page: beyond the contact line it wraps around the cone, and past half a
// turn it lies flat again, upside down, on top of the page.
Vec3 deform(const CurlShape& s, float x, float y) {
    Vec2 rel{x - s.apex.x, y - s.apex.y};
    float off = rel.x * s.across.x + rel.y * s.across.y;
    if (off <= 0) return {x, y, 0};
    float up = rel.x * s.along.x + rel.y * s.along.y;
    float distance = std::sqrt(off * off + up * up);  // from the apex, kept on the cone
    float radius = distance * s.sinCone;              // of the cone's circle there
    float flatAngle = std::asin(off / distance);
    float around = flatAngle / s.sinCone;
    float side, lift;
    if (around <= kPi) {
        side = radius * std::sin(around);
        lift = radius * (1 - std::cos(around));
    } else {
        side = -(distance * flatAngle - kPi * radius);  // the arc left over past half a turn
        lift = 2 * radius;
    }
    float along = distance - lift * s.sinCone;
    return {s.apex.x + side * s.across.x + along * s.along.x,
            s.apex.y + side * s.across.y + along * s.along.y, lift * s.cosCone};
}

float shadeFor(Vec3 normal) {
    float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length <= 0) return 1;
    float facing = normal.z / length;
    float shade = kAmbient + (1 - kAmbient) * std::abs(facing);
    return facing >= 0 ? shade : shade * kBackShade;
}

}  // namespace

void buildPageCurl(Size page, float progress, PageTexCoords tex, PageCurlMesh& mesh) {
    const CurlShape shape = shapeAt(std::clamp(progress, 0.0f, 1.0f), page);
    constexpr int kStride = kColumns + 1;
    std::vector<Vec3> points(size_t(kStride) * (kRows + 1));
    for (int row = 0; row <= kRows; ++row)
        for (int col = 0; col <= kColumns; ++col)
            points[size_t(row * kStride + col)] =
                deform(shape, page.width * float(col) / kColumns, page.height * float(row) / kRows);

    mesh.vertices.clear();
    mesh.indices.clear();
    for (int row = 0; row <= kRows; ++row)
        for (int col = 0; col <= kColumns; ++col) {
            // Neighbours along both grid directions give the surface normal.
            const Vec3& left = points[size_t(row * kStride + std::max(col - 1, 0))];
            const Vec3& right = points[size_t(row * kStride + std::min(col + 1, kColumns))];
            const Vec3& below = points[size_t(std::max(row - 1, 0) * kStride + col)];
            const Vec3& above = points[size_t(std::min(row + 1, kRows) * kStride + col)];
            const Vec3& p = points[size_t(row * kStride + col)];
            float fx = float(col) / kColumns, fy = float(row) / kRows;
            mesh.vertices.push_back({p.x, p.y, p.z, tex.u0 + (tex.u1 - tex.u0) * fx,
                                     tex.v0 + (tex.v1 - tex.v0) * fy,
                                     shadeFor(cross(right - left, above - below))});
        }
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            auto corner = [&](int r, int c) { return uint16_t(r * kStride + c); };
            uint16_t quad[6] = {corner(row, col),     corner(row, col + 1),
                                corner(row + 1, col), corner(row + 1, col),
                                corner(row, col + 1), corner(row + 1, col + 1)};
            mesh.indices.insert(mesh.indices.end(), std::begin(quad), std::end(quad));
        }
}

namespace {

struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::infinity();
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    Rect rect() const { return {minX, minY, maxX - minX, maxY - minY}; }
};

}  // namespace

PageCurlReach measurePageCurl(Size page, const PageCurlMesh& mesh) {
    constexpr int kStride = kColumns + 1;
    PageCurlReach reach;
    Bounds moved;
    for (int row = 0; row <= kRows; ++row)
        for (int col = 0; col <= kColumns; ++col) {
            const MeshVertex& v = mesh.vertices[size_t(row * kStride + col)];
            // The same expressions buildPageCurl flattens the grid with, so a flat corner
            // compares equal.
            float flatX = page.width * float(col) / kColumns;
            float flatY = page.height * float(row) / kRows;
            if (v.x == flatX && v.y == flatY) continue;
            reach.anyMoved = true;
            reach.farthestShift =
                std::max(reach.farthestShift, std::hypot(v.x - flatX, v.y - flatY));
            // Every cell this corner belongs to.
            moved.add(page.width * float(std::max(col - 1, 0)) / kColumns,
                      page.height * float(std::max(row - 1, 0)) / kRows);
            moved.add(page.width * float(std::min(col + 1, kColumns)) / kColumns,
                      page.height * float(std::min(row + 1, kRows)) / kRows);
        }
    if (reach.anyMoved) reach.moved = moved.rect();
    return reach;
}

namespace {

bool triangleOverlaps(const PageCurlMesh& mesh, size_t first, Rect area) {
    Bounds triangle;
    for (size_t corner = first; corner < first + 3; ++corner) {
        const MeshVertex& v = mesh.vertices[mesh.indices[corner]];
        triangle.add(v.x, v.y);
    }
    return triangle.minX < area.maxX() && area.minX() < triangle.maxX &&
           triangle.minY < area.maxY() && area.minY() < triangle.maxY;
}

}  // namespace

bool meshOverlaps(const PageCurlMesh& mesh, Rect area) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (triangleOverlaps(mesh, i, area)) return true;
    return false;
}

Rect meshSourceOverlapping(Size page, const PageCurlMesh& mesh, Rect area) {
    constexpr int kStride = kColumns + 1;
    Bounds source;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (!triangleOverlaps(mesh, i, area)) continue;
        for (size_t corner = i; corner < i + 3; ++corner) {
            const int index = mesh.indices[corner];
            source.add(page.width * float(index % kStride) / kColumns,
                       page.height * float(index / kStride) / kRows);
        }
    }
    return source.minX <= source.maxX ? source.rect() : Rect{};
}

}  // namespace engine
