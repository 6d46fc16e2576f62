#pragma once
// Our own PNG writer, tuned for speed over size: one cheap filter, run-length deflate, and a
// large picture's rows split into bands that are deflated side by side on several threads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Image.h"

namespace engine::png {

enum class Channels { kRgb = 3, kRgba = 4 };

// PNG's per-row filter types.
enum class Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

struct EncodeSettings {
    int level;
    int strategy;  // a zlib Z_* strategy
    Filter filter;
    int maxThreads;
    // A picture is split into bands, one per thread, only as far as each gets this many bytes
    // of filtered rows.
    size_t minBandBytes;
};

EncodeSettings fastSettings();

// PNG bytes of the picture, or "" when the picture is malformed (size and pixels disagree).
std::string writePng(const Image& image, Channels channels,
                     const EncodeSettings& settings = fastSettings());

}  // namespace engine::png
