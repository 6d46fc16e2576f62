/*
 * Mixes music and effects in software into 16-bit samples. Playing a file makes a Voice, a shared
 * sample buffer with its own read position; each render adds the playing voices times their gain
 * into a 64-bit mix, drops those that have ended, then scales and clips the sums. Gains are
 * applied while rendering, so a volume change also reaches sounds already playing.
 */
#include "engine/MixdownAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "MixdownSounds.h"

namespace engine {
namespace {

// A volume's level as a whole-number gain over this.
constexpr int kFullGain = 256;

int gainOf(Volume volume) {
    if (!(volume.level > 0)) return 0;  // NaN too
    if (volume.level >= 1) return kFullGain;
    // A level of 0.5 gives 128; one of 0.001 gives 0.256, which rounds to silence.
    return int(std::lround(volume.level * float(kFullGain)));
}

int16_t clipped(int64_t sample) {
    constexpr int64_t kLowest = std::numeric_limits<int16_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int16_t>::max();
    return int16_t(std::clamp(sample, kLowest, kHighest));
}

}  // namespace

MixdownAudioBackend::MixdownAudioBackend(Report report)
    : sounds_(std::make_unique<MixdownSounds>(kRate, std::move(report))),
      musicGain_(kFullGain),
      effectsGain_(kFullGain) {}

MixdownAudioBackend::~MixdownAudioBackend() = default;

// Returns whether the voice has more to give, so that render can drop it. Three samples without
// loop and a mix of two: the first call leaves at on 2 and returns true, the second adds one
// sample and returns false.
bool MixdownAudioBackend::Voice::addInto(std::vector<int64_t>& mix, int gain) {
    const std::vector<int16_t>& samples = *sound;
    for (int64_t& out : mix) {
        if (at == samples.size()) {
            if (!loop) return false;
            at = 0;
        }
        out += int64_t(samples[at++]) * gain;
    }
    return loop || at < samples.size();
}

void MixdownAudioBackend::render(size_t count, std::vector<int16_t>& out) {
    // A full-scale sample at full gain is 32767 * 256 = 8388352. Wide sums leave room for many of
    // these, so clipping can wait until everything is added.
    std::vector<int64_t> mix(count, 0);
    std::erase_if(effects_,
                  [&](auto& effect) { return !effect.second.addInto(mix, effectsGain_); });
    // Paused music is not read, so it keeps its position for resumeMusic.
    if (music_ && !musicPaused_ && !music_->addInto(mix, musicGain_)) music_.reset();
    for (int64_t sample : mix)
        out.push_back(clipped(sample / kFullGain));
}

std::optional<MixdownAudioBackend::Voice> MixdownAudioBackend::voiceOf(const SoundFile& file,
                                                                       bool loop) {
    std::shared_ptr<const std::vector<int16_t>> sound = sounds_->get(file.path);
    if (!sound) return std::nullopt;
    return Voice{std::move(sound), loop};
}

void MixdownAudioBackend::playEffect(const SoundFile& file, bool loop, EffectHandle handle) {
    if (std::optional<Voice> voice = voiceOf(file, loop))
        effects_.emplace_back(handle, std::move(*voice));
}

void MixdownAudioBackend::stopEffect(EffectHandle handle) {
    // Removes every effect started under this handle; an unknown handle changes nothing.
    std::erase_if(effects_, [handle](const auto& effect) { return effect.first == handle; });
}

void MixdownAudioBackend::stopAllEffects() {
    effects_.clear();
}

void MixdownAudioBackend::preloadEffect(const SoundFile& file) {
    sounds_->get(file.path);
}

void MixdownAudioBackend::playMusic(const SoundFile& file, bool loop) {
    // A track that cannot be read still ends the one before it.
    music_ = voiceOf(file, loop);
    musicPaused_ = false;
}

void MixdownAudioBackend::pauseMusic() {
    if (music_) musicPaused_ = true;
}

void MixdownAudioBackend::resumeMusic() {
    musicPaused_ = false;
}

void MixdownAudioBackend::stopMusic() {
    music_.reset();
    musicPaused_ = false;
}

void MixdownAudioBackend::setMusicVolume(Volume volume) {
    musicGain_ = gainOf(volume);
}

void MixdownAudioBackend::setEffectsVolume(Volume volume) {
    effectsGain_ = gainOf(volume);
}

}  // namespace engine
