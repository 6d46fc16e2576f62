/*
 * Computes gains over time: curves looked up by sample number, a decay stepped once per sample,
 * and ramps applied in place.
 */
#include "sound/Envelope.h"

#include <algorithm>

namespace assettools::sound {

// Needs at least one knot. With knots {0, 0} and {50, 1000}, sample 441 is at 20 ms and gives 1000
// * 441000 / 1102500 = 400.
int64_t curveAt(std::span<const Knot> knots, int n) {
    // Times in units of 1 / (kSampleRate * 1000) s, where samples and milliseconds both are whole.
    int64_t at = int64_t{n} * 1000;
    auto sampleOf = [](const Knot& k) { return int64_t{k.ms} * kSampleRate; };
    if (at <= sampleOf(knots.front())) return knots.front().value;
    for (size_t i = 1; i < knots.size(); ++i) {
        int64_t end = sampleOf(knots[i]);
        if (at > end) continue;
        int64_t start = sampleOf(knots[i - 1]);
        int64_t span = end - start;
        int64_t rise = knots[i].value - knots[i - 1].value;
        return knots[i - 1].value + (span > 0 ? rise * (at - start) / span : rise);
    }
    return knots.back().value;
}

Fixed gainAt(std::span<const Knot> knots, int n) {
    return permille(static_cast<int>(curveAt(knots, n)));
}

// Each step keeps 1 - 1/N of the level, N being the time constant in samples: 12 ms gives 264. N
// must not be zero, as it is a divisor.
Decay::Decay(int timeConstantMs, Fixed start)
    : levelQ30_(int64_t{start} << (30 - kFixedBits)),
      keepQ30_((int64_t{1} << 30) - (int64_t{1} << 30) / samplesForMs(timeConstantMs)) {}

Fixed Decay::next() {
    // Read before the step, so the first value is the start level itself.
    Fixed value = static_cast<Fixed>(levelQ30_ >> (30 - kFixedBits));
    levelQ30_ = (levelQ30_ * keepQ30_) >> 30;
    return value;
}

void fadeEdges(Signal& signal, int inMs, int outMs) {
    int size = static_cast<int>(signal.size());
    // Limited to the signal's length, so a short signal is never indexed outside its ends; the two
    // ramps may then overlap.
    int in = std::min(samplesForMs(inMs), size);
    int out = std::min(samplesForMs(outMs), size);
    for (int i = 0; i < in; ++i)
        signal[i] = static_cast<Fixed>(int64_t{signal[i]} * i / in);
    for (int i = 0; i < out; ++i) {
        Fixed& s = signal[size - 1 - i];
        s = static_cast<Fixed>(int64_t{s} * i / out);
    }
}

}  // namespace assettools::sound
