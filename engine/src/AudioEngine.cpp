/*
 * Keeps the game's side of sound, namely effect handles, the music state and the two volumes, and
 * hands each request on to a replaceable backend. File names become full paths on the way. The
 * state here changes before the backend is called, and the backend gets the call even when the
 * state stays as it was.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/RecordingAudioBackend.h"

namespace engine {
namespace {

Volume toBackend(float asPassed, float clamped) {
    // The clamped volume becomes a share of the maximum, while the second field keeps what the
    // caller passed, even out of range.
    return {clamped / AudioEngine::kMaxGameVolume, asPassed};
}

float clampGameVolume(float volume) {
    // std::clamp would hand a NaN straight back, since its comparisons are all false.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0f, AudioEngine::kMaxGameVolume);
}

SoundFile soundFile(const std::string& fileName) {
    return {fileName, FileUtils::instance().fullPathForFilename(fileName)};
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null backend selects the recording one, so backend_ can be used without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

EffectHandle AudioEngine::playEffect(const std::string& fileName, bool loop) {
    EffectHandle handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 1;  // after wrapping round, 0 stays invalid
    backend_->playEffect(soundFile(fileName), loop, handle);
    return handle;
}

void AudioEngine::stopEffect(EffectHandle handle) {
    backend_->stopEffect(handle);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& fileName) {
    backend_->preloadEffect(soundFile(fileName));
}

void AudioEngine::playBackgroundMusic(const std::string& fileName, bool loop) {
    music_ = MusicState::Playing;
    backend_->playMusic(soundFile(fileName), loop);
}

void AudioEngine::pauseBackgroundMusic() {
    // A pause after a stop leaves Stopped in place, so that a later resume does not turn it into
    // Playing.
    if (music_ == MusicState::Playing) music_ = MusicState::Paused;
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (music_ == MusicState::Paused) music_ = MusicState::Playing;
    backend_->resumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
    music_ = MusicState::Stopped;
    backend_->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampGameVolume(volume);
    backend_->setMusicVolume(toBackend(volume, musicVolume_));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampGameVolume(volume);
    backend_->setEffectsVolume(toBackend(volume, effectsVolume_));
}

void AudioEngine::reset() {
    backend_ = std::make_unique<RecordingAudioBackend>();
    // Handles given out before a reset can come up again after it.
    nextHandle_ = 1;
    music_ = MusicState::Stopped;
    musicVolume_ = effectsVolume_ = kMaxGameVolume;
}

}  // namespace engine
