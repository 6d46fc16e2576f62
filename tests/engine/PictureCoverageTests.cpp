// Where a picture has pixels: opaque pictures whole, blank ones nothing, and otherwise boxes
// that never overlap and hold every pixel that is not blank with the ring around it that linear
// filtering reads.
#include "PictureCoverage.h"

#include <gtest/gtest.h>

#include <random>

using engine::measureCoverage;
using engine::PictureCoverage;
using engine::PixelBox;

namespace {

struct Dot {
    int x, y;
    uint8_t rgba[4];
};

engine::Image picture(int width, int height, std::initializer_list<Dot> dots, uint8_t fill = 0) {
    engine::Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, fill)};
    for (const Dot& d : dots)
        std::copy(d.rgba, d.rgba + 4, &image.rgba[(size_t(d.y) * width + d.x) * 4]);
    return image;
}

constexpr uint8_t kHalfRed[4] = {255, 0, 0, 128};

struct CoverageCase {
    const char* name;
    engine::Image image;
    bool opaque;
    std::vector<PixelBox> parts;
};

std::vector<CoverageCase> coverageCases() {
    return {
        {"OpaqueIsWhole", picture(40, 30, {}, 255), true, {{0, 0, 40, 30}}},
        {"BlankHasNoPart", picture(40, 30, {}), false, {}},
        {"OneDotIsItsRing", picture(40, 30, {{10, 20, {255, 0, 0, 128}}}), false, {{9, 19, 3, 3}}},
        {"ADotInACornerIsClipped",
         picture(40, 30, {{0, 29, {1, 2, 3, 4}}}),
         false,
         {{0, 28, 2, 2}}},
        // Premultiplied blending would add its colour.
        {"ColourUnderZeroAlphaCounts",
         picture(40, 30, {{5, 5, {9, 0, 0, 0}}}),
         false,
         {{4, 4, 3, 3}}},
        {"FarDotsAreBoxesOfTheirOwn",
         picture(200, 100, {{5, 5, {0, 0, 255, 255}}, {190, 90, {0, 0, 255, 255}}}),
         false,
         {{4, 4, 3, 3}, {189, 89, 3, 3}}},
        // Two dots in one tile share its box, trimmed to them.
        {"DotsOfOneTileShareABox",
         picture(200, 100,
                 {{3, 3, {0, 0, 255, 255}}, {9, 12, {0, 0, 255, 255}}, {150, 80, {1, 1, 1, 1}}}),
         false,
         {{2, 2, 9, 12}, {149, 79, 3, 3}}},
        // A translucent picture almost full of pixels: its trimmed box, one quad.
        {"AlmostFullIsItsTrimmedBox",
         picture(64, 64, {{0, 0, {0, 0, 0, 0}}}, 128),
         false,
         {{0, 0, 64, 64}}},
    };
}

class PictureCoverageCase : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(PictureCoverageCase, FindsItsParts) {
    const PictureCoverage coverage = measureCoverage(GetParam().image);
    EXPECT_EQ(coverage.opaque, GetParam().opaque);
    EXPECT_EQ(coverage.parts, GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureCoverageCase, ::testing::ValuesIn(coverageCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Scattered dots over pictures of several sizes (tiles cut at the edges included): every dot
// and its ring lie in exactly one part, and no part reaches outside the picture.
class ScatteredDots : public ::testing::TestWithParam<int> {};

TEST_P(ScatteredDots, EveryDotAndItsRingLieInExactlyOnePart) {
    std::mt19937 random{unsigned(GetParam())};
    const int width = 40 + int(random() % 300), height = 20 + int(random() % 200);
    engine::Image image = picture(width, height, {});
    const int dots = 1 + int(random() % 60);
    for (int i = 0; i < dots; ++i) {
        const size_t at = (random() % size_t(width * height)) * 4;
        std::copy(kHalfRed, kHalfRed + 4, &image.rgba[at]);
    }
    const PictureCoverage coverage = measureCoverage(image);
    ASSERT_FALSE(coverage.parts.empty());
    std::vector<int> times(size_t(width * height), 0);
    for (const PixelBox& part : coverage.parts) {
        ASSERT_GE(part.x, 0);
        ASSERT_GE(part.y, 0);
        ASSERT_LE(part.x + part.width, width);
        ASSERT_LE(part.y + part.height, height);
        for (int y = part.y; y < part.y + part.height; ++y)
            for (int x = part.x; x < part.x + part.width; ++x)
                ++times[size_t(y * width + x)];
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ASSERT_LE(times[size_t(y * width + x)], 1) << "parts overlap at " << x << "," << y;
            if (image.rgba[(size_t(y * width + x)) * 4 + 3] == 0) continue;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                    ASSERT_EQ(times[size_t(ny * width + nx)], 1)
                        << "the ring of " << x << "," << y << " at " << nx << "," << ny;
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScatteredDots, ::testing::Range(1, 25));

}  // namespace
