/*
 * Joins the engine's audio calls to the mixer. open() first gets a device and builds the parts on
 * it; after that, effects go from the chunk cache to a channel, while music goes to the one track.
 * Volumes are turned from levels into the mixer's range on the way.
 */
#include "engine/SdlMixerAudioBackend.h"

#include "sdl/ChunkCache.h"
#include "sdl/EffectChannels.h"
#include "sdl/MixerArguments.h"
#include "sdl/MixerDevice.h"
#include "sdl/MusicTrack.h"
#include "sdl/SoundFailureLog.h"

namespace engine {

// Declared in the order they open: destroyed the other way round, the device last.
struct SdlMixerAudioBackend::Parts {
    explicit Parts(std::unique_ptr<MixerDevice> openDevice) : device(std::move(openDevice)) {}

    std::unique_ptr<MixerDevice> device;
    // Above the cache and the track, which both hold a reference to it.
    SoundFailureLog failures;
    // Must stay above the channels: they are then destroyed first, halting every effect before the
    // chunks being played are freed.
    ChunkCache chunks{failures};
    EffectChannels channels;
    MusicTrack music{failures};
};

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
    std::unique_ptr<MixerDevice> device = MixerDevice::open();
    if (!device) return nullptr;
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend(std::make_unique<Parts>(std::move(device))));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(std::unique_ptr<Parts> parts)
    : parts_(std::move(parts)) {}

// Defaulted here because destroying the pointer needs the full definition of Parts.
SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

const std::string& SdlMixerAudioBackend::driverName() const {
    return parts_->device->driverName();
}

bool SdlMixerAudioBackend::isSilent() const {
    return driverName() == MixerDevice::kSilentDriver;
}

bool SdlMixerAudioBackend::isEffectPlaying(EffectHandle handle) const {
    return parts_->channels.isPlaying(handle);
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return parts_->music.isPlaying();
}

bool SdlMixerAudioBackend::isMusicPaused() const {
    return parts_->music.isPaused();
}

int SdlMixerAudioBackend::musicVolume() const {
    return parts_->music.volume();
}

int SdlMixerAudioBackend::effectsVolume() const {
    return parts_->channels.volume();
}

void SdlMixerAudioBackend::playEffect(const SoundFile& file, bool loop, EffectHandle handle) {
    // A file that did not load gives null, and then no channel is taken.
    if (Mix_Chunk* chunk = parts_->chunks.get(file.path))
        parts_->channels.play(chunk, loop, handle);
}

void SdlMixerAudioBackend::stopEffect(EffectHandle handle) {
    parts_->channels.stop(handle);
}

void SdlMixerAudioBackend::stopAllEffects() {
    parts_->channels.stopAll();
}

void SdlMixerAudioBackend::preloadEffect(const SoundFile& file) {
    // Only the cache entry matters here; a failed load is logged now and a later playEffect() does
    // not retry it.
    parts_->chunks.get(file.path);
}

void SdlMixerAudioBackend::playMusic(const SoundFile& file, bool loop) {
    parts_->music.play(file.path, loop);
}

void SdlMixerAudioBackend::pauseMusic() {
    parts_->music.pause();
}

void SdlMixerAudioBackend::resumeMusic() {
    parts_->music.resume();
}

void SdlMixerAudioBackend::stopMusic() {
    parts_->music.stop();
}

void SdlMixerAudioBackend::setMusicVolume(Volume volume) {
    // A level of 0.5 becomes 64 on the mixer's range of 0 to 128.
    parts_->music.setVolume(toMixerVolume(volume.level));
}

void SdlMixerAudioBackend::setEffectsVolume(Volume volume) {
    parts_->channels.setVolume(toMixerVolume(volume.level));
}

}  // namespace engine
