#pragma once
// How many pixels of a target a convex polygon covers once clipped to it: what a draw costs
// a fill-bound rasteriser, counted by the renderer.
#include "engine/Geometry.h"

namespace engine {

// `points` are the polygon's corners in order (either winding), in pixels of a target of
// width x height; at most four.
double coveredPixels(const Vec2* points, int count, int width, int height);

}  // namespace engine
