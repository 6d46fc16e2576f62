#include "engine/TextureMemory.h"

#include "AtlasPages.h"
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
        const size_t bytes = size_t(t->width()) * size_t(t->height()) * kBytesPerPixel;
        memory.bytes += bytes;
        if (!isAtlasPage(*t)) memory.heldBytes += bytes;
    }
    memory.heldBytes += heldAtlasPictureBytes();
    return memory;
}

}  // namespace engine
