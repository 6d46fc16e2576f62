#pragma once
// A screen's effect handles hold kNoEffect until their sound is played: the audio engine hands
// out handles from 1 and never 0, so an unplayed handle never names another sound.
#include "engine/AudioEngine.h"

inline constexpr engine::EffectHandle kNoEffect = 0;

// Stops the handle's effect; kNoEffect stops nothing and reaches no backend (nor the trace).
inline void stopEffectIfPlayed(engine::EffectHandle handle) {
    if (handle != kNoEffect) engine::AudioEngine::instance().stopEffect(handle);
}
