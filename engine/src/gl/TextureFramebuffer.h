#pragma once
// A texture with the framebuffer object that draws into it. After a context loss the texture's
// name is forgotten; the next ensure() notices, forgets the dead framebuffer name (never
// deleting it) and makes both again. Names made under an earlier context of the renderer (a
// game launched again in the same process) are dead as well, and forgotten the same way.
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

class TextureFramebuffer {
  public:
    TextureFramebuffer() = default;
    ~TextureFramebuffer();
    TextureFramebuffer(const TextureFramebuffer&) = delete;
    TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

    // Storage of width x height pixels in the current context. Returns false (and logs) when
    // the size is unusable or the framebuffer is incomplete. `fresh` tells that the content is
    // undefined (first storage, or storage made again after a context loss).
    bool ensure(int width, int height, const std::string& source, bool* fresh = nullptr);
    bool isLive() const;

    unsigned framebuffer() const { return framebuffer_; }
    // Created on the first ensure() and kept through context losses.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned generation_ = 0;  // the renderer's context when the names were made
};

}  // namespace engine
