#pragma once
// Sound effects by file name with handles, and one background music track. Volumes arrive as
// the game passes them (0 to 10) and are mapped onto the backend's range.
#include <memory>
#include <string>

namespace engine {

using EffectHandle = unsigned;

// What actually makes (or records) the sound. Volumes are 0..1 here.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const std::string& path, bool loop, EffectHandle handle) = 0;
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class AudioEngine {
  public:
    static AudioEngine& instance();
    static constexpr float kMaxGameVolume = 10;

    // Until a backend is set, a recording one (silent) is used.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();

    // Handles count up from 1; 0 is never a valid handle.
    EffectHandle playEffect(const std::string& fileName, bool loop = false);
    void stopEffect(EffectHandle handle);
    void stopAllEffects();
    void preloadEffect(const std::string& fileName);

    void playBackgroundMusic(const std::string& fileName, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }

    // As the game passes them: 0..10, clamped.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    float getEffectsVolume() const { return effectsVolume_; }

    // Back to the first handle, nothing playing (hosts and tests that start over).
    void reset();

  private:
    std::unique_ptr<AudioBackend> backend_;
    EffectHandle nextHandle_ = 1;
    bool musicPlaying_ = false;
    float musicVolume_ = kMaxGameVolume, effectsVolume_ = kMaxGameVolume;
};

}  // namespace engine
