/*
 * Adds a scaled part into a longer signal in place, sample by sample, so parts laid over each
 * other sum.
 */
#include "sound/Mix.h"

#include <cstddef>

namespace assettools::sound {

void mixAt(Signal& into, const Signal& part, int at, Fixed gain) {
    for (size_t i = 0; i < part.size() && at + i < into.size(); ++i)
        into[at + i] += mul(part[i], gain);
}

void mixAround(Signal& loop, const Signal& part, int at, Fixed gain) {
    for (size_t i = 0; i < part.size(); ++i)
        loop[(at + i) % loop.size()] += mul(part[i], gain);
}

}  // namespace assettools::sound
