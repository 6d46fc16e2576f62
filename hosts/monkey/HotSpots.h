#pragma once
// What a child presses on each screen: the buttons and tools of every screen class by design
// point, one row per screen class. A screen class without a row is unknown to the monkey (its
// tree check fails on it), so a new screen is one row here.
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace monkey {

struct HotSpot {
    std::string name;
    engine::Vec2 point;  // design point, origin bottom left
    float weight = 1;    // how often it is chosen against the screen's other spots
};

struct ScreenHotSpots {
    std::string layer;  // the screen's layer class
    std::vector<HotSpot> spots;
};

const std::vector<ScreenHotSpots>& screenHotSpots();

// The row of that layer class, or null for a class the monkey does not know.
const ScreenHotSpots* hotSpotsOf(const std::string& layer);

}  // namespace monkey
