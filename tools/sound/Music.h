#pragma once
// The main menu's music: the chorus of Jingle Bells (public domain) on bells, with a soft bass,
// off-beat chords and sleigh bells, as one seamless loop.
#include "sound/Fixed.h"

namespace assettools::sound {

Signal mainMenuMusic();

}  // namespace assettools::sound
