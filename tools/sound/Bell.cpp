#include "sound/Bell.h"

#include <algorithm>
#include <vector>

#include "sound/Envelope.h"

namespace assettools::sound {

namespace {

constexpr int kAttackMs = 2;           // a strike, not a click
constexpr int kRingTimeConstants = 6;  // about -52 dB
constexpr int kTailFadeMs = 10;

}  // namespace

Signal bellTone(Phase step, std::span<const Partial> partials) {
    int longest = 0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decayMs);
    Signal tone(samplesForMs(kAttackMs + kRingTimeConstants * longest), 0);
    for (const Partial& p : partials) {
        // A partial at or above half the sample rate would fold back as a wrong pitch.
        if (uint64_t{step} * uint64_t(p.ratioPermille) / 1000 >= kHalfCycle) continue;
        Phase partialStep = scaleStep(step, p.ratioPermille);
        Decay decay(p.decayMs, permille(p.loudnessPermille));
        Phase phase = 0;
        for (Fixed& s : tone) {
            s += mul(sine(phase), decay.next());
            phase += partialStep;
        }
    }
    fadeEdges(tone, kAttackMs, kTailFadeMs);
    return tone;
}

}  // namespace assettools::sound
