/*
 * Builds a chain of audio backends and installs it in the engine's AudioEngine. The outermost link
 * prints music calls and forwards everything; behind it sits the sound device, or a tee that feeds
 * the device and a second listener. The console stream is held by reference, so it has to outlive
 * the installed chain, which stopAudio() takes down.
 */
#include "desktop/DesktopAudio.h"

#include <memory>

#include "engine/AudioEngine.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SdlMixerAudioBackend.h"
#include "engine/TeeAudioBackend.h"

namespace desktop {
namespace {

// Passes every call on, and says on the console what the music does.
class ConsoleAudio : public engine::AudioBackend {
  public:
    ConsoleAudio(std::shared_ptr<engine::AudioBackend> sound, std::ostream& console)
        : sound_(std::move(sound)), console_(console) {}

    void playEffect(const engine::SoundFile& file, bool loop,
                    engine::EffectHandle handle) override {
        sound_->playEffect(file, loop, handle);
    }
    void stopEffect(engine::EffectHandle handle) override { sound_->stopEffect(handle); }
    void stopAllEffects() override { sound_->stopAllEffects(); }
    void preloadEffect(const engine::SoundFile& file) override { sound_->preloadEffect(file); }
    void playMusic(const engine::SoundFile& file, bool loop) override {
        console_ << "music: play " << file.name << " loop=" << loop << std::endl;
        sound_->playMusic(file, loop);
    }
    void pauseMusic() override {
        console_ << "music: pause" << std::endl;
        sound_->pauseMusic();
    }
    void resumeMusic() override {
        console_ << "music: resume" << std::endl;
        sound_->resumeMusic();
    }
    void stopMusic() override {
        console_ << "music: stop" << std::endl;
        sound_->stopMusic();
    }
    void setMusicVolume(engine::Volume volume) override { sound_->setMusicVolume(volume); }
    void setEffectsVolume(engine::Volume volume) override { sound_->setEffectsVolume(volume); }

  private:
    std::shared_ptr<engine::AudioBackend> sound_;
    std::ostream& console_;
};

// Null when there is none.
std::shared_ptr<engine::AudioBackend> soundDevice(std::ostream& console) {
    std::unique_ptr<engine::SdlMixerAudioBackend> mixer = engine::SdlMixerAudioBackend::open();
    if (!mixer) {
        console << "sound: none (the game plays silently)" << std::endl;
        return nullptr;
    }
    console << "sound: " << mixer->driverName() << (mixer->isSilent() ? " (silent)" : "")
            << std::endl;
    // The unique_ptr turns into a shared_ptr to the base class here, because the tee and
    // ConsoleAudio both take shared ownership.
    return mixer;
}

}  // namespace

void startAudio(std::ostream& console, std::shared_ptr<engine::AudioBackend> alsoHearing) {
    std::shared_ptr<engine::AudioBackend> sound = soundDevice(console);
    // With nothing to play on and nobody listening, the engine keeps the backend it has, and no
    // music lines are printed either.
    if (!sound && !alsoHearing) return;
    // Stands in for the device, so that the tee below still gets two backends.
    if (!sound) sound = std::make_shared<engine::RecordingAudioBackend>();  // silent
    if (alsoHearing)
        sound = std::make_shared<engine::TeeAudioBackend>(std::move(sound), std::move(alsoHearing));
    // ConsoleAudio goes outside the tee, so one music call prints one line however many backends
    // hear it.
    engine::AudioEngine::instance().setBackend(
        std::make_unique<ConsoleAudio>(std::move(sound), console));
}

void stopAudio() {
    engine::AudioEngine::instance().reset();
}

}  // namespace desktop
