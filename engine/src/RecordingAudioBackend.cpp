/*
 * Turns the audio calls into AudioEvent values for an observer; nothing is played here. Each
 * method fills in the fields its kind of event uses, leaves the rest at their defaults and hands
 * the event to tell(), through which they all pass.
 */
#include "engine/RecordingAudioBackend.h"

namespace engine {

using Kind = AudioEvent::Kind;

void RecordingAudioBackend::playEffect(const SoundFile& file, bool loop, EffectHandle handle) {
    tell({.kind = Kind::PlayEffect,
          .fileName = file.name,
          .path = file.path,
          .loop = loop,
          .handle = handle});
}

void RecordingAudioBackend::stopEffect(EffectHandle handle) {
    tell({.kind = Kind::StopEffect, .handle = handle});
}

void RecordingAudioBackend::stopAllEffects() {
    tell({.kind = Kind::StopAllEffects});
}

void RecordingAudioBackend::preloadEffect(const SoundFile& file) {
    tell({.kind = Kind::PreloadEffect, .fileName = file.name, .path = file.path});
}

void RecordingAudioBackend::playMusic(const SoundFile& file, bool loop) {
    tell({.kind = Kind::PlayMusic, .fileName = file.name, .path = file.path, .loop = loop});
}

void RecordingAudioBackend::pauseMusic() {
    tell({.kind = Kind::PauseMusic});
}

void RecordingAudioBackend::resumeMusic() {
    tell({.kind = Kind::ResumeMusic});
}

void RecordingAudioBackend::stopMusic() {
    tell({.kind = Kind::StopMusic});
}

void RecordingAudioBackend::setMusicVolume(Volume volume) {
    // Both forms of the volume go out: the level and the number as the game passed it.
    tell({.kind = Kind::MusicVolume, .volume = volume.level, .gameVolume = volume.asPassed});
}

void RecordingAudioBackend::setEffectsVolume(Volume volume) {
    tell({.kind = Kind::EffectsVolume, .volume = volume.level, .gameVolume = volume.asPassed});
}

void RecordingAudioBackend::tell(const AudioEvent& event) {
    // Without an observer the event is dropped. It lives only for this call, so an observer that
    // needs it later must copy it.
    if (observer_) observer_(event);
}

}  // namespace engine
