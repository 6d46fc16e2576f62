#pragma once
// The `look` column of the manifest: which flat shape a placeholder picture shows, and in what
// colour, e.g. "circle #ff0000" or "rect #88ccff80".
#include <cstdint>
#include <string>

namespace assettools {

enum class Shape {
    Rect,    // fills the picture
    Round,   // rectangle with rounded corners
    Circle,  // ellipse touching the picture's edges
    Strand,  // thin tapering hair strand, root at the bottom
    Curl,    // a strand with a zigzag pattern
    Dots,    // scattered round flakes or drops
    Star,    // five-pointed star
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Look {
    Shape shape = Shape::Rect;
    Rgba colour;
};

struct LookResult {
    bool ok = false;
    std::string error;
    Look look;
};

// "shape #rrggbb" or "shape #rrggbbaa".
[[nodiscard]] LookResult parseLook(const std::string& text);

}  // namespace assettools
