/*
 * Draws one texture as a rectangle the size of the node's content. The factories and the file-name
 * setter all end in the setTexture that takes a texture, which also resets the content size, and
 * draw reads its rectangle from that size.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& fileName) {
    return createWithTexture(TextureCache::instance().addImage(fileName));
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->contentSize() : Size{});
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(TextureCache::instance().addImage(fileName));
}

const std::string& Sprite::imageName() const {
    // Static, so the reference returned for a sprite without a texture stays valid after the call.
    static const std::string none;
    return texture_ ? texture_->source() : none;
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_) return;
    Size s = getContentSize();
    renderer.addRect(texture_, blend_, world, {0, 0, s.width, s.height},
                     packColor(color_, getOpacity()), flipX_, flipY_);
}

}  // namespace engine
