#include "sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/Log.h"
#include "sdl/SoundOutputProbe.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;  // stereo
// Frames per mixing pass: small, so that an effect starts soon after the touch.
constexpr int kBufferFrames = 1024;

// Null driver: SDL's own choice. On failure nothing stays open and `error` says why.
bool openOn(const char* driver, std::string& error) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool audioUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Back to SDL_AUDIODRIVER as the user set it, for whoever opens audio next.
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!audioUp) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) !=
        0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    std::string error;
    // With no card and no sound server, SDL's own choice would only make ALSA print its
    // complaints before falling back; unless the user named a driver, go silent at once.
    const char* named = std::getenv("SDL_AUDIODRIVER");
    if ((!named || !*named) && !anySoundOutput(soundPlacesHere())) {
        if (!openOn(kSilentDriver, error)) {
            log("audio: no sound device, and SDL's %s driver does not open (%s)", kSilentDriver,
                error.c_str());
            return nullptr;
        }
        log("audio: no sound device; running silent on SDL's %s driver", kSilentDriver);
    } else if (!openOn(nullptr, error)) {
        std::string silentError;
        if (!openOn(kSilentDriver, silentError)) {
            log("audio: no sound device (%s), and SDL's %s driver does not open either (%s)",
                error.c_str(), kSilentDriver, silentError.c_str());
            return nullptr;
        }
        log("audio: no sound device (%s); running silent on SDL's %s driver", error.c_str(),
            kSilentDriver);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<MixerDevice>(new MixerDevice(driver ? driver : ""));
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
