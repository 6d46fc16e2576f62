#pragma once
// The mixer's argument conventions, named once.
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

constexpr int kAnyFreeChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kQueryVolume = -1;

// Chunks and music alike: -1 repeats for ever, 0 plays once.
constexpr int mixerLoops(bool loop) {
    return loop ? -1 : 0;
}

// The backend's volume level (0..1) on the mixer's range.
inline int toMixerVolume(float level) {
    if (!(level > 0)) return 0;  // NaN too
    if (level >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

}  // namespace engine
