#pragma once
// Loudness: measuring a signal and setting it to a target, and the conversion to 16-bit PCM.
#include <vector>

#include "sound/Fixed.h"

namespace assettools::sound {

Fixed peakOf(const Signal& signal);
Fixed rmsOf(const Signal& signal);

// Scales the signal so that its RMS over the whole of it is the target.
void setRms(Signal& signal, Fixed target);

// Full scale is 32767; a value past it saturates (the levels keep well below).
std::vector<int16_t> toPcm16(const Signal& signal);

}  // namespace assettools::sound
