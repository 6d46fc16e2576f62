/*
 * Each builder fills a signal of the requested length, multiplying a source by its envelope sample
 * by sample.
 */
#include "sound/EffectParts.h"

#include "sound/Oscillator.h"

namespace assettools::sound {

Signal shapedNoise(int ms, const BiquadCoefficients& filter, std::span<const Knot> loudness,
                   Noise& noise) {
    Signal out(samplesForMs(ms), 0);
    // The filter starts at rest on each call, but `noise` is the caller's, so reordering calls
    // changes their samples.
    Biquad f(filter);
    for (int n = 0; n < static_cast<int>(out.size()); ++n)
        out[n] = mul(f.process(noise.next()), gainAt(loudness, n));
    return out;
}

Signal ping(const Ping& p) {
    Signal out(samplesForMs(p.ms), 0);
    Sweep tone(stepForHz(p.fromHz), stepForHz(p.toHz), samplesForMs(p.sweepMs));
    Decay decay(p.decayMs);
    for (Fixed& s : out)
        s = mul(tone.next(), decay.next());
    return out;
}

}  // namespace assettools::sound
