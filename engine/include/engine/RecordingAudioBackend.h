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
    std::string path;  // effects and music that name a file
    bool loop = false;
    EffectHandle handle = 0;
    float volume = 0;  // 0..1, for the volume kinds
};

class RecordingAudioBackend : public AudioBackend {
  public:
    using Observer = std::function<void(const AudioEvent&)>;
    explicit RecordingAudioBackend(Observer observer = {}) : observer_(std::move(observer)) {}

    void playEffect(const std::string& path, bool loop, EffectHandle handle) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    void tell(AudioEvent event);
    Observer observer_;
};

}  // namespace engine
