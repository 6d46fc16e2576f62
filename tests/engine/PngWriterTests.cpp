// The encoder's own settings: every filter or each row's best, every level, both layouts, one
// thread or many, any number of bands over pictures tiny, odd and large, must give back the
// exact pixels. (The public encodePng always uses the default settings.)
#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>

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
    int level;
    std::optional<Filter> filter;  // none: each row's best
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
            image, channels, EncodeSettings{c.level, c.strategy, c.filter, c.threads, 1});
        engine::ImageResult back = engine::decodePng({png.begin(), png.end()});
        ASSERT_TRUE(back.ok) << back.error;
        Image expected = image;
        if (channels == Channels::kRgb)
            for (size_t i = 3; i < expected.rgba.size(); i += 4)
                expected.rgba[i] = 255;
        EXPECT_EQ(back.image.rgba, expected.rgba) << (channels == Channels::kRgb ? "RGB" : "RGBA");
    }
}

// The levels span the zlib header's four level classes, whose check bits a decoder verifies.
const WriterCase kWriterCases[] = {
    {"None", 1, Filter::kNone, Z_DEFAULT_STRATEGY, 1},
    {"Sub", 1, Filter::kSub, Z_RLE, 1},
    {"Up", 1, Filter::kUp, Z_RLE, 1},
    {"Average", 1, Filter::kAverage, Z_HUFFMAN_ONLY, 1},
    {"Paeth", 1, Filter::kPaeth, Z_RLE, 1},
    {"PaethManyThreads", 1, Filter::kPaeth, Z_RLE, 8},
    {"UpManyThreadsDefaultStrategy", 1, Filter::kUp, Z_DEFAULT_STRATEGY, 8},
    {"EachRowsBestStored", 0, std::nullopt, Z_DEFAULT_STRATEGY, 1},
    {"EachRowsBestLevel5", 5, std::nullopt, Z_DEFAULT_STRATEGY, 1},
    {"EachRowsBestLevel5ManyThreads", 5, std::nullopt, Z_DEFAULT_STRATEGY, 8},
    {"EachRowsBestLevel6Filtered", 6, std::nullopt, Z_FILTERED, 3},
    {"EachRowsBestLevel9", 9, std::nullopt, Z_DEFAULT_STRATEGY, 2},
};

INSTANTIATE_TEST_SUITE_P(Png, PngWriterSettings, testing::ValuesIn(kWriterCases),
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
// as its dictionary: the default strategy's matches reach back across the cuts. With three bands
// a thread, the threads take more bands as they finish theirs.
TEST_P(PngWriterBands, GiveBackTheExactPixelsForAnyNumberOfBands) {
    const BandsCase& c = GetParam();
    const Image image = mixedPicture(c.width, c.height);
    constexpr size_t kAnyBandIsWorthIt = 1;
    // Each row's best filter too: a band's dictionary must be the very bytes the band before it
    // wrote, so both must choose alike.
    const std::optional<Filter> filters[] = {Filter::kPaeth, std::nullopt};
    for (int strategy : {Z_RLE, Z_DEFAULT_STRATEGY})
        for (int threads = 1; threads <= kMostBands; ++threads)
            for (int bandsPerThread : {1, 3})
                for (Channels channels : {Channels::kRgb, Channels::kRgba})
                    for (const std::optional<Filter>& filter : filters) {
                        SCOPED_TRACE(testing::Message()
                                     << "strategy " << strategy << ", " << threads << " threads, "
                                     << bandsPerThread << " bands each, " << int(channels)
                                     << " channels, " << (filter ? "Paeth" : "each row's best"));
                        EncodeSettings settings{6, strategy, filter, threads, kAnyBandIsWorthIt};
                        settings.bandsPerThread = bandsPerThread;
                        Image expected = image;
                        if (channels == Channels::kRgb)
                            for (size_t i = 3; i < expected.rgba.size(); i += 4)
                                expected.rgba[i] = 255;
                        EXPECT_EQ(decodedPixels(engine::png::writePng(image, channels, settings)),
                                  expected.rgba);
                    }
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriterBands, testing::ValuesIn(kBandPictures),
                         [](const auto& test) { return std::string(test.param.name); });

// What the game saves, through the default settings: whole frames of one colour or of a sky's
// gradient over a ground, at the screen's size and at sides that are not a multiple of the
// filters' blocks (16 and 64 bytes) nor split evenly into bands, and the smallest pictures.
enum class Look { kFlat, kSky };

struct FrameCase {
    const char* name;
    int width, height;
    Look look;
};

Image frameOf(const FrameCase& c) {
    Image image{c.width, c.height, std::vector<uint8_t>(size_t(c.width) * c.height * 4)};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * c.width + x) * 4];
            const bool sky = c.look == Look::kSky && y < c.height * 2 / 3;
            const int shade = sky ? y * 255 / std::max(1, c.height) : 0;
            p[0] = uint8_t(sky ? 70 + shade / 2 : 90);
            p[1] = uint8_t(sky ? 130 + shade / 3 : 170);
            p[2] = uint8_t(sky ? 220 + shade / 8 : 70);
            p[3] = uint8_t(sky ? 255 : 200 + x % 7);
        }
    return image;
}

const FrameCase kFrames[] = {
    {"FlatScreen", 1024, 768, Look::kFlat},
    {"SkyScreen", 1024, 768, Look::kSky},
    {"SkyOddSides", 1023, 767, Look::kSky},
    {"SkyNarrow", 61, 300, Look::kSky},
    {"OnePixel", 1, 1, Look::kFlat},
    {"OneRowScreenWide", 1024, 1, Look::kSky},
    {"OneColumnScreenTall", 1, 768, Look::kSky},
};

class PngWriterFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(PngWriterFrames, GiveBackTheExactPixels) {
    const Image image = frameOf(GetParam());
    for (bool keepAlpha : {false, true}) {
        SCOPED_TRACE(keepAlpha ? "RGBA" : "RGB");
        Image expected = image;
        if (!keepAlpha)
            for (size_t i = 3; i < expected.rgba.size(); i += 4)
                expected.rgba[i] = 255;
        EXPECT_EQ(decodedPixels(engine::encodePng(image, keepAlpha)), expected.rgba);
    }
}

INSTANTIATE_TEST_SUITE_P(Png, PngWriterFrames, testing::ValuesIn(kFrames),
                         [](const auto& test) { return std::string(test.param.name); });

// The filter byte of each row, from the file's one IDAT chunk inflated.
std::vector<uint8_t> rowFilters(const std::string& png, size_t rowBytes, size_t rows) {
    constexpr size_t kIdatLengthAt = 33;  // signature 8, IHDR chunk 25
    const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
    const size_t length = size_t(bytes[kIdatLengthAt]) << 24 |
                          size_t(bytes[kIdatLengthAt + 1]) << 16 |
                          size_t(bytes[kIdatLengthAt + 2]) << 8 | bytes[kIdatLengthAt + 3];
    std::vector<uint8_t> raw(rows * (rowBytes + 1));
    uLongf rawBytes = uLongf(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &rawBytes, bytes + kIdatLengthAt + 8, uLong(length)), Z_OK);
    EXPECT_EQ(rawBytes, raw.size());
    std::vector<uint8_t> filters;
    for (size_t y = 0; y < rows; ++y)
        filters.push_back(raw[y * (rowBytes + 1)]);
    return filters;
}

// Rows each made so that one filter leaves the least: the chosen filter is that one, whichever
// band the row falls in.
TEST(PngWriterRowFilters, EachRowTakesTheFilterThatMissesLeast) {
    constexpr int kWidth = 40;
    struct Row {
        Filter best;
        uint8_t (*pixel)(int x, int y);
    };
    const Row rows[] = {
        {Filter::kNone, [](int, int) { return uint8_t(0); }},
        {Filter::kSub, [](int x, int) { return uint8_t(x * 37); }},  // a ramp across
        {Filter::kUp, [](int x, int) { return uint8_t(x * 37); }},   // the same again
        // Near zero, unlike its neighbours and the row above.
        {Filter::kNone, [](int x, int) { return uint8_t(x % 2 ? 1 : 254); }},
        {Filter::kSub, [](int, int) { return uint8_t(200); }},  // flat, far from zero
        {Filter::kUp, [](int x, int) { return uint8_t(x % 2 ? 201 : 199); }},  // near above
    };
    const size_t count = std::size(rows);
    Image image{kWidth, int(count), std::vector<uint8_t>(kWidth * count * 4)};
    for (size_t y = 0; y < count; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int k = 0; k < 4; ++k)
                image.rgba[(y * kWidth + x) * 4 + k] = rows[y].pixel(x, int(y));
    std::vector<uint8_t> expected;
    for (const Row& row : rows)
        expected.push_back(uint8_t(row.best));
    for (int bands : {1, 3}) {
        const std::string png = engine::png::writePng(
            image, Channels::kRgba, EncodeSettings{5, Z_DEFAULT_STRATEGY, std::nullopt, bands, 1});
        EXPECT_EQ(rowFilters(png, kWidth * 4, count), expected) << bands << " bands";
    }
}

}  // namespace
