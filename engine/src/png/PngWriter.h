#pragma once
// Our own PNG writer, tuned for speed over size: one cheap filter, fast deflate settings, and
// the chunks written straight into the output buffer.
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
};

EncodeSettings fastSettings();

// PNG bytes of the picture, or "" when the picture is malformed (size and pixels disagree).
std::string writePng(const Image& image, Channels channels,
                     const EncodeSettings& settings = fastSettings());

}  // namespace engine::png
