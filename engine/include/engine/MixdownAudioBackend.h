#pragma once
// An audio backend that makes no sound but mixes what would sound into samples on request:
// effects and the music with their volumes, for a host that writes what a run played to a file
// in the run's own time. It reads PCM WAV files (whatever their name says) of 8- or 16-bit
// samples, mono or stereo, at any rate; a file it cannot read is silent, reported once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"

namespace engine {

class MixdownSounds;

class MixdownAudioBackend : public AudioBackend {
  public:
    // What render() gives: one channel of signed 16-bit samples at this rate.
    static constexpr int kRate = 44100;

    // Where the line about a file that gives no sound goes: the engine's log unless given (a
    // host whose log is a record of the game may want it elsewhere).
    using Report = std::function<void(const std::string& line)>;
    explicit MixdownAudioBackend(Report report = {});
    ~MixdownAudioBackend() override;
    MixdownAudioBackend(const MixdownAudioBackend&) = delete;
    MixdownAudioBackend& operator=(const MixdownAudioBackend&) = delete;

    // Appends the next `count` samples of what plays to `out`, clipped to the 16-bit range,
    // and moves every voice on by as much.
    void render(size_t count, std::vector<int16_t>& out);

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
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> sound;
        bool loop = false;
        size_t at = 0;
        // Adds the next samples times `gain` into `mix`; false once a sound played once ends.
        bool addInto(std::vector<int64_t>& mix, int gain);
    };
    std::optional<Voice> voiceOf(const SoundFile& file, bool loop);

    std::unique_ptr<MixdownSounds> sounds_;
    std::vector<std::pair<EffectHandle, Voice>> effects_;
    std::optional<Voice> music_;
    bool musicPaused_ = false;
    // Full at first, as the engine's own volumes start.
    int musicGain_, effectsGain_;
};

}  // namespace engine
