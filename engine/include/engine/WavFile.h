#pragma once
// PCM WAV files: read with 8- or 16-bit samples, mono or stereo, at any rate; written 16-bit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Samples as signed 16-bit values, interleaved when there is more than one channel.
struct PcmSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

struct WavRead {
    std::optional<PcmSound> sound;
    std::string error;  // why there is none, for the log
};

// A data chunk that runs past the end of the file keeps the samples that are there.
WavRead readWav(std::string_view bytes);
// At most wavMostSamples() samples: a WAV file's sizes are 32-bit.
std::string wavBytes(const PcmSound& sound);
size_t wavMostSamples();

}  // namespace engine
