#pragma once
// A sprite of a layout table, {picture, design point, z-order}, and the one way a scene makes
// it: at its design point, at design scale, a child of its parent.
#include <memory>

#include "app/DesignSpace.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

struct SpriteRow {
    const char* picture;
    engine::Vec2 point;
    int z = 0;
};

// Where a hidden sprite waits: points (not design points) far outside any window.
inline constexpr engine::Vec2 kParked{10000, 10000};

// Creates the row's sprite at its design point, scales it to the design scale and adds it to
// `parent` at its z-order.
std::shared_ptr<engine::Sprite> addDesignSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteRow& row);
// The same sprite, then put at `at` (points) until something brings it on.
std::shared_ptr<engine::Sprite> addParkedSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteRow& row, engine::Vec2 at = kParked);
