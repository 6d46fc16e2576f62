#pragma once
// Equal-tempered pitches by MIDI note number (60 is middle C, 69 the A at 440 Hz).
#include "sound/Oscillator.h"

namespace assettools::sound {

Phase noteStep(int midiNote);

}  // namespace assettools::sound
