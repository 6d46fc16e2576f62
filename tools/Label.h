#pragma once
// Where the developer's view of a picture writes its file name: the largest text that fits the
// shape on one line, across if it can, else up the picture (for thin, tall pictures such as
// strands); else the name broken over several lines; else the name without its extension; else as
// much of the name as fits.
#include <string>
#include <vector>

#include "PixelTypes.h"

namespace assettools {

constexpr int kLineSpacing = 1;  // font pixels between lines

struct Label {
    std::vector<std::string> lines;  // empty when not even one letter fits
    int scale = 1;                   // font pixels are scale x scale picture pixels
    bool vertical = false;           // one line reading bottom to top
    PixelRect box;                   // the text's rectangle in the picture
};

Label fitLabel(const std::string& file, const PixelRect& area);

}  // namespace assettools
