#include "png/PngWriter.h"

#include <sched.h>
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
// zlib framing around the deflated bands: a two-byte header (deflate, 32K window, the level's
// class, a check that makes it a multiple of 31), then the Adler-32 of the filtered rows.
constexpr uint8_t kZlibMethodAndWindow = 0x78;
constexpr size_t kZlibHeaderBytes = 2;
constexpr size_t kAdlerBytes = 4;
// libpng's default choices (each row's best filter, the filtered strategy, which keeps noise as
// literals) with a shorter search: level 5's lazy matching, but taking a match of any length and
// following at most 8 chain links where level 5 stops at 32 bytes or 32 links. On the game's
// frames within 1.6 percent of libpng's files (0.1 percent smaller over all of them) for 0.6 of
// its deflate time; level 5 itself was within 2.8 percent, for 0.75.
constexpr int kDefaultLevel = 5;
constexpr MatchSearch kDefaultSearch{8, 16, 258, 8};
constexpr int kDefaultMaxThreads = 12;
// Work enough for a band (two milliseconds at the default level) to be worth its dictionary;
// a 1024 x 768 frame goes in up to nine bands.
constexpr size_t kDefaultMinBandBytes = 256 * 1024;
// Four bands a thread where the frame has enough: a thread that finishes first, or that the
// machine ran sooner, takes another band instead of waiting for the slowest, while few threads
// still cut few dictionaries. On two cores a 1024 x 768 frame goes in 8 bands.
constexpr int kDefaultBandsPerThread = 4;

// The cores this process may run on, which a container or taskset may make fewer than the
// machine's.
int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
    return int(std::thread::hardware_concurrency());
}

// The header's level class: 0 fastest (levels 0 and 1), 1 fast (2 to 5), 2 default (6),
// 3 best (7 to 9); a reader may ignore it.
uint8_t zlibLevelClass(int level) {
    if (level <= 1) return 0;
    if (level <= 5) return 1;
    return level == 6 ? 2 : 3;
}

void putZlibHeader(uint8_t* out, int level) {
    constexpr unsigned kCheckDivisor = 31;
    out[0] = kZlibMethodAndWindow;
    const unsigned flags = unsigned(zlibLevelClass(level)) << 6;
    const unsigned check =
        (kCheckDivisor - (out[0] * 256u + flags) % kCheckDivisor) % kCheckDivisor;
    out[1] = uint8_t(flags | check);
}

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
uint8_t* writeImageData(uint8_t* at, const std::vector<Band>& bands, size_t streamBytes,
                        int level) {
    putU32(at, uint32_t(streamBytes));
    std::memcpy(at + 4, "IDAT", 4);
    uint8_t* write = at + kChunkHeader;
    putZlibHeader(write, level);
    write += kZlibHeaderBytes;
    uLong crc = crc32(0L, at + 4, uInt(4 + kZlibHeaderBytes));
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

EncodeSettings defaultSettings() {
    const int threads = std::clamp(usableCores(), 1, kDefaultMaxThreads);
    return {kDefaultLevel,        Z_FILTERED,     std::nullopt,          threads,
            kDefaultMinBandBytes, kDefaultSearch, kDefaultBandsPerThread};
}

std::string writePng(const Image& image, Channels channels, const EncodeSettings& settings) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * kSourceChannels)
        return {};
    std::vector<Band> bands;
    if (!deflateInBands(image, channels, settings, bands)) return {};
    size_t streamBytes = kZlibHeaderBytes + kAdlerBytes;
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
    next = writeImageData(next, bands, streamBytes, settings.level);
    writeChunk(next, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine::png
