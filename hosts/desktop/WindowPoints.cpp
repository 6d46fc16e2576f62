#include "desktop/WindowPoints.h"

#include <cmath>

#include "app/CoreEntries.h"

namespace desktop {

engine::Vec2 windowToSurface(int x, int y, const WindowSizes& s) {
    return {float(x) * float(s.pixelWidth) / float(s.width),
            float(y) * float(s.pixelHeight) / float(s.height)};
}

SDL_Point designToWindow(engine::Vec2 p, const WindowSizes& s) {
    const engine::Vec2 at = core::designToSurface(p, float(s.width), float(s.height));
    return {int(std::lround(at.x)), int(std::lround(at.y))};
}

}  // namespace desktop
