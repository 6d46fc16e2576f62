/*
 * Each number comes from one step of a shared 32-bit state, so the order of calls decides what
 * each caller gets.
 */
#include "sound/Noise.h"

namespace assettools::sound {

uint32_t Noise::nextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

Fixed Noise::next() {
    return static_cast<int32_t>(nextBits()) >> (31 - kFixedBits);
}

int Noise::below(int limit) {
    return static_cast<int>((nextBits() >> 8) % uint32_t(limit));
}

int Noise::between(int low, int high) {
    return low + below(high - low + 1);
}

}  // namespace assettools::sound
