#pragma once
// Effects on the mixer's channels. Each channel remembers the handle of the effect it started
// last, so that a stale handle never stops a newer effect that reuses its channel.
#include <SDL_mixer.h>

#include <array>

#include "engine/AudioEngine.h"

namespace engine {

class EffectChannels {
  public:
    // Overlapping effects; when every channel is busy a new effect is not heard.
    static constexpr int kCount = 32;

    EffectChannels();
    ~EffectChannels();
    EffectChannels(const EffectChannels&) = delete;
    EffectChannels& operator=(const EffectChannels&) = delete;

    void play(Mix_Chunk* chunk, bool loop, EffectHandle handle);
    void stop(EffectHandle handle);
    void stopAll();
    bool isPlaying(EffectHandle handle) const;
    // On the mixer's range, for every channel.
    void setVolume(int volume);
    int volume() const;

  private:
    // -1 when no channel is playing the effect of this handle.
    int channelOf(EffectHandle handle) const;

    static constexpr EffectHandle kNoHandle = 0;
    std::array<EffectHandle, kCount> owners_{};
};

}  // namespace engine
