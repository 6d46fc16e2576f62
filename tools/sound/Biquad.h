#pragma once
// A second-order filter in fixed point, with the usual designs (the audio EQ cookbook's low-,
// high- and band-pass) and a formant resonator.
#include "sound/Fixed.h"

namespace assettools::sound {

// Coefficients in Q28; a0 is 1. y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct BiquadCoefficients {
    int64_t b0, b1, b2, a1, a2;
};

// q in tenths (7 = 0.7).
BiquadCoefficients lowPass(int hz, int qTenths);
BiquadCoefficients highPass(int hz, int qTenths);
BiquadCoefficients bandPass(int hz, int qTenths);  // 1 at the centre
// All-pole resonance at hz of the given bandwidth, 1 at 0 Hz: cascaded, they make a vocal tract.
BiquadCoefficients resonator(int hz, int bandwidthHz);

class Biquad {
  public:
    explicit Biquad(const BiquadCoefficients& c) : c_(c) {}
    void set(const BiquadCoefficients& c) { c_ = c; }
    Fixed process(Fixed x);

  private:
    BiquadCoefficients c_;
    int64_t x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assettools::sound
