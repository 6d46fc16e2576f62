#pragma once
// Passes every call on to two backends, the first first: a host that records or mixes down what
// is played beside the backend that plays it.
#include <memory>

#include "engine/AudioEngine.h"

namespace engine {

class TeeAudioBackend : public AudioBackend {
  public:
    // Both non-null; shared, so that their owner may still reach the second (to render it).
    TeeAudioBackend(std::shared_ptr<AudioBackend> first, std::shared_ptr<AudioBackend> second)
        : first_(std::move(first)), second_(std::move(second)) {}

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
    std::shared_ptr<AudioBackend> first_, second_;
};

}  // namespace engine
