#pragma once
// Our own PNG writer: files about the size of libpng's at its default settings, in a fraction
// of its time, as a large picture's rows are split into bands that are filtered and deflated
// side by side on the engine's worker threads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Image.h"

namespace engine::png {

enum class Channels { kRgb = 3, kRgba = 4 };

// PNG's per-row filter types.
enum class Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// How far deflate looks for each match (zlib's deflateTune): take a match this long without the
// lazy look at the next byte, look lazily only past a match shorter than `maxLazy`, stop looking
// at a match this long, follow at most `maxChain` earlier places with the same three bytes.
struct MatchSearch {
    int goodLength, maxLazy, niceLength, maxChain;
};

struct EncodeSettings {
    int level;
    int strategy;  // a zlib Z_* strategy
    // One filter for every row, or, when empty, each row's own: the one whose bytes have the
    // smallest sum of absolute values, as libpng chooses.
    std::optional<Filter> filter;
    int maxThreads;
    // A picture is split into bands, `bandsPerThread` for each thread when there are several,
    // only as far as each gets this many bytes of filtered rows.
    size_t minBandBytes;
    // The level's own search when empty.
    std::optional<MatchSearch> search = std::nullopt;
    int bandsPerThread = 1;
};

EncodeSettings defaultSettings();

// PNG bytes of the picture, or "" when the picture is malformed (size and pixels disagree).
std::string writePng(const Image& image, Channels channels,
                     const EncodeSettings& settings = defaultSettings());

}  // namespace engine::png
