#pragma once
// Between the window's coordinates (mouse events, origin top left), the drawing surface's
// pixels (what the core is handed, origin top left) and design points (origin bottom left).
// They differ when the window is resized or on a high-density screen.
#include <SDL.h>

#include "engine/Geometry.h"

namespace desktop {

struct WindowSizes {
    int width, height;            // screen coordinates
    int pixelWidth, pixelHeight;  // drawing surface
};

engine::Vec2 windowToSurface(int x, int y, const WindowSizes& sizes);
SDL_Point designToWindow(engine::Vec2 design, const WindowSizes& sizes);
// The design point that a replay on a surface of the window's pixel size hands the core as
// `surface`, or as the nearest pixel it can: exactly so on the design size and its multiples,
// where the replay's arithmetic is exact.
engine::Vec2 surfaceToDesign(engine::Vec2 surface, const WindowSizes& sizes);

}  // namespace desktop
