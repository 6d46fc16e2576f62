/*
 * Visits the output pixels, finds the source block each stands for and averages its channels one
 * by one, alpha included, without weighting colour by alpha.
 */
#include "tour/BoxFilter.h"

#include <algorithm>

#include "tour/ImagePixel.h"

namespace tour {
namespace {

// Rounds up so that leftover pixels still get a block: 10 by 4 gives 13 / 4 = 3.
int shrunkSide(int side, int factor) {
    return (side + factor - 1) / factor;
}

}  // namespace

engine::Image shrinkImage(const engine::Image& source, int factor) {
    factor = std::max(factor, 1);
    engine::Image out;
    out.width = shrunkSide(source.width, factor);
    out.height = shrunkSide(source.height, factor);
    out.rgba.resize(size_t(out.width) * size_t(out.height) * kChannels);
    for (int y = 0; y < out.height; ++y) {
        const int top = y * factor, bottom = std::min(top + factor, source.height);
        for (int x = 0; x < out.width; ++x) {
            const int left = x * factor, right = std::min(left + factor, source.width);
            unsigned sum[kChannels] = {};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const uint8_t* in = &source.rgba[pixelOffset(source, sx, sy)];
                    for (int c = 0; c < kChannels; ++c)
                        sum[c] += in[c];
                }
            }
            // An edge block counts just the pixels it holds, at least one. Adding half the count
            // rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3.
            const unsigned count = unsigned((bottom - top) * (right - left));
            uint8_t* to = &out.rgba[pixelOffset(out, x, y)];
            for (int c = 0; c < kChannels; ++c)
                to[c] = uint8_t((sum[c] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace tour
