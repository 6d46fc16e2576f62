#pragma once
// A sound as one channel at another rate: the channels averaged, and straight lines between
// neighbouring samples. Integer arithmetic, so the same sound gives the same samples anywhere.
#include <cstdint>
#include <vector>

#include "engine/WavFile.h"

namespace engine {

std::vector<int16_t> monoAtRate(const PcmSound& sound, int rate);

}  // namespace engine
