/*
 * Builds sprites already attached to a parent and scales them one axis at a time, keeping no
 * state.
 */
#include "picture/KivImage.h"

std::shared_ptr<engine::Sprite> KivImage::imageAdd(engine::Node& parent, const std::string& file,
                                                   float x, float y) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(x, y);
    parent.addChild(sprite);
    return sprite;
}

// For Design's back button, a W of 1536 gives 1536 / 768 * 0.8 = 1.6.
void KivImage::applyScaleX(engine::Sprite& sprite, float factor) {
    sprite.setScaleX(factor);
}

void KivImage::applyScaleY(engine::Sprite& sprite, float factor) {
    sprite.setScaleY(factor);
}
