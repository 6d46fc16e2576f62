#pragma once
// Fixed-point numbers for the sound synthesiser. Integer arithmetic gives the same samples with
// every compiler, standard library and CPU; floating point need not (fused multiply-add, libm).
#include <cstdint>
#include <vector>

namespace assettools::sound {

constexpr int kSampleRate = 22050;

// Signals, gains and envelopes: 1.0 (full scale) is 1 << 20, so mixes have headroom in 32 bits.
using Fixed = int32_t;
constexpr int kFixedBits = 20;
constexpr Fixed kOne = 1 << kFixedBits;

using Signal = std::vector<Fixed>;

constexpr Fixed mul(Fixed a, Fixed b) {
    return static_cast<Fixed>((int64_t{a} * b) >> kFixedBits);
}
constexpr Fixed permille(int p) {
    return static_cast<Fixed>(int64_t{p} * kOne / 1000);
}
constexpr int samplesForMs(int ms) {
    return static_cast<int>(int64_t{ms} * kSampleRate / 1000);
}

// A whole number of decibels at or below 0 dB as a gain: -1 dB applied again and again.
constexpr Fixed fromDb(int db) {
    constexpr int64_t kMinusOneDb = 956973408;  // 10^(-1/20) in Q30
    int64_t gain = int64_t{1} << 30;
    for (int step = 0; step < -db; ++step)
        gain = (gain * kMinusOneDb) >> 30;
    return static_cast<Fixed>(gain >> (30 - kFixedBits));
}

}  // namespace assettools::sound
