#pragma once
// Between cairo's premultiplied ARGB surfaces and the pack's straight RGBA pictures.
#include <cairo.h>

#include "engine/Image.h"

namespace assettools {

engine::Image imageFromSurface(cairo_surface_t* surface);
// A new surface the caller destroys.
cairo_surface_t* surfaceFromImage(const engine::Image& image);

}  // namespace assettools
