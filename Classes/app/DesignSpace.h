#pragma once
// The 1024 x 768 design space: design points and the design scale, from the window size the
// director reports when a scene is created.
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

struct DesignSpace {
    static constexpr float kWidth = 1024, kHeight = 768;

    float W = kWidth, H = kHeight;  // the window size
    float sx = 1, sy = 1;           // the design scale

    // Read once, when a scene is created.
    static DesignSpace fromDirector();

    engine::Vec2 point(float x, float y) const { return {W / kWidth * x, H / kHeight * y}; }
    engine::Vec2 point(engine::Vec2 p) const { return point(p.x, p.y); }
};

// A sprite of a menu's layout table: its picture, design point and the factors on the design
// scale (a scene's rows stand at design scale: SpriteRow.h).
struct SpriteLayout {
    const char* picture;
    engine::Vec2 point;
    float scaleX = 1, scaleY = 1;
};

// The row's sprite as addDesignSprite makes it, at the default z-order, scaled by the factors.
std::shared_ptr<engine::Sprite> addLayoutSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteLayout& layout);
