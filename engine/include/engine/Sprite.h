#pragma once
// A node that shows a texture (from the texture cache by file name), with flips, a colour tint,
// and its own blend function.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/RenderState.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
  public:
    Sprite();
    // The picture of that file name from the texture cache (a visible placeholder if missing).
    static std::shared_ptr<Sprite> create(const std::string& fileName);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

    const char* kind() const override { return "sprite"; }

    // Swapping the texture changes the content size to the new texture's size.
    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(const std::string& fileName);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The file name of the picture shown now ("" when none).
    const std::string& imageName() const;

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    Color4B getColor() const { return color_; }
    void setColor(Color4B c) { color_ = c; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    void draw(Renderer& renderer, const Affine& world) override;

  private:
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false, flipY_ = false;
    Color4B color_;
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace engine
