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
    static const std::string none;
    return texture_ ? texture_->source() : none;
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_) return;
    Size s = getContentSize();
    float u0 = texture_->u0(), u1 = texture_->u1(), v0 = texture_->v0(), v1 = texture_->v1();
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    uint32_t rgba = packColor(color_, getOpacity());
    // Corners: bottom left, bottom right, top left, top right.
    float x1 = s.width, y1 = s.height;
    QuadVertex quad[4] = {
        {world.tx, world.ty, u0, v0, rgba},
        {world.a * x1 + world.tx, world.b * x1 + world.ty, u1, v0, rgba},
        {world.c * y1 + world.tx, world.d * y1 + world.ty, u0, v1, rgba},
        {world.a * x1 + world.c * y1 + world.tx, world.b * x1 + world.d * y1 + world.ty, u1, v1,
         rgba},
    };
    renderer.addQuad(texture_, blend_, quad);
}

}  // namespace engine
