#pragma once
// One finger on the screen, in design units.
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;       // where it is now
    Vec2 previous;       // where it was at the last event
    Vec2 startLocation;  // where it began
};

using TouchSet = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
