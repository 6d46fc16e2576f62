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

// Reads a PNG file of any colour type and depth into RGBA8. Never aborts on a bad file, and
// allocates for its pixels only what the file's size can hold; image data that does not fit
// the header's size is an error.
[[nodiscard]] ImageResult loadPng(const std::string& path);
[[nodiscard]] ImageResult decodePng(const std::vector<uint8_t>& bytes);

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The largest side of a picture shown from a file: art is a screen or two wide, and a larger
// header is taken as damaged or hostile.
inline constexpr int kMaxPictureSide = 4096;

struct PictureSizeResult {
    std::optional<PictureSize> size;
    std::string error;  // why there is no size
};
// The width and height from a PNG file's header alone (its first bytes), believed only when no
// side is above `maxSide` and the file is large enough to hold that many pixels. Only a regular
// file is opened: a FIFO, a device or a folder is refused at once.
[[nodiscard]] PictureSizeResult readPngHeader(const std::string& path, int maxSide);
// The same within the sizes that loadPng accepts; nothing when the header is refused.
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
