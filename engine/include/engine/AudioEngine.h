#pragma once
// Sound effects by file name with handles, and one background music track. Volumes arrive as
// the game passes them (0 to 10) and are mapped onto the backend's range.
#include <memory>
#include <string>

namespace engine {

using EffectHandle = unsigned;

// A sound as the game named it and where it is on disk (through FileUtils' asset root).
struct SoundFile {
    std::string name;
    std::string path;
};

// A volume for the backend (0..1) with the value the game passed, unclamped, for traces.
struct Volume {
    float level;
    float asPassed;
};

// What actually makes (or records) the sound. Every call the game makes is passed on, even one
// that changes nothing (a resume with no music), so a backend ignores what it cannot do.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const SoundFile& file, bool loop, EffectHandle handle) = 0;
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const SoundFile& file) = 0;
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(Volume volume) = 0;
    virtual void setEffectsVolume(Volume volume) = 0;
};

class AudioEngine {
  public:
    static AudioEngine& instance();
    static constexpr float kMaxGameVolume = 10;

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Null means the silent default (a recording backend with no observer). A new backend is
    // not told the current volumes: hosts set it before the game runs.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Handles count up from 1; 0 is never a valid handle.
    EffectHandle playEffect(const std::string& fileName, bool loop = false);
    void stopEffect(EffectHandle handle);
    void stopAllEffects();
    void preloadEffect(const std::string& fileName);

    void playBackgroundMusic(const std::string& fileName, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // As far as the engine knows: a track that is not looping counts as playing until stopped.
    bool isBackgroundMusicPlaying() const { return music_ == MusicState::Playing; }

    // As the game passes them: 0..10, clamped (NaN counts as 0).
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    float getEffectsVolume() const { return effectsVolume_; }

    // As new: the silent default backend, the first handle next, no music, full volumes
    // (hosts and tests that start over). The dropped backend is not told anything.
    void reset();

  private:
    enum class MusicState { Stopped, Playing, Paused };

    std::unique_ptr<AudioBackend> backend_;
    EffectHandle nextHandle_ = 1;
    MusicState music_ = MusicState::Stopped;
    float musicVolume_ = kMaxGameVolume, effectsVolume_ = kMaxGameVolume;
};

}  // namespace engine
