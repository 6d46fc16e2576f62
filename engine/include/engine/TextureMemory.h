#pragma once
// What the live textures hold on the GPU: how many own GL storage, and the bytes of their pixels.
#include <cstddef>

namespace engine {

struct TextureMemory {
    size_t textures = 0;
    size_t bytes = 0;
};

TextureMemory textureMemory();

}  // namespace engine
