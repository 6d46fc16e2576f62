/*
 * Takes a picture's width and height from the first 24 bytes of its file. The signature and chunk
 * type are checked before the sizes are decoded, and the sizes before they become ints. Failures
 * carry a reason without the path, so the caller has to name the file.
 */
#include "PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace assettools {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk: length (4 bytes), type "IHDR", width, height.
constexpr size_t kTypeOffset = 12;
constexpr size_t kWidthOffset = 16;
constexpr size_t kHeightOffset = 20;
constexpr size_t kHeaderBytes = 24;

// Each byte is widened before shifting, as a byte of 0x80 or more shifted by 24 would overflow an
// int. Bytes 0, 0, 1, 44 give 300.
uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

PngSize readPngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {false, "cannot be opened", 0, 0};
    std::array<uint8_t, kHeaderBytes> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // The count is tested first, so a file shorter than 24 bytes is refused.
    if (file.gcount() != static_cast<std::streamsize>(header.size()) ||
        std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(header.data() + kTypeOffset, "IHDR", 4) != 0) {
        return {false, "is not a PNG file", 0, 0};
    }
    uint32_t width = bigEndian(header.data() + kWidthOffset);
    uint32_t height = bigEndian(header.data() + kHeightOffset);
    constexpr uint32_t kLargest = 1u << 30;  // keeps the sizes in int range
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        return {false, "declares an impossible size", 0, 0};
    }
    return {true, "", static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace assettools
