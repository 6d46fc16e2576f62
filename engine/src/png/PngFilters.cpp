#include "png/PngFilters.h"

#include <cstring>

namespace engine::png {
namespace {

// Rows go through in blocks of a fixed size: an inner loop with a known trip count over
// pointers that cannot alias is what the compiler turns into vector code at -O2.
constexpr size_t kBlock = 16;

using In = const uint8_t* __restrict;
using Out = uint8_t* __restrict;

inline uint8_t paethPredictor(int a, int b, int c) {
    int pa = b - c, pb = a - c, pc = a + b - 2 * c;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    int bOrC = pb <= pc ? b : c;
    return uint8_t(pa <= pb && pa <= pc ? a : bOrC);
}

// `left` is the row `bpp` bytes back, `upLeft` the row above likewise.
void sub(In row, In left, size_t n, Out out) {
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (size_t k = i; k < i + kBlock; ++k)
            out[k] = uint8_t(row[k] - left[k]);
    for (; i < n; ++i)
        out[i] = uint8_t(row[i] - left[i]);
}

void average(In row, In left, In up, size_t n, Out out) {
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (size_t k = i; k < i + kBlock; ++k)
            out[k] = uint8_t(row[k] - ((left[k] + up[k]) >> 1));
    for (; i < n; ++i)
        out[i] = uint8_t(row[i] - ((left[i] + up[i]) >> 1));
}

void paeth(In row, In left, In up, In upLeft, size_t n, Out out) {
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (size_t k = i; k < i + kBlock; ++k)
            out[k] = uint8_t(row[k] - paethPredictor(left[k], up[k], upLeft[k]));
    for (; i < n; ++i)
        out[i] = uint8_t(row[i] - paethPredictor(left[i], up[i], upLeft[i]));
}

}  // namespace

void filterRow(Filter filter, const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
               uint8_t* out) {
    *out++ = uint8_t(filter);
    // The first pixel has nothing to its left: its left neighbours count as zero.
    const size_t rest = bytes - bpp;
    switch (filter) {
        case Filter::kNone:
            std::memcpy(out, row, bytes);
            break;
        case Filter::kSub:
            std::memcpy(out, row, bpp);
            sub(row + bpp, row, rest, out + bpp);
            break;
        case Filter::kUp:
            sub(row, prev, bytes, out);
            break;
        case Filter::kAverage:
            for (size_t i = 0; i < bpp; ++i)
                out[i] = uint8_t(row[i] - (prev[i] >> 1));
            average(row + bpp, row, prev + bpp, rest, out + bpp);
            break;
        case Filter::kPaeth:
            sub(row, prev, bpp, out);
            paeth(row + bpp, row, prev + bpp, prev, rest, out + bpp);
            break;
    }
}

void dropAlpha(const uint8_t* rgba, size_t pixels, uint8_t* rgb) {
    if (pixels == 0) return;
    // Each pixel is copied whole; the next one overwrites its alpha byte. The last pixel goes
    // byte by byte so nothing lands past the row.
    for (size_t i = 0; i + 1 < pixels; ++i)
        std::memcpy(rgb + i * 3, rgba + i * 4, 4);
    std::memcpy(rgb + (pixels - 1) * 3, rgba + (pixels - 1) * 4, 3);
}

}  // namespace engine::png
