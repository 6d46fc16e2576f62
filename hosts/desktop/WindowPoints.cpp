/*
 * Converts points between window coordinates, surface pixels and design points. The way from
 * surface to design is adjusted until core::designToSurface leads back as near as possible to the
 * same surface point.
 */
#include "desktop/WindowPoints.h"

#include <cmath>
#include <limits>

#include "app/CoreEntries.h"
#include "engine/Director.h"

namespace desktop {

engine::Vec2 windowToSurface(int x, int y, const WindowSizes& s) {
    // In a window 1024 wide with 2048 pixels across, x 100 becomes 200. The window's width and
    // height must not be 0.
    return {float(x) * float(s.pixelWidth) / float(s.width),
            float(y) * float(s.pixelHeight) / float(s.height)};
}

SDL_Point designToWindow(engine::Vec2 p, const WindowSizes& s) {
    const engine::Vec2 at = core::designToSurface(p, float(s.width), float(s.height));
    return {int(std::lround(at.x)), int(std::lround(at.y))};
}

namespace {

// Float rounding may leave the plain inverse a float or two away from the nearest one.
constexpr int kMostNudges = 4;

// The float near `guess` that `forward` takes nearest to `target`.
template <class Forward>
float nearestPreimage(float guess, float target, Forward forward) {
    // Tries the guess and up to four neighbouring floats on each side; on a tie the earlier one
    // stays.
    constexpr float kUp = std::numeric_limits<float>::infinity();
    float best = guess;
    for (float direction : {kUp, -kUp}) {
        float at = guess;
        for (int i = 0; i <= kMostNudges; ++i, at = std::nextafter(at, direction))
            if (std::abs(forward(at) - target) < std::abs(forward(best) - target)) best = at;
    }
    return best;
}

}  // namespace

engine::Vec2 surfaceToDesign(engine::Vec2 surface, const WindowSizes& s) {
    const engine::Size d = engine::Director::kDesignSize;
    const float w = float(s.pixelWidth), h = float(s.pixelHeight);
    auto replayed = [&](engine::Vec2 design) { return core::designToSurface(design, w, h); };
    // Each axis is searched with the other held at 0, which relies on designToSurface treating
    // them apart.
    const float x = nearestPreimage(surface.x * d.width / w, surface.x, [&](float v) {
        return replayed({v, 0}).x;
    });
    // Design y runs the other way from surface y, so surface 0 starts the search at the full
    // design height.
    const float y = nearestPreimage(d.height - surface.y * d.height / h, surface.y, [&](float v) {
        return replayed({0, v}).y;
    });
    return {x, y};
}

}  // namespace desktop
