#include "png/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "png/DeflateBands.h"

namespace engine::png {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBitDepth = 8;
constexpr uint8_t kColorTypeRgb = 2;
constexpr uint8_t kColorTypeRgba = 6;
constexpr size_t kIhdrBytes = 13;
constexpr size_t kChunkHeader = 8;  // length, type
constexpr size_t kChunkCrc = 4;
constexpr size_t kMaxChunkBytes = 0x7fffffff;
constexpr size_t kSourceChannels = 4;
// zlib framing around the deflated bands: header (32K window, fastest level), then the
// Adler-32 of the filtered rows.
constexpr uint8_t kZlibHeader[] = {0x78, 0x01};
constexpr size_t kAdlerBytes = 4;
constexpr int kDefaultMaxThreads = 12;
// Work enough for a thread (two milliseconds of a flat frame) to be worth its start and its
// share of the cache; a 1024 x 768 frame goes on two or three threads.
constexpr size_t kDefaultMinBandBytes = 1024 * 1024;

void putU32(uint8_t* out, uint32_t v) {
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

// Writes a chunk with its header and CRC; returns the byte after it.
uint8_t* writeChunk(uint8_t* at, const char (&type)[5], const uint8_t* data, size_t length) {
    putU32(at, uint32_t(length));
    std::memcpy(at + 4, type, 4);
    if (length) std::memcpy(at + kChunkHeader, data, length);
    uLong crc = crc32(0L, at + 4, uInt(length + 4));
    putU32(at + kChunkHeader + length, uint32_t(crc));
    return at + kChunkHeader + length + kChunkCrc;
}

// The IDAT chunk around the bands; its CRC is joined from theirs. Returns the byte after it.
uint8_t* writeImageData(uint8_t* at, const std::vector<Band>& bands, size_t streamBytes) {
    putU32(at, uint32_t(streamBytes));
    std::memcpy(at + 4, "IDAT", 4);
    uint8_t* write = at + kChunkHeader;
    std::memcpy(write, kZlibHeader, sizeof kZlibHeader);
    write += sizeof kZlibHeader;
    uLong crc = crc32(0L, at + 4, uInt(4 + sizeof kZlibHeader));
    uLong adler = adler32(0L, nullptr, 0);
    for (const Band& band : bands) {
        std::memcpy(write, band.deflated.get(), band.deflatedBytes);
        write += band.deflatedBytes;
        crc = crc32_combine(crc, band.crc, z_off_t(band.deflatedBytes));
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawBytes));
    }
    putU32(write, uint32_t(adler));
    crc = crc32(crc, write, kAdlerBytes);
    write += kAdlerBytes;
    putU32(write, uint32_t(crc));
    return write + kChunkCrc;
}

}  // namespace

EncodeSettings fastSettings() {
    int hardware = int(std::thread::hardware_concurrency());
    return {1, Z_RLE, Filter::kPaeth, std::clamp(hardware, 1, kDefaultMaxThreads),
            kDefaultMinBandBytes};
}

std::string writePng(const Image& image, Channels channels, const EncodeSettings& settings) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * kSourceChannels)
        return {};
    std::vector<Band> bands;
    if (!deflateInBands(image, channels, settings, bands)) return {};
    size_t streamBytes = sizeof kZlibHeader + kAdlerBytes;
    for (const Band& band : bands)
        streamBytes += band.deflatedBytes;
    if (streamBytes > kMaxChunkBytes) return {};

    const size_t chunkFraming = kChunkHeader + kChunkCrc;
    std::string out(sizeof kSignature + 3 * chunkFraming + kIhdrBytes + streamBytes, '\0');
    auto* at = reinterpret_cast<uint8_t*>(out.data());
    std::memcpy(at, kSignature, sizeof kSignature);
    uint8_t ihdr[kIhdrBytes] = {};
    putU32(ihdr, uint32_t(image.width));
    putU32(ihdr + 4, uint32_t(image.height));
    ihdr[8] = kBitDepth;
    ihdr[9] = channels == Channels::kRgba ? kColorTypeRgba : kColorTypeRgb;
    // Deflate, adaptive filtering, no interlace: all zero.
    uint8_t* next = writeChunk(at + sizeof kSignature, "IHDR", ihdr, kIhdrBytes);
    next = writeImageData(next, bands, streamBytes);
    writeChunk(next, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine::png
