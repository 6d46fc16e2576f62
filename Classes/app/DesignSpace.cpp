/*
 * Derives one scale per axis from the director's window size and applies both to sprites placed
 * from a menu's layout table.
 */
#include "app/DesignSpace.h"

#include "app/SpriteRow.h"
#include "engine/Director.h"

DesignSpace DesignSpace::fromDirector() {
    const engine::Size window = engine::Director::instance().getWinSize();
    DesignSpace space;
    space.W = window.width;
    space.H = window.height;
    // A 2048 x 768 window gives sx 2 and sy 1: each axis stretches independently.
    space.sx = space.W / kWidth;
    space.sy = space.H / kHeight;
    return space;
}

std::shared_ptr<engine::Sprite> addLayoutSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteLayout& layout) {
    auto sprite = addDesignSprite(parent, space, {layout.picture, layout.point});
    sprite->setScale(space.sx * layout.scaleX, space.sy * layout.scaleY);
    return sprite;
}
