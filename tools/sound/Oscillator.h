#pragma once
// Sine oscillators on a 32-bit phase: a whole cycle is 2^32, so the phase wraps by itself.
#include <cstdint>

#include "sound/Fixed.h"

namespace assettools::sound {

using Phase = uint32_t;

constexpr Phase kQuarterCycle = Phase{1} << 30;
constexpr Phase kHalfCycle = Phase{1} << 31;

// The phase advance per sample of a tone.
constexpr Phase stepForHz(int hz) {
    return static_cast<Phase>((uint64_t(hz) << 32) / kSampleRate);
}
constexpr Phase stepForMilliHz(int64_t milliHz) {
    return static_cast<Phase>((uint64_t(milliHz) << 32) / (uint64_t{kSampleRate} * 1000));
}
// A step scaled by a ratio in thousandths (a partial's or an interval's ratio).
constexpr Phase scaleStep(Phase step, int ratioPermille) {
    return static_cast<Phase>(uint64_t{step} * uint64_t(ratioPermille) / 1000);
}

// sin(2 pi phase / 2^32) in Q30 (for filter design) and as a Fixed signal.
int32_t sineQ30(Phase phase);
inline Fixed sine(Phase phase) {
    return sineQ30(phase) >> (30 - kFixedBits);
}
inline int32_t cosineQ30(Phase phase) {
    return sineQ30(phase + kQuarterCycle);
}

// A sine whose step moves from one value to another over a sweep, then stays.
class Sweep {
  public:
    // A zero-length sweep is a steady tone at `to`.
    Sweep(Phase from, Phase to, int samples)
        : from_(from), to_(to), samples_(samples > 0 ? samples : 1) {}
    Fixed next();

  private:
    Phase from_, to_;
    int samples_;
    int n_ = 0;
    Phase phase_ = 0;
};

}  // namespace assettools::sound
