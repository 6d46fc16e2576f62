// Pictures that are not what they claim: each loads promptly as the small placeholder with one
// log line, before anything of the claimed size is allocated, and a surface loss after it
// logs nothing more.
#include <sys/stat.h>
#include <zlib.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Deadline.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessGL.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSurfaceSide = 64;
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kSmallSide = 64;
// Byte offsets from the start of a PNG. The 8-byte signature and the 4-byte chunk length come
// before the IHDR type at 12, so the 13 data bytes begin at 16 with the width, then the height, 4
// bytes each.
constexpr size_t kIhdrTypeAt = 12, kChunkTypeBytes = 4, kIhdrDataBytes = 13, kWidthAt = 16,
                 kHeightAt = 20;

// Every pixel different from its neighbours, so that the file does not deflate to nothing.
engine::Image patterned(int width, int height) {
    engine::Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    // Each byte is bits 24 to 31 of the product: i = 1 gives 158, and i = 2 gives 316, which the
    // cast cuts to 60.
    for (size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = uint8_t(i * 2654435761u >> 24);
    return image;
}

// Overwrites four bytes in place, high byte first, so at + 4 must lie within the string. For
// example, 8192 is written as 00 00 20 00.
void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < sizeof value; ++i)
        bytes[at + i] = char(value >> (8 * (sizeof value - 1 - i)));
}

// The picture's PNG with another size in its header, the header's CRC made right for it.
std::string reheaded(const engine::Image& image, uint32_t width, uint32_t height) {
    std::string bytes = engine::encodePng(image, true);
    putBigEndian(bytes, kWidthAt, width);
    putBigEndian(bytes, kHeightAt, height);
    const auto* chunk = reinterpret_cast<const Bytef*>(bytes.data() + kIhdrTypeAt);
    // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes here, which
    // puts the stored CRC at 12 + 17 = 29. The new size has to be in place before the sum is
    // taken.
    const uInt checked = kChunkTypeBytes + kIhdrDataBytes;
    putBigEndian(bytes, kIhdrTypeAt + checked, uint32_t(crc32(0, chunk, checked)));
    return bytes;
}

void write(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed when this statement ends and the
    // bytes are on file before a load starts.
    std::ofstream(path, std::ios::binary) << bytes;
}

// One kind of bad picture. The make function puts something at the path it is given, and that need
// not be a regular file.
struct HostileCase {
    const char* name;
    void (*make)(const std::string& path);
    bool refusedAtOnce;  // by its header, before any decode
};

// GoogleTest finds this by argument-dependent lookup and shows the case by name rather than as raw
// bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

const HostileCase kCases[] = {
    {"huge_header",
     [](const std::string& path) {
         // Claims 8192 x 8192 x 4 bytes, or 256 MiB of RGBA, over data that holds 64 x 64 pixels.
         write(path, reheaded(patterned(kSmallSide, kSmallSide), 8192, 8192));
     },
     true},
    {"header_larger_than_the_file_holds",
     [](const std::string& path) {
         write(path, reheaded(patterned(kSmallSide, kSmallSide), 4096, 4096));
     },
     true},
    {"header_wider_than_the_data",
     [](const std::string& path) {
         // Fewer pixels in total than the data holds (16384 against 786432), but a row of 65536
         // bytes where the real ones have 4096.
         write(path, reheaded(patterned(kScreenWidth, kScreenHeight), 16384, 1));
     },
     true},
    {"header_of_fewer_pixels_than_the_data",
     [](const std::string& path) {
         // The opposite mismatch to the cases above: 4096 pixels are claimed and 786432 are
         // stored. This one is expected to pass the header check and still be pending after
         // addImage.
         write(path, reheaded(patterned(kScreenWidth, kScreenHeight), 4096, 1));
     },
     false},
    {"truncated",
     [](const std::string& path) {
         // The header stays whole and truthful, so the damage shows only once the pixel data are
         // read.
         const std::string whole = engine::encodePng(patterned(kScreenWidth, kScreenHeight), true);
         write(path, whole.substr(0, whole.size() / 2));
     },
     false},
    {"zero_bytes", [](const std::string& path) { write(path, ""); }, true},
    {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, true},
    {"folder", [](const std::string& path) { fs::create_directory(path); }, true},
    {"symlink_to_nothing",
     [](const std::string& path) { fs::create_symlink(path + ".gone", path); }, true},
    {"not_a_png", [](const std::string& path) { write(path, "GIF89a, as it happens"); }, true},
};

// Points the shared FileUtils at a temporary folder for one case, so the test can ask for its
// picture by bare file name.
class HostilePicture : public ::testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override {
        // FileUtils is one instance for the whole process, so the old root is kept and put back
        // for later tests.
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(folder);
    }
    void TearDown() override { engine::FileUtils::instance().setAssetRoot(savedRoot_); }

    // The log lines about this case's picture.
    size_t linesAboutIt() const {
        return size_t(std::count_if(logs.lines.begin(), logs.lines.end(), [&](const auto& line) {
            return line.find(fileName) != std::string::npos;
        }));
    }

    std::string folder = testing_support::makeTempDir("hostile");
    std::string fileName = std::string(GetParam().name) + ".png";
    testing_support::LogCapture logs;

  private:
    std::string savedRoot_;
};

TEST_P(HostilePicture, LoadsPromptlyAsTheSmallPlaceholderLoggedOnce) {
    const std::string path = folder + fileName;
    GetParam().make(path);
    const engine::Image placeholder = engine::placeholderImage();
    // The thread's lambda fills these in and the checks below read them. The starting values of
    // name and nameAfterLoss fail their checks if the lambda stops early.
    bool refusedAtOnce = false;
    engine::PictureSize loaded, reloaded;
    unsigned name = 0, nameAfterLoss = 0;
    size_t linesAfterLoad = 0;
    // On a thread of its own, with a context of its own, so that a load that blocks cannot
    // hang the test.
    const bool prompt = testing_support::returnsPromptly(
        [&] {
            auto gl = engine::HeadlessGL::create(kSurfaceSide, kSurfaceSide);
            // A failed ASSERT returns from the lambda only. The test body goes on to the checks
            // below.
            ASSERT_NE(gl, nullptr);
            engine::TextureCache cache;
            std::shared_ptr<engine::Texture> texture = cache.addImage(fileName);
            // Asked before the name and size are read, so that it tells the state in which
            // addImage left the texture.
            refusedAtOnce = !texture->isPending();
            name = texture->glName();
            loaded = {texture->width(), texture->height()};
            // Counted before the surface goes, so that a line logged by the first load can be told
            // from one logged by the reload.
            linesAfterLoad = linesAboutIt();

            // The surface goes and a new one comes: every picture is loaded again.
            gl.reset();
            gl = engine::HeadlessGL::create(kSurfaceSide, kSurfaceSide);
            ASSERT_NE(gl, nullptr);
            engine::TextureCache::reloadLiveTextures();
            nameAfterLoss = texture->glName();
            reloaded = {texture->width(), texture->height()};
        },
        fs::is_fifo(path) ? path : "");
    EXPECT_TRUE(prompt);
    EXPECT_EQ(refusedAtOnce, GetParam().refusedAtOnce);
    EXPECT_NE(name, 0u);
    EXPECT_EQ(loaded.width, placeholder.width);
    EXPECT_EQ(loaded.height, placeholder.height);
    EXPECT_EQ(linesAfterLoad, 1u) << ::testing::PrintToString(logs.lines);
    EXPECT_NE(nameAfterLoss, 0u);
    EXPECT_EQ(reloaded.width, placeholder.width);
    EXPECT_EQ(reloaded.height, placeholder.height);
    EXPECT_EQ(linesAboutIt(), 1u) << "nothing more after the surface loss";
}

// The case names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, HostilePicture, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
