// A PNG header is believed only when its file can hold the rows it claims: deflate makes at
// most 1032 bytes of one, and a picture of few bits a pixel stores few bytes a row.
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/Image.h"
#include "png/PngHeader.h"

namespace {

constexpr uint32_t kSide = engine::kMaxPictureSide;
constexpr size_t kColourTypeAt = 25, kIhdrTypeAt = 12, kIhdrCheckedBytes = 17;
constexpr uint8_t kRgba = 6;

// A grey picture of one colour, deflated as far as deflate goes.
std::string flatGrey(uint32_t width, uint32_t height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_GRAY;
    const std::vector<uint8_t> pixels(size_t(width) * height, 0);
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(
        png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// The same file claiming four bytes a pixel, its header's CRC made right.
std::string claimingRgba(std::string bytes) {
    bytes[kColourTypeAt] = char(kRgba);
    const uint32_t crc = uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + kIhdrTypeAt), kIhdrCheckedBytes));
    for (size_t i = 0; i < sizeof crc; ++i)
        bytes[kIhdrTypeAt + kIhdrCheckedBytes + i] = char(crc >> (8 * (sizeof crc - 1 - i)));
    return bytes;
}

engine::png::HeaderCheck check(const std::string& bytes, uint32_t maxSide) {
    return engine::png::checkHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                    bytes.size(), maxSide);
}

TEST(PngHeader, APictureDeflatedAsFarAsDeflateGoesIsBelieved) {
    const std::string flat = flatGrey(kSide, kSide);
    const engine::png::HeaderCheck header = check(flat, kSide);
    ASSERT_TRUE(header.ok) << header.error << " (" << flat.size() << " bytes)";
    EXPECT_EQ(header.width, kSide);
    EXPECT_EQ(header.height, kSide);
    const engine::ImageResult decoded = engine::decodePng({flat.begin(), flat.end()});
    EXPECT_TRUE(decoded.ok) << decoded.error;
}

TEST(PngHeader, TheSameFileClaimingMoreBytesAPixelIsRefusedBeforeDecoding) {
    const std::string rgba = claimingRgba(flatGrey(kSide, kSide));
    const engine::png::HeaderCheck header = check(rgba, kSide);
    EXPECT_FALSE(header.ok);
    EXPECT_NE(header.error.find("too few"), std::string::npos) << header.error;
    const engine::ImageResult decoded = engine::decodePng({rgba.begin(), rgba.end()});
    EXPECT_FALSE(decoded.ok);
    EXPECT_EQ(decoded.error, header.error);
}

struct SideCase {
    uint32_t width, height;
    bool believed;
};

class PngHeaderSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(PngHeaderSides, NoSideAboveTheLargestIsBelieved) {
    const engine::png::HeaderCheck header =
        check(flatGrey(GetParam().width, GetParam().height), kSide);
    EXPECT_EQ(header.ok, GetParam().believed) << header.error;
}

INSTANTIATE_TEST_SUITE_P(Sides, PngHeaderSides,
                         ::testing::Values(SideCase{kSide, 1, true}, SideCase{1, kSide, true},
                                           SideCase{kSide + 1, 1, false},
                                           SideCase{1, kSide + 1, false}));

// The peak resident memory of the process so far, in KiB.
long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

TEST(PngDecode, AChunkClaimingMoreThanItsFileHoldsAllocatesNothingOfIt) {
    // A 1 x 1 picture whose text chunk claims 2 GiB: its 49 bytes once cost 2 GiB of memory.
    const std::vector<uint8_t> bytes = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00,
                                        0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01,
                                        0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f,
                                        0x15, 0xc4, 0x89, 0x7f, 0xff, 0xff, 0xf0, 0x74, 0x45, 0x58,
                                        0x74, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    constexpr long kAllowedKib = 64 * 1024;
    const long before = peakResidentKib();
    const engine::ImageResult decoded = engine::decodePng(bytes);
    EXPECT_FALSE(decoded.ok);
    EXPECT_FALSE(decoded.error.empty());
    EXPECT_LT(peakResidentKib() - before, kAllowedKib);
}

}  // namespace
