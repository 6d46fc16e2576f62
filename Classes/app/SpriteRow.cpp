/*
 * Turns one layout row into a sprite on screen, the parked kind being the ordinary one moved after
 * it has joined its parent.
 */
#include "app/SpriteRow.h"

std::shared_ptr<engine::Sprite> addDesignSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteRow& row) {
    auto sprite = engine::Sprite::create(row.picture);
    sprite->setPosition(space.point(row.point));
    sprite->setScale(space.sx, space.sy);
    parent.addChild(sprite, row.z);
    return sprite;
}

std::shared_ptr<engine::Sprite> addParkedSprite(engine::Node& parent, const DesignSpace& space,
                                                const SpriteRow& row, engine::Vec2 at) {
    auto sprite = addDesignSprite(parent, space, row);
    // Replaces the row's own point, so a parked row may leave it empty.
    sprite->setPosition(at);
    return sprite;
}
