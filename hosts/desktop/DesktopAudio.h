#pragma once
// The desktop's sound: SDL_mixer behind the engine's audio engine, silent through SDL's dummy
// driver on a machine without a sound device. Music changes are also told on the console.
#include <memory>
#include <ostream>

#include "engine/AudioEngine.h"

namespace desktop {

// Every call also goes to `alsoHearing` when there is one, with or without a sound device.
void startAudio(std::ostream& console, std::shared_ptr<engine::AudioBackend> alsoHearing = nullptr);
// Back to the engine's silent default; closes the sound device.
void stopAudio();

}  // namespace desktop
