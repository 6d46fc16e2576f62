#include "Label.h"

#include <algorithm>
#include <vector>

#include "BitmapFont.h"

namespace assettools {

namespace {

constexpr int kMaxScale = 4;
constexpr int kLightFill = 150;  // luminance above which text is dark
constexpr Rgba kDarkText{32, 32, 32, 255};
constexpr Rgba kLightText{255, 255, 255, 255};

// Length along the text and thickness across it, in picture pixels.
bool fits(const std::string& text, int scale, int length, int thickness) {
    return textWidth(text) * scale <= length && kGlyphHeight * scale <= thickness;
}

Label place(const std::string& text, int scale, bool vertical, const PixelRect& area) {
    int along = textWidth(text) * scale, across = kGlyphHeight * scale;
    int w = vertical ? across : along, h = vertical ? along : across;
    return {text, scale, vertical, {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2,
                                    w, h}};
}

// Largest scale at which `text` fits in that direction, or 0.
int bestScale(const std::string& text, bool vertical, const PixelRect& area) {
    int length = vertical ? area.height : area.width;
    int thickness = vertical ? area.width : area.height;
    for (int scale = kMaxScale; scale >= 1; --scale) {
        if (fits(text, scale, length, thickness)) return scale;
    }
    return 0;
}

std::string stem(const std::string& file) {
    size_t dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace

Label fitLabel(const std::string& file, const PixelRect& area) {
    std::vector<std::string> texts{file};
    if (stem(file) != file) texts.push_back(stem(file));
    for (const std::string& text : texts) {
        for (bool vertical : {false, true}) {
            if (int scale = bestScale(text, vertical, area)) {
                return place(text, scale, vertical, area);
            }
        }
    }
    // Nothing whole fits: keep the start of the name along the longer side.
    bool vertical = area.height > area.width;
    int length = vertical ? area.height : area.width;
    int thickness = vertical ? area.width : area.height;
    if (thickness < kGlyphHeight) return {};
    size_t letters = static_cast<size_t>(std::max((length + 1) / kGlyphAdvance, 0));
    std::string text = texts.back().substr(0, letters);
    if (text.empty()) return {};
    return place(text, 1, vertical, area);
}

Rgba labelColour(const Rgba& colour) {
    int luminance = (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
    return luminance > kLightFill ? kDarkText : kLightText;
}

}  // namespace assettools
