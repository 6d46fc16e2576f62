/*
 * Pulls sound from the mixdown in step with the director's frame counter and collects it until it
 * is written out as one WAV file. Only frames that frameDone has seen are in the samples, so it
 * has to be called after the last frame and before write.
 */
#include "replay/AudioOut.h"

#include "engine/Director.h"
#include "engine/WavFile.h"

namespace replay {
namespace {

using engine::Director;
using engine::MixdownAudioBackend;

constexpr int kMono = 1;
static_assert(MixdownAudioBackend::kRate % Director::kFramesPerSecond == 0,
              "a frame's sound is a whole number of samples");
constexpr size_t kSamplesPerFrame = MixdownAudioBackend::kRate / Director::kFramesPerSecond;

}  // namespace

// The callback keeps `errors` by reference, so the stream must outlive the mixdown, which holders
// of backend() can keep alive after this object.
AudioOut::AudioOut(std::string path, std::ostream& errors)
    : path_(std::move(path)),
      mixdown_(std::make_shared<MixdownAudioBackend>(
          [&errors](const std::string& line) { errors << line << '\n'; })),
      framesHeard_(Director::instance().framesRun()) {}

void AudioOut::frameDone() {
    const long frames = Director::instance().framesRun();
    // A director that started over counts from there.
    if (frames < framesHeard_) framesHeard_ = frames;
    // Going from frame 10 to 13 asks for 3 * kSamplesPerFrame samples.
    mixdown_->render(size_t(frames - framesHeard_) * kSamplesPerFrame, samples_);
    framesHeard_ = frames;
}

engine::WriteResult AudioOut::write() const {
    // Tested before the file's bytes are built, so a sound that is too long leaves the path
    // untouched.
    if (samples_.size() > engine::wavMostSamples())
        return {false, "more sound than a WAV file holds"};
    return engine::writeFileAtomically(
        path_, engine::wavBytes({MixdownAudioBackend::kRate, kMono, samples_}));
}

}  // namespace replay
