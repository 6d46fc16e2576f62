#pragma once
// The node kit's sprite factory: a sprite made from a picture, placed and added in one call, and
// the kit's names for its scale setters.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

class KivImage {
  public:
    // A new sprite of `file` at (x, y), in points, added to `parent` at z-order 0, no tag.
    static std::shared_ptr<engine::Sprite> imageAdd(engine::Node& parent, const std::string& file,
                                                    float x, float y);
    static void applyScaleX(engine::Sprite& sprite, float factor);
    static void applyScaleY(engine::Sprite& sprite, float factor);
};
