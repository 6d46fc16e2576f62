#pragma once
// WAV files for the tests, put together byte by byte here rather than by the engine's writer,
// so that a fault in the engine's reading cannot hide behind the same fault in its writing.
#include <string>
#include <vector>

namespace audio_testing {

struct WavShape {
    int rate = 44100;
    int channels = 1;
    int bits = 16;
    int formatTag = 1;       // PCM
    std::string chunkFirst;  // a whole chunk of another kind, before the data
};

// `samples` interleaved, each stored in `bits` as it stands (8-bit ones are unsigned).
std::string wavBytes(const WavShape& shape, const std::vector<int>& samples);

// The samples of a 16-bit mono WAV file as the engine writes it; empty with a failure noted
// when the header is not the one expected at `rate`.
std::vector<int> monoSamplesOf(const std::string& wav, int rate);

}  // namespace audio_testing
