/*
 * Writes a 44-byte header and then the samples into one string, with each number put out low byte
 * first whatever the machine's own byte order.
 */
#include "sound/WavFile.h"

namespace assettools::sound {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
constexpr uint32_t kFmtBytes = 16;
constexpr uint32_t kHeaderBytes = 44;

void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string wavFile(const std::vector<int16_t>& samples, int sampleRate) {
    uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBlockAlign;
    std::string out;
    out.reserve(kHeaderBytes + dataBytes);
    out += "RIFF";
    // This size leaves out the "RIFF" tag and itself, so it is the file's length less 8: two
    // samples make 4 data bytes, a size of 40 and a file of 48.
    putU32(out, 4 + (8 + kFmtBytes) + (8 + dataBytes));
    out += "WAVE";
    out += "fmt ";
    putU32(out, kFmtBytes);
    putU16(out, kPcm);
    putU16(out, kChannels);
    putU32(out, static_cast<uint32_t>(sampleRate));
    putU32(out, static_cast<uint32_t>(sampleRate) * kBlockAlign);
    putU16(out, kBlockAlign);
    putU16(out, kBitsPerSample);
    out += "data";
    putU32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 becomes 0xfffe, written as fe ff.
    for (int16_t s : samples)
        putU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace assettools::sound
