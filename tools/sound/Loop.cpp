/*
 * Keeps tones and filters continuous across a loop's seam.
 */
#include "sound/Loop.h"

namespace assettools::sound {

Phase loopPhase(int n, int cycles, int loopSamples) {
    uint64_t turns = uint64_t(cycles) * uint64_t(n % loopSamples);
    // One turn is 2^32: 3 cycles at sample 7350 of 44100 give half a turn, 2^31.
    return static_cast<Phase>((turns << 32) / uint64_t(loopSamples));
}

void filterAround(Signal& loop, const BiquadCoefficients& coefficients) {
    Biquad filter(coefficients);
    for (Fixed s : loop)
        filter.process(s);
    for (Fixed& s : loop)
        s = filter.process(s);
}

}  // namespace assettools::sound
