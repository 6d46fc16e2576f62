#pragma once
// The size a PNG file declares in its header, read without decoding the picture, so that
// checking a folder of large real art stays quick.
#include <string>

namespace assettools {

struct PngSize {
    bool ok = false;
    std::string error;  // why the file is not a readable PNG
    int width = 0;
    int height = 0;
};

[[nodiscard]] PngSize readPngSize(const std::string& path);

}  // namespace assettools
