#pragma once
// What the live textures hold on the GPU: how many own GL storage, the bytes of their pixels,
// and how much of that the held pictures fill.
#include <cstddef>

namespace engine {

struct TextureMemory {
    size_t textures = 0;
    size_t bytes = 0;
    // The bytes of what those textures hold that is still shown: each held picture of an atlas
    // page once (its region, not the page around it), every other texture whole.
    size_t heldBytes = 0;
};

TextureMemory textureMemory();

}  // namespace engine
