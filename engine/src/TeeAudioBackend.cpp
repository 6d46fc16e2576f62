/*
 * Passes each call on to two backends with the same arguments, so both are asked for the same
 * sounds and volumes. It keeps no playback state of its own, and second_ gets a call only after
 * first_ has returned.
 */
#include "engine/TeeAudioBackend.h"

namespace engine {

void TeeAudioBackend::playEffect(const SoundFile& file, bool loop, EffectHandle handle) {
    // Both backends get the same handle, so one stopEffect with it later reaches the sound in
    // each.
    first_->playEffect(file, loop, handle);
    second_->playEffect(file, loop, handle);
}

void TeeAudioBackend::stopEffect(EffectHandle handle) {
    first_->stopEffect(handle);
    second_->stopEffect(handle);
}

void TeeAudioBackend::stopAllEffects() {
    first_->stopAllEffects();
    second_->stopAllEffects();
}

void TeeAudioBackend::preloadEffect(const SoundFile& file) {
    first_->preloadEffect(file);
    second_->preloadEffect(file);
}

void TeeAudioBackend::playMusic(const SoundFile& file, bool loop) {
    first_->playMusic(file, loop);
    second_->playMusic(file, loop);
}

void TeeAudioBackend::pauseMusic() {
    first_->pauseMusic();
    second_->pauseMusic();
}

void TeeAudioBackend::resumeMusic() {
    first_->resumeMusic();
    second_->resumeMusic();
}

void TeeAudioBackend::stopMusic() {
    first_->stopMusic();
    second_->stopMusic();
}

void TeeAudioBackend::setMusicVolume(Volume volume) {
    first_->setMusicVolume(volume);
    second_->setMusicVolume(volume);
}

void TeeAudioBackend::setEffectsVolume(Volume volume) {
    first_->setEffectsVolume(volume);
    second_->setEffectsVolume(volume);
}

}  // namespace engine
