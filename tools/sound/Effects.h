#pragma once
// The short sound effects (one-shots, each under a second).
#include "sound/Fixed.h"

namespace assettools::sound {

Signal buttonClick();   // a friendly "tock"
Signal scissorSnip();   // two blades' shear and click
Signal sprayHiss();     // "psssht"
Signal bubblePop();     // a rising bubble pop with a little sparkle
Signal rollerSqueak();  // the straightener's squeak and sizzle, "shhk"
Signal sparkleChime();  // a rising little chime among twinkles

}  // namespace assettools::sound
