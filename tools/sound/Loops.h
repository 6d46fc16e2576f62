#pragma once
// The looping effects: each repeats without a click, for as long as the game plays it.
#include "sound/Fixed.h"

namespace assettools::sound {

Signal showerWater();  // running water with droplets
Signal hairDryer();    // motor hum and blown air

}  // namespace assettools::sound
