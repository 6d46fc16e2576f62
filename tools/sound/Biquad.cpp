/*
 * Designs second-order filters in integer arithmetic and runs them one sample at a time. Each
 * design works in Q30 from the cosine and sine of its frequency, then normalised() scales the
 * result to Q28 for process(). The filter's state carries over from call to call, so samples must
 * arrive in order.
 */
#include "sound/Biquad.h"

#include "sound/Oscillator.h"

namespace assettools::sound {

namespace {

constexpr int kCoefficientBits = 28;
constexpr int64_t kUnitQ30 = int64_t{1} << 30;
constexpr int64_t kPiQ30 = 3373259426;  // pi * 2^30

struct Angle {
    int64_t cos, sin;  // Q30
};
Angle angleOf(int hz) {
    Phase w = stepForHz(hz);
    return {cosineQ30(w), sineQ30(w)};
}
int64_t alphaOf(const Angle& w, int qTenths) {
    // This is sin / (2 Q) with Q = qTenths / 10, so qTenths must not be zero.
    return w.sin * 10 / (2 * qTenths);
}

// Divides Q30 numerators by a0 (Q30) into Q28 coefficients.
BiquadCoefficients normalised(int64_t b0, int64_t b1, int64_t b2, int64_t a0, int64_t a1,
                              int64_t a2) {
    // The largest inputs are about 2^32, so the shift stays within 64 bits.
    auto q28 = [a0](int64_t v) { return (v << kCoefficientBits) / a0; };
    return {q28(b0), q28(b1), q28(b2), q28(a1), q28(a2)};
}

}  // namespace

BiquadCoefficients lowPass(int hz, int qTenths) {
    Angle w = angleOf(hz);
    int64_t alpha = alphaOf(w, qTenths);
    int64_t b = (kUnitQ30 - w.cos) / 2;
    return normalised(b, 2 * b, b, kUnitQ30 + alpha, -2 * w.cos, kUnitQ30 - alpha);
}

BiquadCoefficients highPass(int hz, int qTenths) {
    Angle w = angleOf(hz);
    int64_t alpha = alphaOf(w, qTenths);
    int64_t b = (kUnitQ30 + w.cos) / 2;
    return normalised(b, -2 * b, b, kUnitQ30 + alpha, -2 * w.cos, kUnitQ30 - alpha);
}

BiquadCoefficients bandPass(int hz, int qTenths) {
    Angle w = angleOf(hz);
    int64_t alpha = alphaOf(w, qTenths);
    return normalised(alpha, 0, -alpha, kUnitQ30 + alpha, -2 * w.cos, kUnitQ30 - alpha);
}

BiquadCoefficients resonator(int hz, int bandwidthHz) {
    // Pole radius exp(-pi bw / fs), to first order: the bandwidths are small beside fs.
    int64_t radius = kUnitQ30 - kPiQ30 * bandwidthHz / kSampleRate;
    // The pole pair gives a1 = -2 r cos w and a2 = r * r. The numerator 1 + a1 + a2 equals the
    // denominator at 0 Hz, which makes the gain there 1.
    int64_t a1 = -2 * ((radius * cosineQ30(stepForHz(hz))) >> 30);
    int64_t a2 = (radius * radius) >> 30;
    return normalised(kUnitQ30 + a1 + a2, 0, 0, kUnitQ30, a1, a2);
}

Fixed Biquad::process(Fixed x) {
    int64_t acc = c_.b0 * x + c_.b1 * x1_ + c_.b2 * x2_ - c_.a1 * y1_ - c_.a2 * y2_;
    int64_t y = acc >> kCoefficientBits;
    // The older slot is filled first; the other way round, both would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<Fixed>(y);
}

}  // namespace assettools::sound
