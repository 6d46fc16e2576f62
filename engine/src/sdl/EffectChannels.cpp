/*
 * Plays effects on the mixer's channels and finds them again by handle. play() notes the handle
 * under the channel the mixer picked; stop() and isPlaying() search those notes through
 * channelOf().
 */
#include "sdl/EffectChannels.h"

#include "sdl/MixerArguments.h"

namespace engine {

EffectChannels::EffectChannels() {
    Mix_AllocateChannels(kCount);
}

EffectChannels::~EffectChannels() {
    Mix_HaltChannel(kEveryChannel);
}

void EffectChannels::play(Mix_Chunk* chunk, bool loop, EffectHandle handle) {
    int channel = Mix_PlayChannel(kAnyFreeChannel, chunk, mixerLoops(loop));
    if (channel < 0 || channel >= kCount) return;  // every channel busy: not heard
    owners_[static_cast<size_t>(channel)] = handle;
}

void EffectChannels::stop(EffectHandle handle) {
    int channel = channelOf(handle);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void EffectChannels::stopAll() {
    Mix_HaltChannel(kEveryChannel);
    owners_.fill(kNoHandle);
}

void EffectChannels::setVolume(int volume) {
    Mix_Volume(kEveryChannel, volume);
}

int EffectChannels::volume() const {
    return Mix_Volume(kEveryChannel, kQueryVolume);  // the mean over the channels
}

bool EffectChannels::isPlaying(EffectHandle handle) const {
    return channelOf(handle) >= 0;
}

int EffectChannels::channelOf(EffectHandle handle) const {
    // Slots that have had no effect hold this value too, so it must not match one.
    if (handle == kNoHandle) return -1;
    // A slot keeps its handle after the effect ends, so the channel must also still be playing.
    for (int channel = 0; channel < kCount; ++channel)
        if (owners_[static_cast<size_t>(channel)] == handle && Mix_Playing(channel)) return channel;
    return -1;
}

}  // namespace engine
