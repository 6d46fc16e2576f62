#pragma once
// A struck bell: a few sine partials, each with its own loudness and decay (additive synthesis).
#include <span>

#include "sound/Oscillator.h"

namespace assettools::sound {

struct Partial {
    int ratioPermille;  // of the note's frequency
    int loudnessPermille;
    int decayMs;  // time constant
};

// One strike at the step's pitch, from a short attack until the slowest partial has died away.
Signal bellTone(Phase step, std::span<const Partial> partials);

}  // namespace assettools::sound
