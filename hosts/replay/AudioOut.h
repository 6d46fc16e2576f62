#pragma once
// `--audio-out FILE`: what the game plays, mixed down in the game's own time (the sound of
// 1/60 s for each frame the director runs, however long the frame took) and written to FILE
// as a WAV file at the end: one channel of 16-bit samples at the mixdown's rate. A sound file
// that gives no sound is said on the host's error stream, not in the game's log, so that the
// trace of a run stays the same with the mixdown as without.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/MixdownAudioBackend.h"

namespace replay {

class AudioOut {
  public:
    // Counts the director's frames from those it has run already.
    AudioOut(std::string path, std::ostream& errors);

    const std::string& path() const { return path_; }
    // To be told every call the game makes, beside the host's own backend.
    std::shared_ptr<engine::AudioBackend> backend() const { return mixdown_; }
    // After each call into the core's frame: the sound of the frames run since the last time.
    void frameDone();
    const std::vector<int16_t>& samples() const { return samples_; }
    // The file, whole or not at all.
    [[nodiscard]] engine::WriteResult write() const;

  private:
    std::string path_;
    std::shared_ptr<engine::MixdownAudioBackend> mixdown_;
    std::vector<int16_t> samples_;
    long framesHeard_;
};

}  // namespace replay
