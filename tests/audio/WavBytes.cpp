/*
 * Writes WAV files from a shape and a list of samples, and reads samples back out of a plain
 * 16-bit mono one. Both directions go through a pair of helpers that store and fetch little-endian
 * numbers, the byte order of RIFF files.
 */
#include "WavBytes.h"

#include <gtest/gtest.h>

namespace audio_testing {
namespace {

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr size_t kHeaderSize = 44;

// Lowest byte first: 44100 is 0xAC44, so in four bytes it becomes 44 AC 00 00.
void put(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// The caller makes sure the bytes are there. The cast to unsigned char keeps a byte of 0x80 or
// more from spreading its sign over the higher bits.
unsigned get(const std::string& in, size_t at, int bytes) {
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= unsigned(static_cast<unsigned char>(in[at + size_t(i)])) << (8 * i);
    return value;
}

}  // namespace

std::string wavBytes(const WavShape& shape, const std::vector<int>& samples) {
    const int sampleBytes = shape.bits / 8;
    std::string data;
    // A negative sample wraps to two's complement: -2 in 16 bits is stored as FE FF.
    for (int s : samples)
        put(data, unsigned(s), sampleBytes);
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header
    // make 36. Two 16-bit mono samples with no extra chunk give 40.
    put(out, unsigned(36 + shape.chunkFirst.size() + data.size()), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, unsigned(shape.formatTag), 2);
    put(out, unsigned(shape.channels), 2);
    put(out, unsigned(shape.rate), 4);
    put(out, unsigned(shape.rate * shape.channels * sampleBytes), 4);
    put(out, unsigned(shape.channels * sampleBytes), 2);
    put(out, unsigned(shape.bits), 2);
    out += shape.chunkFirst;
    out += "data";
    put(out, unsigned(data.size()), 4);
    return out + data;
}

std::vector<int> monoSamplesOf(const std::string& wav, int rate) {
    // The size is tested first, so the fixed offsets read below lie inside the string.
    if (wav.size() < kHeaderSize || wav.compare(0, 4, "RIFF") != 0 ||
        wav.compare(8, 8, "WAVEfmt ") != 0 || wav.compare(36, 4, "data") != 0) {
        ADD_FAILURE() << "not the WAV header expected (" << wav.size() << " bytes)";
        return {};
    }
    EXPECT_EQ(get(wav, 4, 4), wav.size() - 8) << "the RIFF size";
    EXPECT_EQ(get(wav, 20, 2), 1u) << "PCM";
    EXPECT_EQ(get(wav, 22, 2), 1u) << "mono";
    EXPECT_EQ(get(wav, 24, 4), unsigned(rate)) << "the rate";
    EXPECT_EQ(get(wav, 28, 4), unsigned(rate * 2)) << "bytes per second";
    EXPECT_EQ(get(wav, 32, 2), 2u) << "bytes per sample";
    EXPECT_EQ(get(wav, 34, 2), 16u) << "bits";
    EXPECT_EQ(get(wav, 40, 4), wav.size() - kHeaderSize) << "the data size";
    std::vector<int> samples;
    // A last odd byte is left out. The cast to int16_t brings the sign back, so 0xFFFE reads as
    // -2.
    for (size_t at = kHeaderSize; at + 1 < wav.size(); at += 2)
        samples.push_back(int(int16_t(get(wav, at, 2))));
    return samples;
}

}  // namespace audio_testing
