#pragma once
// The audio backend that makes sound, through SDL2_mixer. Every call comes from the game
// thread; the mixer's audio thread never calls back into this state.
#include <memory>
#include <string>

#include "engine/AudioEngine.h"

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Opens SDL's audio subsystem and the mixer. When no sound device can be opened it falls
    // back to SDL's "dummy" driver (silent, but every call works) and logs one line saying so.
    // Null only when even that fails (logged). One backend at a time: they share the mixer.
    static std::unique_ptr<SdlMixerAudioBackend> open();
    // Halts everything, frees, closes the mixer and SDL audio: drop it before the host's SDL_Quit.
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    // SDL's audio driver in use ("dummy", "pulseaudio", ...); silent means the dummy one.
    const std::string& driverName() const;
    bool isSilent() const;

    // What is sounding now, for tests and the host's diagnostics.
    bool isEffectPlaying(EffectHandle handle) const;
    bool isMusicPlaying() const;  // playing and not paused
    bool isMusicPaused() const;
    int musicVolume() const;  // 0..MIX_MAX_VOLUME as applied
    int effectsVolume() const;

    void playEffect(const SoundFile& file, bool loop, EffectHandle handle) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    void preloadEffect(const SoundFile& file) override;
    void playMusic(const SoundFile& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(Volume volume) override;
    void setEffectsVolume(Volume volume) override;

  private:
    struct Parts;  // the SDL side, kept out of this header
    explicit SdlMixerAudioBackend(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
