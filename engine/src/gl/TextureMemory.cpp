#include "engine/TextureMemory.h"

#include "engine/Texture.h"
#include "gl/LiveTextures.h"

namespace engine {
namespace {

// Every texture is stored as RGBA, one byte a channel.
constexpr size_t kBytesPerPixel = 4;

}  // namespace

TextureMemory textureMemory() {
    TextureMemory memory;
    for (const Texture* t : liveTextures()) {
        ++memory.textures;
        memory.bytes += size_t(t->width()) * size_t(t->height()) * kBytesPerPixel;
    }
    return memory;
}

}  // namespace engine
