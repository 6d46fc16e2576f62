#include "desktop/WindowPoints.h"

#include <cmath>

#include "engine/Director.h"

namespace desktop {

engine::Vec2 windowToSurface(int x, int y, const WindowSizes& s) {
    return {float(x) * float(s.pixelWidth) / float(s.width),
            float(y) * float(s.pixelHeight) / float(s.height)};
}

SDL_Point designToWindow(engine::Vec2 p, const WindowSizes& s) {
    const engine::Size design = engine::Director::kDesignSize;
    return {int(std::lround(p.x * float(s.width) / design.width)),
            int(std::lround((design.height - p.y) * float(s.height) / design.height))};
}

}  // namespace desktop
