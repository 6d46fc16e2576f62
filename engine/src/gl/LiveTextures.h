#pragma once
#include <vector>

namespace engine {
class Texture;
// Every texture that owns GL storage, for re-upload after a context loss.
std::vector<Texture*>& liveTextures();
// The context is gone: every texture forgets its GL name without deleting it.
void forgetLiveTextureNames();
}  // namespace engine
