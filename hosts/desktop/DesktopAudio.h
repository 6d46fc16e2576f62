#pragma once
// The desktop's sound: SDL_mixer behind the engine's audio engine, silent through SDL's dummy
// driver on a machine without a sound device. Music changes are also told on the console.
#include <ostream>

namespace desktop {

void startAudio(std::ostream& console);
// Back to the engine's silent default; closes the sound device.
void stopAudio();

}  // namespace desktop
