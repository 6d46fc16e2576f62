#include "png/PngHeader.h"

#include <cstring>

namespace engine::png {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kLengthAt = 8, kTypeAt = 12, kWidthAt = 16, kHeightAt = 20, kDepthAt = 24,
                 kColourTypeAt = 25;
constexpr uint32_t kIhdrLength = 13;
constexpr uint32_t kBitsPerByte = 8;
// More pixels than this are taken as a damaged or hostile header, whatever its sides.
constexpr uint64_t kMaxPixels = uint64_t(8192) * 8192;

uint32_t bigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Samples per pixel of a PNG colour type; 0 for none that PNG has.
uint32_t samplesOf(uint8_t colourType) {
    switch (colourType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette index
        case 4:
            return 2;  // grey and alpha
        case 6:
            return 4;  // RGBA
        default:
            return 0;
    }
}

bool isBitDepth(uint8_t depth) {
    return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
}

HeaderCheck refused(std::string why) {
    HeaderCheck check;
    check.error = std::move(why);
    return check;
}

std::string sizeText(uint32_t width, uint32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

HeaderCheck checkHeader(const uint8_t* bytes, size_t size, uint64_t fileSize, uint32_t maxSide) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return refused("not a PNG file");
    if (size < kHeaderBytes) return refused("the file ends within its header");
    if (bigEndian(bytes + kLengthAt) != kIhdrLength || std::memcmp(bytes + kTypeAt, "IHDR", 4) != 0)
        return refused("no IHDR chunk first");
    const uint32_t width = bigEndian(bytes + kWidthAt), height = bigEndian(bytes + kHeightAt);
    const uint8_t depth = bytes[kDepthAt];
    const uint32_t samples = samplesOf(bytes[kColourTypeAt]);
    if (width == 0 || height == 0 || samples == 0 || !isBitDepth(depth))
        return refused("a malformed IHDR chunk");
    if (width > maxSide || height > maxSide)
        return refused("a header of " + sizeText(width, height) + ", above the largest side of " +
                       std::to_string(maxSide));
    if (uint64_t(width) * height > kMaxPixels)
        return refused("a header of " + sizeText(width, height) + ", too many pixels");
    // The rows as stored, each after its filter byte; an interlaced file stores a little more,
    // so this never refuses one that holds its picture.
    const uint64_t rowBytes = (uint64_t(width) * samples * depth + kBitsPerByte - 1) / kBitsPerByte;
    const uint64_t rawBytes = uint64_t(height) * (1 + rowBytes);
    if (rawBytes > fileSize * kDeflateMaxRatio)
        return refused("a header of " + sizeText(width, height) + " in a file of " +
                       std::to_string(fileSize) + " bytes, too few to hold it");
    HeaderCheck check;
    check.ok = true;
    check.width = width;
    check.height = height;
    return check;
}

}  // namespace engine::png
