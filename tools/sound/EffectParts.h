#pragma once
// Building blocks of the effects and loops: shaped noise and decaying tones.
#include <span>

#include "sound/Biquad.h"
#include "sound/Envelope.h"
#include "sound/Noise.h"

namespace assettools::sound {

// Noise through a filter, under a loudness curve (knots in thousandths).
Signal shapedNoise(int ms, const BiquadCoefficients& filter, std::span<const Knot> loudness,
                   Noise& noise);

// A sine gliding from one pitch to another, dying away from the start.
struct Ping {
    int ms;
    int fromHz, toHz;
    int sweepMs;  // the glide's length
    int decayMs;  // time constant
};
Signal ping(const Ping& p);

}  // namespace assettools::sound
