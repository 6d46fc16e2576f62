#pragma once
// The characters' voices, spoken by the vocal synthesiser.
#include "sound/Fixed.h"

namespace assettools::sound {

Signal normalVoice();  // a content "mm-hm"
Signal happyVoice();   // a rising giggle, "hee-hee-hee"
Signal sadVoice();     // a falling, low "oh no"
Signal blowVoice();    // a puff into a lip trill, "p-brrr"
Signal weirdVoice();   // a silly warble, "blblbl-huh?"

}  // namespace assettools::sound
