// The encoder's own Adler-32 against zlib's: every length about its blocks and runs, from the
// start and from sums near the modulus, over bytes all 255 (the largest sums) and over noise.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "png/Adler32.h"

namespace {

std::vector<uint8_t> noise(size_t n) {
    std::vector<uint8_t> bytes(n);
    uint32_t state = 2463534242u;
    for (uint8_t& b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = uint8_t(state);
    }
    return bytes;
}

TEST(Adler32, MatchesZlibForEveryLengthAboutItsBlocksAndRuns) {
    constexpr size_t kLongest = 3 * 5552 + 40;
    const std::vector<uint8_t> full(kLongest, 255), mixed = noise(kLongest);
    const size_t lengths[] = {0,    1,    15,   16,   17,   31,    32,    33,      5535,
                              5536, 5537, 5551, 5552, 5553, 11072, 11104, kLongest};
    // From no bytes, and from both sums one short of the modulus.
    const uint32_t starts[] = {engine::png::kAdlerStart, 0xfff0fff0u};
    for (const std::vector<uint8_t>* bytes : {&full, &mixed})
        for (size_t n : lengths)
            for (uint32_t start : starts)
                EXPECT_EQ(engine::png::adler32Of(start, bytes->data(), n),
                          uint32_t(adler32(start, bytes->data(), uInt(n))))
                    << n << " bytes, " << (bytes == &full ? "all 255" : "noise") << ", from "
                    << start;
}

// Carried on piece by piece, as the bands' strips are, it ends where one pass ends.
TEST(Adler32, CarriedOnOverPiecesEqualsOnePass) {
    const std::vector<uint8_t> bytes = noise(20000);
    uint32_t pieces = engine::png::kAdlerStart;
    for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 1)
        pieces =
            engine::png::adler32Of(pieces, bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(pieces, engine::png::adler32Of(engine::png::kAdlerStart, bytes.data(), bytes.size()));
}

}  // namespace
