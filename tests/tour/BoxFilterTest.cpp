// Shrinking by a whole factor: each pixel the average of its block, short blocks at the edges.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tour/BoxFilter.h"
#include "tour/ImagePixel.h"

namespace {

using Pixel = std::array<uint8_t, 4>;

// Takes the pixels row by row from the top left. The list must hold width * height entries, since
// the size is not checked against it.
engine::Image picture(int width, int height, const std::vector<Pixel>& pixels) {
    engine::Image image{width, height, {}};
    for (const Pixel& p : pixels)
        image.rgba.insert(image.rgba.end(), p.begin(), p.end());
    return image;
}

Pixel at(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[tour::pixelOffset(image, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kClear{0, 0, 0, 0};

TEST(BoxFilter, EachPixelIsTheAverageOfItsBlock) {
    // Left block half black, half white; right block all red.
    const engine::Image source = picture(4, 2,
                                         {kBlack, kWhite, kRed, kRed,  //
                                          kWhite, kBlack, kRed, kRed});
    const engine::Image shrunk = tour::shrinkImage(source, 2);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 1);
    // Two pixels of 0 and two of 255 average 127.5, which has to round up to 128.
    EXPECT_EQ(at(shrunk, 0, 0), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(at(shrunk, 1, 0), kRed);
}

TEST(BoxFilter, BlocksCutShortAtTheEdgesAverageWhatTheyHold) {
    // 3 x 3 by 2: the right column and bottom row are blocks of two pixels, the corner of one.
    const engine::Image source = picture(3, 3,
                                         {kBlack, kBlack, kWhite,  //
                                          kBlack, kBlack, kRed,    //
                                          kWhite, kClear, kRed});
    const engine::Image shrunk = tour::shrinkImage(source, 2);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 2);
    EXPECT_EQ(at(shrunk, 0, 0), kBlack);
    // White and red: the red channel is 255 in both, while green and blue average 255 and 0.
    // Dividing by the full four pixels would darken the edge.
    EXPECT_EQ(at(shrunk, 1, 0), (Pixel{255, 128, 128, 255}));
    // White and clear are averaged channel by channel, alpha included. Colour is not weighted by
    // alpha, which would have kept it at 255.
    EXPECT_EQ(at(shrunk, 0, 1), (Pixel{128, 128, 128, 128}));
    // A block of one pixel must return that pixel unchanged.
    EXPECT_EQ(at(shrunk, 1, 1), kRed);
}

TEST(BoxFilter, SizesRoundUp) {
    struct Case {
        int width, height, factor, shrunkWidth, shrunkHeight;
    };
    // 5 / 2 gives 3, and a single pixel shrunk by 4 is still one pixel, so no side reaches zero.
    // Factors of 1 and 0 both leave the size as it was.
    for (const Case& c : {Case{1024, 768, 4, 256, 192}, Case{5, 3, 2, 3, 2}, Case{1, 1, 4, 1, 1},
                          Case{6, 4, 1, 6, 4}, Case{6, 4, 0, 6, 4}}) {
        const engine::Image source{c.width, c.height,
                                   std::vector<uint8_t>(size_t(c.width * c.height) * 4, 255)};
        const engine::Image shrunk = tour::shrinkImage(source, c.factor);
        EXPECT_EQ(shrunk.width, c.shrunkWidth) << c.width << "/" << c.factor;
        EXPECT_EQ(shrunk.height, c.shrunkHeight) << c.height << "/" << c.factor;
        EXPECT_EQ(shrunk.rgba.size(), size_t(c.shrunkWidth * c.shrunkHeight) * 4);
    }
}

}  // namespace
