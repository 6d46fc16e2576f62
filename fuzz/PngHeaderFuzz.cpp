// A picture file as the texture cache meets it: its size from the header alone (the size of the
// texture it makes at once), then the whole load. Whatever the bytes, nothing crashes or hangs;
// a size the header reader gives is the IHDR chunk's and within the limit asked for; a decoded
// picture has that size, so the texture's too, and four bytes a pixel; a refused header or
// picture says why, and a refused picture holds nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzExpect.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace {

// One file for the whole run, rewritten for each input; its folder goes at exit.
struct RunFile {
    RunFile() {
        std::string pattern = engine::freshFolderPattern("png-fuzz");
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = engine::withTrailingSeparator(pattern);
        path = folder + "picture.png";
    }
    ~RunFile() { std::filesystem::remove_all(folder); }
    std::string folder, path;
};

const std::string& picturePath() {
    static const RunFile made;
    return made.path;
}

struct Size {
    uint32_t width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

uint32_t bigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// What the bytes' first chunk claims, when they are a PNG signature and an IHDR chunk.
std::optional<Size> ihdrSize(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    constexpr size_t kTypeAt = 12, kWidthAt = 16, kHeightAt = 20, kSizeEnd = 24;
    if (size < kSizeEnd || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(data + kTypeAt, "IHDR", 4) != 0)
        return std::nullopt;
    return Size{bigEndian(data + kWidthAt), bigEndian(data + kHeightAt)};
}

// The header reader the texture cache asks first, at the cache's limit when the GL takes it.
std::optional<Size> headerSize(const std::string& path) {
    const engine::PictureSizeResult read = engine::readPngHeader(path, engine::kMaxPictureSide);
    if (!read.size) {
        fuzz::expect(!read.error.empty(), "a refused header says why");
        return std::nullopt;
    }
    return Size{uint32_t(read.size->width), uint32_t(read.size->height)};
}

Size sizeOf(const engine::Image& image) {
    return {uint32_t(image.width), uint32_t(image.height)};
}

constexpr size_t kRgbaChannels = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string& path = picturePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    const std::optional<Size> claimed = ihdrSize(data, size);
    const std::optional<Size> header = headerSize(path);
    if (header) {
        constexpr uint32_t kLimit = engine::kMaxPictureSide;
        fuzz::expect(header->width > 0 && header->height > 0, "a header's size is not empty");
        fuzz::expect(header->width <= kLimit && header->height <= kLimit,
                     "a header's size is within the limit asked for");
        fuzz::expect(claimed == header, "the header reader gives the IHDR chunk's size");
    }

    // The whole load, as the cache's decode pool makes it.
    const engine::ImageResult loaded = engine::loadPng(path);
    if (loaded.ok) {
        const Size got = sizeOf(loaded.image);
        fuzz::expect(claimed == got, "a decoded picture has its header's size");
        fuzz::expect(loaded.image.rgba.size() == size_t(got.width) * got.height * kRgbaChannels,
                     "a decoded picture holds four bytes a pixel");
    } else {
        fuzz::expect(!loaded.error.empty(), "a refused picture says why");
        fuzz::expect(
            loaded.image.width == 0 && loaded.image.height == 0 && loaded.image.rgba.empty(),
            "a refused picture holds no pixels");
    }
    return 0;
}
