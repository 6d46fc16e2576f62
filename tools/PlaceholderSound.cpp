/*
 * Builds a whole WAV file in memory: a 44-byte header, then 150 ms of a triangle tone that fades
 * in and out. The hash of the name picks one of 24 pitches, from 330 to 859 Hz. Numbers are
 * written byte by byte, lowest byte first as the format requires, whatever the machine's own byte
 * order.
 */
#include "PlaceholderSound.h"

#include <cstdint>

#include "NameHash.h"

namespace assettools {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kDurationMs = 150;
constexpr int kFadeMs = 20;  // ramps at both ends, so the tone starts and stops without a click
constexpr int kLowestHz = 330;
constexpr int kPitchSteps = 24;  // semitone-ish steps above the lowest pitch
constexpr int kStepHz = 23;
constexpr int kPeak = 6000;  // of 32767: quiet
constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;

void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// The remainder is taken while the hash is still unsigned, so the step stays within 0 to 23.
int pitchFor(const std::string& file) {
    return kLowestHz + static_cast<int>(nameHash(file) % kPitchSteps) * kStepHz;
}

// Triangle wave in integer arithmetic: identical samples on every machine.
int16_t sampleAt(int n, int samples, int hz) {
    // Whole samples only: 330 Hz gives a period of 66 and a half of 33, so the value runs from (0
    // - 66) * 6000 / 66 = -6000 up to 6000.
    int period = kSampleRate / hz;
    int phase = n % period;
    int half = period / 2;
    int ramp = phase < half ? phase : period - phase;  // 0 .. half
    int value = (4 * ramp - period) * kPeak / period;  // -kPeak .. +kPeak
    // 441 samples; sample 0 is scaled to silence and the last one to 1/441.
    int fade = kSampleRate * kFadeMs / 1000;
    int edge = n < samples - n ? n : samples - n;
    if (edge < fade) value = value * edge / fade;
    return static_cast<int16_t>(value);
}

}  // namespace

std::string placeholderSound(const std::string& file) {
    constexpr int kSamples = kSampleRate * kDurationMs / 1000;
    constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
    constexpr uint32_t kDataBytes = kSamples * kBlockAlign;
    constexpr uint32_t kFmtBytes = 16;
    constexpr uint16_t kPcm = 1;
    std::string out;
    out.reserve(44 + kDataBytes);
    out += "RIFF";
    // Counts everything after the first 8 bytes: with 3307 samples, 4 + 24 + 8 + 6614 = 6650.
    putU32(out, 4 + (8 + kFmtBytes) + (8 + kDataBytes));
    out += "WAVE";
    out += "fmt ";
    putU32(out, kFmtBytes);
    putU16(out, kPcm);
    putU16(out, kChannels);
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * kBlockAlign);
    putU16(out, kBlockAlign);
    putU16(out, kBitsPerSample);
    out += "data";
    putU32(out, kDataBytes);
    int hz = pitchFor(file);
    for (int n = 0; n < kSamples; ++n)
        putU16(out, static_cast<uint16_t>(sampleAt(n, kSamples, hz)));
    return out;
}

}  // namespace assettools
