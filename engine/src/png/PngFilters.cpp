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

// The predictor's distances fit 16 bits, which lets the vector code work on eight or more lanes
// at once where int would give four.
inline int16_t distance(int16_t v) {
    return v < 0 ? int16_t(-v) : v;
}

void paeth(In row, In left, In up, In upLeft, size_t n, Out out) {
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (size_t k = i; k < i + kBlock; ++k) {
            const int16_t a = left[k], b = up[k], c = upLeft[k];
            const int16_t pa = distance(int16_t(b - c)), pb = distance(int16_t(a - c)),
                          pc = distance(int16_t(a + b - 2 * c));
            const uint8_t bOrC = pb <= pc ? up[k] : upLeft[k];
            out[k] = uint8_t(row[k] - (pa <= pb && pa <= pc ? left[k] : bOrC));
        }
    for (; i < n; ++i)
        out[i] = uint8_t(row[i] - paethPredictor(left[i], up[i], upLeft[i]));
}

// A byte read as signed, its absolute value: how far the filter missed. In blocks small enough
// for a 16-bit sum (64 times 128), taken as the smaller of the byte and its negation.
constexpr size_t kSumBlock = 64;
size_t sumOfMisses(In bytes, size_t n) {
    size_t total = 0, i = 0;
    for (; i + kSumBlock <= n; i += kSumBlock) {
        uint16_t block = 0;
        for (size_t k = i; k < i + kSumBlock; ++k) {
            const uint8_t negated = uint8_t(-bytes[k]);
            block = uint16_t(block + (bytes[k] < negated ? bytes[k] : negated));
        }
        total += block;
    }
    for (; i < n; ++i)
        total += bytes[i] < 128 ? bytes[i] : 256u - bytes[i];
    return total;
}

constexpr Filter kTriedAfterNone[] = {Filter::kSub, Filter::kUp, Filter::kAverage, Filter::kPaeth};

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

void filterRowBySmallestSum(const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
                            uint8_t* scratch, uint8_t* out) {
    filterRow(Filter::kNone, row, prev, bytes, bpp, out);
    size_t best = sumOfMisses(out + 1, bytes);
    for (Filter filter : kTriedAfterNone) {
        if (best == 0) return;
        filterRow(filter, row, prev, bytes, bpp, scratch);
        const size_t sum = sumOfMisses(scratch + 1, bytes);
        if (sum < best) {
            best = sum;
            std::memcpy(out, scratch, bytes + 1);
        }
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
