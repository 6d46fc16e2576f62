#include "png/PngFilters.h"

#include <cstring>

namespace engine::png {
namespace {

// Work is done in blocks of a fixed size so the inner loops have a known trip count, which
// lets the compiler turn them into vector code even at its cheapest cost model.
constexpr size_t kBlock = 16;

inline uint8_t paethPredictor(int a, int b, int c) {
    int pa = b - c, pb = a - c, pc = a + b - 2 * c;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    int bOrC = pb <= pc ? b : c;
    return uint8_t(pa <= pb && pa <= pc ? a : bOrC);
}

template <typename Op>
inline void blocked(size_t begin, size_t end, Op op) {
    size_t i = begin;
    for (; i + kBlock <= end; i += kBlock)
        for (size_t k = 0; k < kBlock; ++k)
            op(i + k);
    for (; i < end; ++i)
        op(i);
}

}  // namespace

void filterRow(Filter filter, const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
               uint8_t* out) {
    *out++ = uint8_t(filter);
    switch (filter) {
        case Filter::kNone:
            std::memcpy(out, row, bytes);
            break;
        case Filter::kSub:
            std::memcpy(out, row, bpp);
            blocked(bpp, bytes, [&](size_t i) { out[i] = uint8_t(row[i] - row[i - bpp]); });
            break;
        case Filter::kUp:
            blocked(0, bytes, [&](size_t i) { out[i] = uint8_t(row[i] - prev[i]); });
            break;
        case Filter::kAverage:
            for (size_t i = 0; i < bpp; ++i)
                out[i] = uint8_t(row[i] - (prev[i] >> 1));
            blocked(bpp, bytes,
                    [&](size_t i) { out[i] = uint8_t(row[i] - ((row[i - bpp] + prev[i]) >> 1)); });
            break;
        case Filter::kPaeth:
            for (size_t i = 0; i < bpp; ++i)
                out[i] = uint8_t(row[i] - prev[i]);
            blocked(bpp, bytes, [&](size_t i) {
                out[i] = uint8_t(row[i] - paethPredictor(row[i - bpp], prev[i], prev[i - bpp]));
            });
            break;
    }
}

void dropAlpha(const uint8_t* rgba, size_t pixels, uint8_t* rgb) {
    blocked(0, pixels, [&](size_t i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    });
}

}  // namespace engine::png
