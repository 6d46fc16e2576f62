// The encoder's own settings: every filter, both layouts, one thread or many, any number of
// bands over pictures tiny, odd and large, must give back the exact pixels. (The public
// encodePng always uses the fast settings.)
#include <gtest/gtest.h>
#include <zlib.h>

#include "../../engine/src/png/PngWriter.h"
#include "engine/Image.h"

namespace {

using engine::Image;
using engine::png::Channels;
using engine::png::EncodeSettings;
using engine::png::Filter;

// Back from PNG; a picture of the wrong size shows in its pixels.
std::vector<uint8_t> decodedPixels(const std::string& png) {
    engine::ImageResult back = engine::decodePng({png.begin(), png.end()});
    EXPECT_TRUE(back.ok) << back.error;
    return back.image.rgba;
}

// Smooth areas, edges and noise, so every filter predicts well somewhere and badly elsewhere.
Image mixedPicture(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            uint8_t* p = &image.rgba[(size_t(y) * width + x) * 4];
            p[0] = uint8_t(x + y);
            p[1] = x < width / 2 ? uint8_t(200) : uint8_t(noise >> 24);
            p[2] = uint8_t((x / 8 + y / 8) % 2 ? 250 : 5);
            p[3] = uint8_t(255 - y);
        }
    return image;
}

struct WriterCase {
    const char* name;
    Filter filter;
    int strategy;
    int threads;
};

class PngWriterSettings : public testing::TestWithParam<WriterCase> {};

TEST_P(PngWriterSettings, GiveBackTheExactPixels) {
    const WriterCase& c = GetParam();
    // Tall enough for several bands, so the joins between them are crossed.
    Image image = mixedPicture(333, 400);
    for (Channels channels : {Channels::kRgb, Channels::kRgba}) {
        std::string png = engine::png::writePng(
            image, channels, EncodeSettings{1, c.strategy, c.filter, c.threads, 1});
        engine::ImageResult back = engine::decodePng({png.begin(), png.end()});
        ASSERT_TRUE(back.ok) << back.error;
        Image expected = image;
        if (channels == Channels::kRgb)
            for (size_t i = 3; i < expected.rgba.size(); i += 4)
                expected.rgba[i] = 255;
        EXPECT_EQ(back.image.rgba, expected.rgba) << (channels == Channels::kRgb ? "RGB" : "RGBA");
    }
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriterSettings,
                         testing::Values(WriterCase{"None", Filter::kNone, Z_DEFAULT_STRATEGY, 1},
                                         WriterCase{"Sub", Filter::kSub, Z_RLE, 1},
                                         WriterCase{"Up", Filter::kUp, Z_RLE, 1},
                                         WriterCase{"Average", Filter::kAverage, Z_HUFFMAN_ONLY, 1},
                                         WriterCase{"Paeth", Filter::kPaeth, Z_RLE, 1},
                                         WriterCase{"PaethManyThreads", Filter::kPaeth, Z_RLE, 8},
                                         WriterCase{"UpManyThreadsDefaultStrategy", Filter::kUp,
                                                    Z_DEFAULT_STRATEGY, 8}),
                         [](const auto& test) { return std::string(test.param.name); });

struct BandsCase {
    const char* name;
    int width, height;
};

// One pixel, one column, one row, odd sides, a picture of many rows and one of few wide rows.
const BandsCase kBandPictures[] = {
    {"OnePixel", 1, 1},  {"OneColumn", 1, 9}, {"OneRow", 7, 1},         {"Odd", 5, 3},
    {"OddTall", 17, 33}, {"Large", 333, 400}, {"WideFewRows", 1000, 3},
};
constexpr int kMostBands = 9;

class PngWriterBands : public testing::TestWithParam<BandsCase> {};

// Split into 1 to kMostBands bands (at most one per row), each deflated with the rows before it
// as its dictionary: the default strategy's matches reach back across the cuts.
TEST_P(PngWriterBands, GiveBackTheExactPixelsForAnyNumberOfBands) {
    const BandsCase& c = GetParam();
    const Image image = mixedPicture(c.width, c.height);
    constexpr size_t kAnyBandIsWorthIt = 1;
    for (int strategy : {Z_RLE, Z_DEFAULT_STRATEGY})
        for (int bands = 1; bands <= kMostBands; ++bands)
            for (Channels channels : {Channels::kRgb, Channels::kRgba}) {
                SCOPED_TRACE(testing::Message() << "strategy " << strategy << ", " << bands
                                                << " bands, " << int(channels) << " channels");
                const std::string png = engine::png::writePng(
                    image, channels,
                    EncodeSettings{6, strategy, Filter::kPaeth, bands, kAnyBandIsWorthIt});
                Image expected = image;
                if (channels == Channels::kRgb)
                    for (size_t i = 3; i < expected.rgba.size(); i += 4)
                        expected.rgba[i] = 255;
                EXPECT_EQ(decodedPixels(png), expected.rgba);
            }
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriterBands, testing::ValuesIn(kBandPictures),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
