/*
 * Checks PNG encoding, decoding, loading and saving against libpng as an independent judge.
 * Generated pictures go through encodePng or savePng and come back either through a plain libpng
 * reader or through decodePng, then are compared byte by byte. In the other direction, libpng
 * writes colour types and depths that decodePng has to turn into RGBA. Damaged files must give an
 * error with a message, and a save that fails must leave the earlier file intact with nothing
 * beside it. The libpng helpers keep their setjmp calls in small functions whose callers own the
 * buffers and destroy the libpng structs on both outcomes.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "TestPaths.h"
#include "engine/Image.h"

namespace {

using engine::Image;

// Every pixel different in every channel, alpha included, so a dropped or shifted byte shows.
Image patterned(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * width + x) * 4];
            // The four formulas differ, so swapped channels show as well as swapped axes. Pixel
            // (1, 0) is 7, 1, 13, 250 and pixel (0, 1) is 3, 1, 13, 244. The remainder keeps alpha
            // within 0 to 255.
            p[0] = uint8_t(x * 7 + y * 3);
            p[1] = uint8_t(x * x + y);
            p[2] = uint8_t((x ^ y) * 13);
            p[3] = uint8_t(255 - (x * 5 + y * 11) % 256);
        }
    return image;
}

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
    return bytesOf(testing_support::readFile(path));
}

void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A PNG as libpng itself reads it, without any transform.
struct RawPng {
    bool ok = false;
    // No PNG colour type is -1, so a file that was never read cannot match an expected type.
    int colorType = -1, bitDepth = 0;
    png_uint_32 width = 0, height = 0;
    std::vector<uint8_t> samples;  // rows as stored
};

// A read position in a buffer that someone else owns. The offset never passes the buffer's size,
// which keeps the subtraction in readFromMemory from wrapping.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // png_error does not return: it jumps back to the setjmp in readRawRows, so the copy below
    // never runs past the end of the buffer.
    if (length > reader->bytes->size() - reader->offset) png_error(png, "short");
    std::memcpy(out, reader->bytes->data() + reader->offset, length);
    reader->offset += length;
}

// Any libpng error after the setjmp lands here a second time and gives false. The sample vector
// belongs to the caller's RawPng, so the jump skips no destructor.
bool readRawRows(png_structp png, png_infop info, RawPng& raw) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    raw.width = png_get_image_width(png, info);
    raw.height = png_get_image_height(png, info);
    raw.colorType = png_get_color_type(png, info);
    raw.bitDepth = png_get_bit_depth(png, info);
    // With no transform set, this is the row size as stored: a row of 61 pixels takes 183 bytes in
    // RGB and 244 in RGBA.
    size_t rowBytes = png_get_rowbytes(png, info);
    raw.samples.resize(rowBytes * raw.height);
    for (png_uint_32 y = 0; y < raw.height; ++y)
        png_read_row(png, &raw.samples[y * rowBytes], nullptr);
    // Reads on to the end of the file's chunks, so damage after the last row counts as a failure
    // too.
    png_read_end(png, info);
    return true;
}

// The reader lives on this stack frame and libpng holds a pointer to it, so the read has to finish
// here. The structs are destroyed whether or not it succeeded.
RawPng readWithLibpng(const std::vector<uint8_t>& bytes) {
    RawPng raw;
    MemoryReader reader{&bytes, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &reader, readFromMemory);
    raw.ok = readRawRows(png, info, raw);
    png_destroy_read_struct(&png, &info, nullptr);
    return raw;
}

// A PNG written by libpng in a given colour type and depth, from rows as they are stored.
struct PngSource {
    // The two vectors stay empty for types without a palette. The alpha table may be shorter than
    // the palette, and PNG then treats the remaining entries as opaque.
    int colorType, bitDepth;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    int interlace = PNG_INTERLACE_NONE;
};

// libpng leaves by longjmp: nothing with a destructor lives in here.
bool writeRows(png_structp png, png_infop info, const PngSource& source, png_uint_32 width,
               png_uint_32 height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, source.bitDepth, source.colorType, source.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and its transparency have to be set before png_write_info, which writes the
    // chunks that come ahead of the pixel data.
    if (!source.palette.empty())
        png_set_PLTE(png, info, source.palette.data(), int(source.palette.size()));
    if (!source.paletteAlpha.empty())
        png_set_tRNS(png, info, source.paletteAlpha.data(), int(source.paletteAlpha.size()),
                     nullptr);
    png_write_info(png, info);
    png_write_image(png, rows);  // every interlace pass
    png_write_end(png, info);
    return true;
}

// libpng calls this with successive pieces of the file. The I/O pointer is the vector that
// writeWithLibpng passed to png_set_write_fn.
void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Takes the samples by value because libpng wants row pointers to non-const bytes.
std::vector<uint8_t> writeWithLibpng(const PngSource& source, png_uint_32 width, png_uint_32 height,
                                     std::vector<uint8_t> samples) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendToVector, nullptr);
    // The row size is derived from the total, so the samples must be whole rows of equal length
    // and the height must not be zero. The 16-bit RGB case has 24 bytes for 2 rows: 12 a row, or 2
    // pixels of 3 samples of 2 bytes.
    size_t rowBytes = samples.size() / height;
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = &samples[y * rowBytes];
    bool ok = writeRows(png, info, source, width, height, rows.data());
    png_destroy_write_struct(&png, &info);
    // Checked only after the structs are freed. On failure the test is marked as failed and the
    // caller still gets whatever bytes were written.
    EXPECT_TRUE(ok);
    return out;
}

// --- Round trip -----------------------------------------------------------------------------

struct RoundTripCase {
    // The colour type is stated apart from keepAlpha, so the test checks what the file says and
    // not just what was asked for.
    const char* name;
    bool keepAlpha;
    int expectedColorType;
    int width, height;
};

class PngRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, LibpngReadsOurSavedFileWithExactPixels) {
    const RoundTripCase& c = GetParam();
    Image image = patterned(c.width, c.height);
    std::string folder = testing_support::makeTempDir("png-round-trip");
    ASSERT_TRUE(engine::savePng(image, folder + "picture.png", c.keepAlpha).ok);
    RawPng raw = readWithLibpng(readFileBytes(folder + "picture.png"));
    // Removed before the first check on the result, since an ASSERT that fails leaves the function
    // at once.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(raw.ok);
    EXPECT_EQ(raw.colorType, c.expectedColorType);
    EXPECT_EQ(raw.bitDepth, 8);
    ASSERT_EQ(raw.width, png_uint_32(c.width));
    ASSERT_EQ(raw.height, png_uint_32(c.height));
    // Without alpha the file has 3 bytes per pixel while the source still has 4, so the two sides
    // are indexed with different strides and the source's alpha is passed over.
    size_t channels = c.keepAlpha ? 4 : 3;
    size_t pixels = size_t(c.width) * size_t(c.height);
    ASSERT_EQ(raw.samples.size(), pixels * channels);
    for (size_t i = 0; i < pixels; ++i)
        for (size_t ch = 0; ch < channels; ++ch)
            ASSERT_EQ(raw.samples[i * channels + ch], image.rgba[i * 4 + ch])
                << "pixel " << i << " channel " << ch;
}

TEST_P(PngRoundTrip, OurDecoderReadsOurFileBack) {
    const RoundTripCase& c = GetParam();
    Image image = patterned(c.width, c.height);
    engine::ImageResult back = engine::decodePng(bytesOf(engine::encodePng(image, c.keepAlpha)));
    ASSERT_TRUE(back.ok) << back.error;
    Image expected = image;
    // A file saved without alpha decodes as fully opaque, so the expected picture gets 255 in each
    // fourth byte, starting at index 3.
    if (!c.keepAlpha)
        for (size_t i = 3; i < expected.rgba.size(); i += 4)
            expected.rgba[i] = 255;
    EXPECT_EQ(back.image.width, c.width);
    EXPECT_EQ(back.image.height, c.height);
    EXPECT_EQ(back.image.rgba, expected.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Image, PngRoundTrip,
    // The large pictures are deflated in several bands at once.
    testing::Values(RoundTripCase{"Rgba", true, PNG_COLOR_TYPE_RGBA, 61, 37},
                    RoundTripCase{"Rgb", false, PNG_COLOR_TYPE_RGB, 61, 37},
                    RoundTripCase{"LargeRgba", true, PNG_COLOR_TYPE_RGBA, 700, 467},
                    RoundTripCase{"LargeRgb", false, PNG_COLOR_TYPE_RGB, 700, 467}),
    [](const auto& test) { return std::string(test.param.name); });

// Large pictures are deflated on shared helper threads; callers at the same time must not mix.
TEST(PngEncode, CallersOnSeveralThreadsEachGetTheirOwnPicture) {
    constexpr int kCallers = 3;
    std::vector<Image> pictures;
    // The widths are 640, 641 and 642, so a picture given to the wrong caller differs in size as
    // well as in content.
    for (int i = 0; i < kCallers; ++i)
        pictures.push_back(patterned(640 + i, 480));
    // Sized before any thread starts. Each caller then assigns only its own element, and the
    // vector is never reallocated under them.
    std::vector<std::string> encoded(kCallers);
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i)
        callers.emplace_back(
            [&, i] { encoded[size_t(i)] = engine::encodePng(pictures[size_t(i)], true); });
    for (std::thread& t : callers)
        t.join();
    for (int i = 0; i < kCallers; ++i) {
        engine::ImageResult back = engine::decodePng(bytesOf(encoded[size_t(i)]));
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.image.rgba, pictures[size_t(i)].rgba) << "caller " << i;
    }
}

TEST(PngEncode, SinglePixelAndMalformedPictures) {
    Image one{1, 1, {10, 20, 30, 40}};
    engine::ImageResult back = engine::decodePng(bytesOf(engine::encodePng(one, true)));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.image.rgba, one.rgba);

    // A picture that cannot be encoded gives an empty string instead of a file. The first has no
    // pixels, and the second claims 4 x 4, which needs 64 bytes, but holds 10.
    EXPECT_EQ(engine::encodePng(Image{}, true), "");
    EXPECT_EQ(engine::encodePng(Image{4, 4, std::vector<uint8_t>(10)}, false), "");
}

// --- Decoding other colour types ------------------------------------------------------------

struct DecodeCase {
    const char* name;
    PngSource source;
    std::vector<uint8_t> samples;  // 2 x 2 pixels, rows as stored
    std::vector<uint8_t> rgba;     // what the decoder must give
};

class PngDecodeColorTypes : public testing::TestWithParam<DecodeCase> {};

TEST_P(PngDecodeColorTypes, BecomesRgba8) {
    const DecodeCase& c = GetParam();
    // libpng writes the file, so a mistake shared by the engine's own encoder and decoder cannot
    // hide here.
    engine::ImageResult result = engine::decodePng(writeWithLibpng(c.source, 2, 2, c.samples));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.image.width, 2);
    EXPECT_EQ(result.image.height, 2);
    EXPECT_EQ(result.image.rgba, c.rgba);
}

// Gray is copied into three channels with alpha 255, so 100 becomes 100, 100, 100, 255. In the
// palette case index 0 is red with alpha 128, while index 1 lies beyond the one-entry alpha table
// and stays opaque.
INSTANTIATE_TEST_SUITE_P(
    Image, PngDecodeColorTypes,
    testing::Values(
        DecodeCase{"Gray8",
                   {PNG_COLOR_TYPE_GRAY, 8, {}, {}},
                   {0, 100, 200, 255},
                   {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 255, 255, 255, 255}},
        // 1-bit rows are packed, high bit first: rows "10" and "01".
        DecodeCase{"Gray1",
                   {PNG_COLOR_TYPE_GRAY, 1, {}, {}},
                   {0x80, 0x40},
                   {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        DecodeCase{"GrayAlpha8",
                   {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {}, {}},
                   {10, 20, 30, 40, 50, 60, 70, 80},
                   {10, 10, 10, 20, 30, 30, 30, 40, 50, 50, 50, 60, 70, 70, 70, 80}},
        DecodeCase{"PaletteWithTransparency",
                   {PNG_COLOR_TYPE_PALETTE, 8, {{255, 0, 0}, {0, 0, 255}}, {128}},
                   {0, 1, 1, 0},
                   {255, 0, 0, 128, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 128}},
        DecodeCase{"InterlacedRgb",
                   {PNG_COLOR_TYPE_RGB, 8, {}, {}, PNG_INTERLACE_ADAM7},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                   {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
        // 16-bit samples are scaled to 8 bits: 0xffff -> 255, 0x8080 -> 128, 0 -> 0.
        DecodeCase{"Rgb16",
                   {PNG_COLOR_TYPE_RGB, 16, {}, {}},
                   {0xff, 0xff, 0x80, 0x80, 0, 0, 0,    0,    0,    0,    0,    0,
                    0,    0,    0,    0,    0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
                   {255, 128, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Bad input ------------------------------------------------------------------------------

std::vector<uint8_t> validFile() {
    return bytesOf(engine::encodePng(patterned(40, 30), true));
}

// Replaces the IHDR size with a huge one, with a correct CRC so only the size is at fault.
std::vector<uint8_t> withHugeSize() {
    std::vector<uint8_t> bytes = validFile();
    constexpr size_t kIhdrData = 16;
    constexpr uint8_t kHuge[] = {0x00, 0x01, 0x00, 0x00};  // 65536
    // 65536 x 65536 pixels at 4 bytes each would be 16 GiB. The PNG format itself permits such a
    // size, so the decoder has to turn it down by its own limit or for want of data.
    std::memcpy(&bytes[kIhdrData], kHuge, 4);
    std::memcpy(&bytes[kIhdrData + 4], kHuge, 4);
    // The sum starts at the chunk type, 4 bytes before the data, and covers type and data. It is
    // stored right after them, at byte 29, high byte first.
    uLong crc = crc32(0, &bytes[kIhdrData - 4], 4 + 13);
    for (int i = 0; i < 4; ++i)
        bytes[kIhdrData + 13 + i] = uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

struct BadFileCase {
    const char* name;
    std::vector<uint8_t> (*bytes)();
};

class PngBadInput : public testing::TestWithParam<BadFileCase> {};

// Feeds the same bytes through decodePng in memory and loadPng from a file. The error from loadPng
// must also name the path, so that a log line tells which picture is bad.
TEST_P(PngBadInput, GivesAnErrorNotACrash) {
    std::vector<uint8_t> bytes = GetParam().bytes();
    engine::ImageResult decoded = engine::decodePng(bytes);
    EXPECT_FALSE(decoded.ok);
    EXPECT_FALSE(decoded.error.empty());

    std::string folder = testing_support::makeTempDir("png-bad");
    std::string path = folder + "bad.png";
    writeFileBytes(path, bytes);
    engine::ImageResult loaded = engine::loadPng(path);
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find(path), std::string::npos) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(
    Image, PngBadInput,
    testing::Values(BadFileCase{"Empty", [] { return std::vector<uint8_t>{}; }},
                    BadFileCase{
                        "NotAPng",
                        [] { return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}; }},
                    BadFileCase{"SignatureOnly",
                                [] {
                                    std::vector<uint8_t> b = validFile();
                                    // 8 bytes is the length of the PNG signature, so not even the
                                    // header chunk is left.
                                    b.resize(8);
                                    return b;
                                }},
                    BadFileCase{"Truncated",
                                [] {
                                    std::vector<uint8_t> b = validFile();
                                    b.resize(b.size() / 2);
                                    return b;
                                }},
                    BadFileCase{"CorruptPixelData",
                                [] {
                                    std::vector<uint8_t> b = validFile();
                                    // Starts past the IHDR chunk, which ends at byte 33, so the
                                    // size stays believable. XOR with a nonzero mask is certain to
                                    // change each byte it touches.
                                    for (size_t i = 60; i < 80; ++i)
                                        b[i] ^= 0x5a;
                                    return b;
                                }},
                    BadFileCase{"AbsurdSize", withHugeSize}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PngLoad, MissingFileGivesAnError) {
    engine::ImageResult result = engine::loadPng("/nonexistent/folder/picture.png");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("/nonexistent/folder/picture.png"), std::string::npos);
}

// --- Saving ---------------------------------------------------------------------------------

class PngSave : public testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the folder has to come before the
    // path built from it.
    std::string folder = testing_support::makeTempDir("png-save");
    std::string path = folder + "picture.png";
    Image oldPicture = patterned(16, 16);
    Image newPicture = patterned(300, 200);

    // A fatal failure here makes GoogleTest skip the test body, so no test runs without an old
    // file in place.
    void SetUp() override { ASSERT_TRUE(engine::savePng(oldPicture, path, true).ok); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Requires the first picture to load unchanged and to be the folder's only entry. The folder
    // must be readable again by the time this is called.
    void expectOldFileWhole() {
        engine::ImageResult back = engine::loadPng(path);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.image.rgba, oldPicture.rgba);
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++files;
        EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    }
};

TEST_F(PngSave, ReplacesTheOldFile) {
    ASSERT_TRUE(engine::savePng(newPicture, path, false).ok);
    engine::ImageResult back = engine::loadPng(path);
    ASSERT_TRUE(back.ok) << back.error;
    // The old picture is 16 pixels wide, so a width of 300 can only come from the new file.
    EXPECT_EQ(back.image.width, 300);
}

// Root writes into a 0555 folder anyway; there the folder is a regular file instead.
TEST_F(PngSave, IntoAnUnwritableFolderFailsAndKeepsTheOldFile) {
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    // Asks the system instead of checking the user ID. When the write would be allowed, the target
    // becomes a path below the existing picture file, and that cannot be opened by any user.
    bool folderBlocksWrites = ::access(folder.c_str(), W_OK) != 0;
    std::string target = folderBlocksWrites ? path : path + "/picture.png";
    engine::WriteResult result = engine::savePng(newPicture, target, false);
    // Put back before the checks, because both expectOldFileWhole and the clean-up in TearDown
    // need the folder in its usual state.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    expectOldFileWhole();
}

// The kernel's /proc takes no new files, even from root, so this fails without any change of
// permissions.
TEST_F(PngSave, IntoProcFails) {
    engine::WriteResult result = engine::savePng(newPicture, "/proc/picture.png", false);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

// The disk fills up halfway through the new file (a file size limit stands in for it).
TEST_F(PngSave, WriteFailingHalfwayKeepsTheOldFile) {
    // The new picture is encoded once just to learn its size, so that the limit falls inside the
    // file whatever the compression achieves.
    size_t newSize = engine::encodePng(newPicture, false).size();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which is what the restoring call relies on.
    limited.rlim_cur = newSize / 2;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, so this must come before the limit is set.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    engine::WriteResult result = engine::savePng(newPicture, path, false);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler apply to the whole process, so both are restored before the checks
    // run and before anything else writes a file.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.ok);
    expectOldFileWhole();
}

}  // namespace
