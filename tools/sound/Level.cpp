#include "sound/Level.h"

#include <algorithm>
#include <cstdlib>

namespace assettools::sound {

namespace {

uint64_t squareRoot(uint64_t v) {
    uint64_t root = 0;
    for (uint64_t bit = uint64_t{1} << 62; bit != 0; bit >>= 2) {
        if (v >= root + bit) {
            v -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

void scale(Signal& signal, Fixed numerator, Fixed denominator) {
    for (Fixed& s : signal)
        s = static_cast<Fixed>(int64_t{s} * numerator / denominator);
}

}  // namespace

Fixed peakOf(const Signal& signal) {
    Fixed peak = 0;
    for (Fixed s : signal)
        peak = std::max(peak, std::abs(s));
    return peak;
}

Fixed rmsOf(const Signal& signal) {
    if (signal.empty()) return 0;
    // Each square is below 2^42 for a signal under 2 (full scale 1): sums of millions fit.
    uint64_t sum = 0;
    for (Fixed s : signal)
        sum += uint64_t(int64_t{s} * s);
    return static_cast<Fixed>(squareRoot(sum / signal.size()));
}

void setRms(Signal& signal, Fixed target) {
    // First to a peak of 1, so that the sum of squares cannot overflow, then to the target.
    Fixed peak = peakOf(signal);
    if (peak == 0) return;
    scale(signal, kOne, peak);
    scale(signal, target, rmsOf(signal));
}

std::vector<int16_t> toPcm16(const Signal& signal) {
    constexpr int kShift = kFixedBits - 15;
    constexpr int kRounding = 1 << (kShift - 1);
    std::vector<int16_t> pcm;
    pcm.reserve(signal.size());
    for (Fixed s : signal)
        pcm.push_back(static_cast<int16_t>(std::clamp((s + kRounding) >> kShift, -32767, 32767)));
    return pcm;
}

}  // namespace assettools::sound
