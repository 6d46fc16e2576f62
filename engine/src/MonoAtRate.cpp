/*
 * Averages interleaved frames into one channel, then resamples by linear interpolation when the
 * rates differ.
 */
#include "MonoAtRate.h"

namespace engine {
namespace {

std::vector<int16_t> downmixed(const PcmSound& sound) {
    const size_t channels = size_t(sound.channels);
    // The division drops an incomplete last frame; channels must not be zero.
    std::vector<int16_t> mono(sound.samples.size() / channels);
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        int sum = 0;
        for (size_t c = 0; c < channels; ++c)
            sum += sound.samples[frame * channels + c];
        mono[frame] = int16_t(sum / int(channels));
    }
    return mono;
}

}  // namespace

std::vector<int16_t> monoAtRate(const PcmSound& sound, int rate) {
    std::vector<int16_t> mono = downmixed(sound);
    if (sound.rate == rate || mono.empty()) return mono;
    const int64_t from = sound.rate, to = rate;
    // Rounding down keeps `whole` inside mono: three samples going from 22050 to 44100 give six,
    // and i = 5 reads position 2.5.
    const size_t count = size_t(int64_t(mono.size()) * to / from);
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        // Output sample i falls at input position i * from / to: `whole` and `part` / to.
        const int64_t position = int64_t(i) * from;
        const size_t whole = size_t(position / to);
        const int64_t part = position % to;
        const int64_t a = mono[whole];
        // Past the last input sample there is no neighbour, so the last value is held: 0, 100, 200
        // doubled ends in 200, 200.
        const int64_t b = whole + 1 < mono.size() ? mono[whole + 1] : a;
        out[i] = int16_t(a + (b - a) * part / to);
    }
    return out;
}

}  // namespace engine
