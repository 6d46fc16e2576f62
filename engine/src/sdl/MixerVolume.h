#pragma once
// The backend's volume level (0..1) on the mixer's range.
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

inline int toMixerVolume(float level) {
    if (!(level > 0)) return 0;  // NaN too
    if (level >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

}  // namespace engine
