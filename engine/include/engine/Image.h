#pragma once
// An RGBA8 picture in memory, top row first, and its PNG form.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first, straight alpha
};

struct ImageResult {
    bool ok = false;
    std::string error;
    Image image;
};

// Reads a PNG file of any colour type and depth into RGBA8. Never aborts on a bad file.
[[nodiscard]] ImageResult loadPng(const std::string& path);
[[nodiscard]] ImageResult decodePng(const std::vector<uint8_t>& bytes);

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The width and height from a PNG file's header alone (its first bytes), within the sizes that
// loadPng accepts; nothing when the file is missing or its header is not a PNG header.
[[nodiscard]] std::optional<PictureSize> readPngSize(const std::string& path);

// PNG bytes of the picture: RGBA when keepAlpha, otherwise RGB (alpha dropped).
std::string encodePng(const Image& image, bool keepAlpha);

// encodePng, then writeFileAtomically: a failed save leaves the previous file whole.
[[nodiscard]] WriteResult savePng(const Image& image, const std::string& path, bool keepAlpha);

class PendingWrite;
// savePng on the background writer: returns at once; readers of `path` through FileUtils wait
// for it.
std::shared_ptr<PendingWrite> savePngInBackground(Image image, const std::string& path,
                                                  bool keepAlpha);

}  // namespace engine
