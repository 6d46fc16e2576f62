#pragma once
// The geometry of a turning page: a grid over the page, wrapped around a thin cone whose apex
// lies below the page, as a page turned by its bottom right corner curls: tighter near that
// corner. The cone sweeps from right to left; what has gone round it lies upside down on top.
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace engine {

struct PageCurlMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

// Texture coordinates of the page's corners: left, bottom, right, top.
struct PageTexCoords {
    float u0, v0, u1, v1;
};

// `progress` 0 leaves the page flat over [0, width] x [0, height]; 1 has it turned over onto
// the far side of the spine, out of view. z grows toward the viewer. Shade 1 is full light.
void buildPageCurl(Size page, float progress, PageTexCoords tex, PageCurlMesh& mesh);

// Where a built mesh lies. Outside `moved` (the grid cells with a corner off its flat place)
// it covers the page just as the flat page does; no point moves farther than `farthestShift`.
// Page units.
struct PageCurlReach {
    bool anyMoved = false;
    Rect moved;
    float farthestShift = 0;
};
PageCurlReach measurePageCurl(Size page, const PageCurlMesh& mesh);

// Whether any triangle's bounds overlap `area` (an edge touching it does not count).
bool meshOverlaps(const PageCurlMesh& mesh, Rect area);
// The part of the flat page (page units) that the triangles overlapping `area` show: where a
// texture of the page must hold its picture. Empty when none overlaps.
Rect meshSourceOverlapping(Size page, const PageCurlMesh& mesh, Rect area);

}  // namespace engine
