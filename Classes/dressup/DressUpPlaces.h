#pragma once
// The places and names that more than one part of the dress-up room uses.
#include <string>

#include "app/SpriteRow.h"
#include "engine/Geometry.h"

namespace dressup {

// Deleted bands stand farther outside the screen than hidden sprites (kParked), in points.
constexpr engine::Vec2 kBandGone{100000, 100000};
// The page arrows, where each shows; the icons' column.
constexpr engine::Vec2 kDownArrowPoint{945, 130}, kUpArrowPoint{945, 634};
constexpr float kIconX = 955;

// A picture name from its pattern: the number stands for its "%d".
inline std::string numberedName(const char* pattern, int number) {
    std::string name = pattern;
    if (const size_t at = name.find("%d"); at != std::string::npos)
        name.replace(at, 2, std::to_string(number));
    return name;
}

}  // namespace dressup
