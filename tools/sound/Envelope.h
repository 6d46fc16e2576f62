#pragma once
// Envelopes: curves through knots, exponential decays and edge fades.
#include <span>

#include "sound/Fixed.h"

namespace assettools::sound {

struct Knot {
    int ms;
    int value;
};

// The curve through the knots (in time order) at sample n: linear between knots, flat before
// the first and after the last.
int64_t curveAt(std::span<const Knot> knots, int n);
// A curve of loudness knots in thousandths, as a gain.
Fixed gainAt(std::span<const Knot> knots, int n);

// Falls by a factor e every time constant, from a start level.
class Decay {
  public:
    explicit Decay(int timeConstantMs, Fixed start = kOne);
    Fixed next();

  private:
    int64_t levelQ30_;
    int64_t keepQ30_;  // the share of the level kept from one sample to the next
};

// Linear ramps at both ends: a one-shot starts and stops at silence.
void fadeEdges(Signal& signal, int inMs, int outMs);

}  // namespace assettools::sound
