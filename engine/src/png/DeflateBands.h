#pragma once
// The filtered rows of a picture deflated as one zlib stream, in bands of rows that several
// threads compress side by side, as many as the picture's size makes worth it. Each band is
// raw deflate ended by a sync flush (the last by the final block), so the bands join byte to
// byte, and starts from the rows before it as its dictionary, so a cut costs next to nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "png/PngWriter.h"

namespace engine::png {

struct Band {
    size_t firstRow = 0, endRow = 0;
    bool last = false;
    std::unique_ptr<uint8_t[]> deflated;
    size_t deflatedBytes = 0;
    uint32_t crc = 0;    // of the deflated bytes, so the chunk CRC needs no second pass
    uint32_t adler = 1;  // of the filtered rows
    size_t rawBytes = 0;
    bool ok = false;
};

// Every band deflated, in order; false when zlib fails.
bool deflateInBands(const Image& image, Channels channels, const EncodeSettings& settings,
                    std::vector<Band>& bands);

}  // namespace engine::png
