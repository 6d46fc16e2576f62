#pragma once
// Seeded white noise of our own (xorshift32): the same numbers everywhere, unlike the standard
// library's distributions.
#include <cstdint>

#include "sound/Fixed.h"

namespace assettools::sound {

class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    uint32_t nextBits();
    Fixed next();                    // white, in [-1, 1)
    int below(int limit);            // uniform-ish in [0, limit)
    int between(int low, int high);  // in [low, high]

  private:
    uint32_t state_;
};

}  // namespace assettools::sound
