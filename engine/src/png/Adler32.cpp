#include "png/Adler32.h"

namespace engine::png {
namespace {

constexpr uint32_t kModulus = 65521;  // the largest prime below 2^16
// Bytes summed in blocks of this many with fixed weights, which the compiler turns into vector
// code in 16-bit lanes (a block's weighted sum is at most 136 times 255); a run of blocks is as
// long as 32-bit sums allow before the modulus must be taken (zlib's 5552, rounded down to
// whole blocks).
constexpr size_t kBlock = 16;
constexpr size_t kRun = 5552 / kBlock * kBlock;

// Adds one block: each byte adds itself to the first sum and, through it, once for every byte
// from it on to the second.
inline void addBlock(const uint8_t* __restrict bytes, uint32_t& first, uint32_t& second) {
    uint16_t sum = 0, weighted = 0;
    for (size_t k = 0; k < kBlock; ++k) {
        sum = uint16_t(sum + bytes[k]);
        weighted = uint16_t(weighted + uint16_t(kBlock - k) * bytes[k]);
    }
    second += uint32_t(kBlock) * first + weighted;
    first += sum;
}

}  // namespace

uint32_t adler32Of(uint32_t adler, const uint8_t* bytes, size_t n) {
    uint32_t first = adler & 0xffff, second = adler >> 16;
    while (n > 0) {
        const size_t run = n < kRun ? n : kRun;
        size_t i = 0;
        for (; i + kBlock <= run; i += kBlock)
            addBlock(bytes + i, first, second);
        for (; i < run; ++i) {
            first += bytes[i];
            second += first;
        }
        first %= kModulus;
        second %= kModulus;
        bytes += run;
        n -= run;
    }
    return second << 16 | first;
}

}  // namespace engine::png
