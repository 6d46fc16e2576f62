#pragma once
// A PNG file's header judged before anything is allocated for its pixels: a header may claim
// any size, so its width and height are believed only when the file is large enough to hold
// them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::png {

// The signature and the IHDR chunk's length, type and 13 bytes of data.
inline constexpr size_t kHeaderBytes = 29;
// Deflate makes at most this many bytes of one: a 258-byte match costs two bits at best.
inline constexpr uint64_t kDeflateMaxRatio = 1032;

struct HeaderCheck {
    bool ok = false;
    uint32_t width = 0, height = 0;
    std::string error;  // why not, when not ok
};

// The picture's size from a file's first `size` bytes (at least kHeaderBytes for a PNG), when
// no side is above `maxSide`, its pixels are not absurdly many and the file's `fileSize` bytes
// can inflate to its rows.
HeaderCheck checkHeader(const uint8_t* bytes, size_t size, uint64_t fileSize, uint32_t maxSide);

}  // namespace engine::png
