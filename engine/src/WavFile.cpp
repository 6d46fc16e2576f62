/*
 * Reads PCM WAV bytes into 16-bit samples and writes such samples back as a WAV file. Reading
 * walks the RIFF chunks, checks the fmt chunk into a Format and converts the first data chunk with
 * it, so fmt has to come before data; a refusal comes back as a reason in words. Writing puts down
 * a fixed header and then the samples. Both directions go through the little-endian helpers, so
 * the host's byte order doesn't matter.
 */
#include "engine/WavFile.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr int kMostChannels = 2;
// Rates outside these are no sound but a broken header (and would resample to a flood).
constexpr int kLowestRate = 1000, kHighestRate = 384000;
constexpr int kBitsPerByte = 8;
constexpr int kByteSamples = 8, kWordSamples = 16;
constexpr size_t kHalf = sizeof(uint16_t), kWord = sizeof(uint32_t);
constexpr size_t kIdSize = 4;
// "RIFF", the size, "WAVE"; then chunks of an id, a size and the bytes.
constexpr size_t kRiffHeaderSize = 3 * kIdSize;
constexpr size_t kChunkHeaderSize = 2 * kIdSize;
// The fmt chunk: the format tag, channels, rate, bytes per second, block size, bits.
constexpr size_t kFormatSize = 16;
constexpr size_t kTagAt = 0, kChannelsAt = 2, kRateAt = 4, kBitsAt = 14;
// What wavBytes() writes before the samples: the RIFF header, the fmt chunk, the data's header.
constexpr size_t kWrittenHeaderSize =
    kRiffHeaderSize + kChunkHeaderSize + kFormatSize + kChunkHeaderSize;
// 8-bit samples are unsigned around this middle.
constexpr int kEightBitMiddle = 128;
constexpr int kEightToSixteenShift = kWordSamples - kByteSamples;

// Does no bounds check: the caller makes sure that `at + count` lies within `bytes`. The cast to
// unsigned char keeps a byte of 0x80 or more from sign-extending over the higher bytes.
uint32_t littleEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (kBitsPerByte * i);
    return value;
}

void appendLittleEndian(std::string& out, uint32_t value, size_t count) {
    for (size_t i = 0; i < count; ++i)
        out.push_back(static_cast<char>((value >> (kBitsPerByte * i)) & 0xff));
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

WavRead failure(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Returns what is wrong with the chunk, or nullopt once `format` is filled and usable. On a
// problem `format` may be partly filled, so it must not be used then.
std::optional<std::string> formatProblem(std::string_view chunk, Format& format) {
    if (chunk.size() < kFormatSize) return "a short fmt chunk";
    if (littleEndian(chunk, kTagAt, kHalf) != kPcmFormat) return "not PCM";
    format.channels = int(littleEndian(chunk, kChannelsAt, kHalf));
    // Kept unsigned until the range check has passed, so a huge rate can't turn into a negative
    // int.
    const uint32_t rate = littleEndian(chunk, kRateAt, kWord);
    format.bits = int(littleEndian(chunk, kBitsAt, kHalf));
    if (format.channels < 1 || format.channels > kMostChannels)
        return std::to_string(format.channels) + " channels";
    if (rate < kLowestRate || rate > kHighestRate)
        return "a rate of " + std::to_string(rate) + " Hz";
    format.rate = int(rate);
    if (format.bits != kByteSamples && format.bits != kWordSamples)
        return std::to_string(format.bits) + "-bit samples";
    return std::nullopt;
}

// Relies on formatProblem() having passed: with 1 or 2 channels of 8 or 16 bits a frame is never
// zero bytes, so the division holds.
std::vector<int16_t> samplesOf(std::string_view data, const Format& format) {
    const size_t bytesPerFrame = size_t(format.channels * format.bits / kBitsPerByte);
    // Whole frames only: 10 bytes of 16-bit stereo are 2 frames of 4 bytes, so 4 samples, and the
    // last 2 bytes are dropped.
    const size_t count = data.size() / bytesPerFrame * size_t(format.channels);
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        if (format.bits == kByteSamples) {
            const int value = static_cast<unsigned char>(data[i]) - kEightBitMiddle;
            // Scales by 256, so byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            samples[i] = int16_t(value * (1 << kEightToSixteenShift));
        } else {
            samples[i] = static_cast<int16_t>(littleEndian(data, kHalf * i, kHalf));
        }
    }
    return samples;
}

}  // namespace

WavRead readWav(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderSize || bytes.substr(0, kIdSize) != "RIFF" ||
        bytes.substr(2 * kIdSize, kIdSize) != "WAVE")
        return failure("not a WAV file");
    std::optional<Format> format;
    // Goes on only while a whole chunk header fits, so the id and size can be read without further
    // checks.
    for (size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view id = bytes.substr(at, kIdSize);
        const size_t declared = littleEndian(bytes, at + kIdSize, kWord);
        const size_t start = at + kChunkHeaderSize;
        // A declared size past the end is cut to the bytes there are, so a truncated file still
        // yields the samples it holds.
        const std::string_view chunk =
            bytes.substr(start, std::min(declared, bytes.size() - start));
        // Chunks with other ids are skipped by their size.
        if (id == "fmt ") {
            format.emplace();
            if (std::optional<std::string> problem = formatProblem(chunk, *format))
                return failure("unsupported WAV: " + *problem);
        } else if (id == "data") {
            if (!format) return failure("a WAV data chunk before its fmt chunk");
            return {PcmSound{format->rate, format->channels, samplesOf(chunk, *format)}, {}};
        }
        // Chunks are padded to an even size.
        at = start + declared + (declared & 1);
    }
    return failure(format ? "a WAV file without data" : "a WAV file without fmt chunk");
}

// The sizes in the header are 32-bit, so the sound may hold at most wavMostSamples() samples.
std::string wavBytes(const PcmSound& sound) {
    const uint32_t dataSize = uint32_t(sound.samples.size() * kHalf);
    // Bytes per frame: 2 channels of 16 bits make 4, and at 44100 Hz that gives 176400 bytes per
    // second.
    const uint32_t blockAlign = uint32_t(sound.channels * kWordSamples / kBitsPerByte);
    // The RIFF size counts what follows it.
    const size_t riffSize = kWrittenHeaderSize - kChunkHeaderSize + dataSize;
    std::string out = "RIFF";
    appendLittleEndian(out, uint32_t(riffSize), kWord);
    out += "WAVEfmt ";
    appendLittleEndian(out, kFormatSize, kWord);
    appendLittleEndian(out, kPcmFormat, kHalf);
    appendLittleEndian(out, uint32_t(sound.channels), kHalf);
    appendLittleEndian(out, uint32_t(sound.rate), kWord);
    appendLittleEndian(out, uint32_t(sound.rate) * blockAlign, kWord);
    appendLittleEndian(out, blockAlign, kHalf);
    appendLittleEndian(out, kWordSamples, kHalf);
    out += "data";
    appendLittleEndian(out, dataSize, kWord);
    for (int16_t sample : sound.samples)
        appendLittleEndian(out, static_cast<uint16_t>(sample), kHalf);
    return out;
}

// The largest count whose bytes, together with the 44 header bytes, still fit a 32-bit size.
size_t wavMostSamples() {
    return (std::numeric_limits<uint32_t>::max() - kWrittenHeaderSize) / kHalf;
}

}  // namespace engine
