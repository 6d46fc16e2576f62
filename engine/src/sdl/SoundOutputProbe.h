#pragma once
// Whether this machine has anything that could play sound, asked without opening a device:
// asking ALSA itself prints its complaints on standard error when there is no card.
#include <string>

namespace engine {

struct SoundPlaces {
    std::string cardDevices = "/dev/snd";         // sound cards' device nodes (pcmC0D0p, ...)
    std::string cardList = "/proc/asound/cards";  // the kernel's list of sound cards
    std::string runtimeFolder;                    // $XDG_RUNTIME_DIR, where sound servers listen
    bool serverNamed = false;                     // $PULSE_SERVER names a sound server elsewhere
};

// The places of this machine and process.
SoundPlaces soundPlacesHere();

// False only when there is no sound card and no sound server to reach.
bool anySoundOutput(const SoundPlaces& places);

}  // namespace engine
