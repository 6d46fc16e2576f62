#include "sound/Oscillator.h"

#include <array>

namespace assettools::sound {

namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFractionBits = 32 - kTableBits;
constexpr int64_t kPiQ30 = 3373259426;  // pi * 2^30
constexpr int kTaylorTerms = 6;         // up to x^13: error below 1e-7 on [-pi/2, pi/2]

// sin(x) for x (Q30) in [-pi/2, pi/2] by its Taylor series, in Horner form, integers only.
constexpr int64_t taylorSine(int64_t x) {
    constexpr int64_t kUnit = int64_t{1} << 30;
    int64_t x2 = (x * x) >> 30;
    int64_t sum = kUnit;
    for (int k = kTaylorTerms; k >= 1; --k)
        sum = kUnit - ((x2 * sum) >> 30) / ((2 * k) * (2 * k + 1));
    return (x * sum) >> 30;
}

// One whole cycle plus the first entry again, so that interpolation needs no wrap.
constexpr std::array<int32_t, kTableSize + 1> makeSineTable() {
    std::array<int32_t, kTableSize + 1> table{};
    constexpr int kQuarter = kTableSize / 4;
    for (int i = 0; i <= kTableSize; ++i) {
        // Fold the angle into [-pi/2, pi/2] with sin(pi - a) = sin(a), sin(a - 2 pi) = sin(a).
        int folded = i <= kQuarter ? i : i < 3 * kQuarter ? 2 * kQuarter - i : i - kTableSize;
        table[i] = static_cast<int32_t>(taylorSine(folded * 2 * kPiQ30 / kTableSize));
    }
    return table;
}

constexpr std::array<int32_t, kTableSize + 1> kSineTable = makeSineTable();

}  // namespace

int32_t sineQ30(Phase phase) {
    uint32_t index = phase >> kFractionBits;
    int64_t fraction = phase & ((Phase{1} << kFractionBits) - 1);
    int64_t a = kSineTable[index];
    int64_t b = kSineTable[index + 1];
    return static_cast<int32_t>(a + (((b - a) * fraction) >> kFractionBits));
}

Fixed Sweep::next() {
    int64_t along = n_ < samples_ ? n_ : samples_;
    int64_t step = from_ + (int64_t{to_} - from_) * along / samples_;
    Fixed value = sine(phase_);
    phase_ += static_cast<Phase>(step);
    ++n_;
    return value;
}

}  // namespace assettools::sound
