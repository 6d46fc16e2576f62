#pragma once
// Placing a rendered part (a note, a drop, a click) into a longer signal.
#include "sound/Fixed.h"

namespace assettools::sound {

// Adds part * gain from sample `at` on; what falls past the end is cut off.
void mixAt(Signal& into, const Signal& part, int at, Fixed gain);

// As mixAt, but what falls past the end of a loop comes round to its start: a note's tail
// rings on across the loop point, so the loop joins without a click.
void mixAround(Signal& loop, const Signal& part, int at, Fixed gain);

}  // namespace assettools::sound
