#pragma once
// Seamless loops: every part of a loop repeats with the loop's length, so its last sample flows
// into its first.
#include "sound/Biquad.h"
#include "sound/Oscillator.h"

namespace assettools::sound {

// The phase at sample n of a tone making a whole number of cycles over the loop.
Phase loopPhase(int n, int cycles, int loopSamples);

// Filters a loop as if it repeated for ever: a first pass settles the filter on the loop's
// end, the second writes the output. A periodic input gives a periodic output.
void filterAround(Signal& loop, const BiquadCoefficients& coefficients);

}  // namespace assettools::sound
