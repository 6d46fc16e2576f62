#pragma once
// A silent audio backend that tells an observer of every call: for headless hosts and tests.
#include <functional>
#include <string>

#include "engine/AudioEngine.h"

namespace engine {

struct AudioEvent {
    enum class Kind {
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PreloadEffect,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        MusicVolume,
        EffectsVolume
    };
    Kind kind;
    // For the kinds that name a file: as the game gave it, and the full path.
    std::string fileName{};
    std::string path{};
    bool loop = false;
    EffectHandle handle = 0;
    // For the volume kinds: the backend's level (0..1) and what the game passed.
    float volume = 0;
    float gameVolume = 0;
};

class RecordingAudioBackend : public AudioBackend {
  public:
    using Observer = std::function<void(const AudioEvent&)>;
    explicit RecordingAudioBackend(Observer observer = {}) : observer_(std::move(observer)) {}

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
    void tell(const AudioEvent& event);
    Observer observer_;
};

}  // namespace engine
