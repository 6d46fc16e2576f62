#include "Label.h"

#include <algorithm>

#include "BitmapFont.h"

namespace assettools {

namespace {

constexpr int kMaxScale = 4;
constexpr int kLineHeight = kGlyphHeight + kLineSpacing;

int blockHeight(size_t lines) {
    return static_cast<int>(lines) * kLineHeight - kLineSpacing;
}

Label place(std::vector<std::string> lines, int scale, bool vertical, const PixelRect& area) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(line));
    int along = widest * scale, across = blockHeight(lines.size()) * scale;
    int w = vertical ? across : along, h = vertical ? along : across;
    return {std::move(lines),
            scale,
            vertical,
            {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h}};
}

// Largest scale at which one line of `text` fits in that direction, or 0.
int bestLineScale(const std::string& text, bool vertical, const PixelRect& area) {
    int length = vertical ? area.height : area.width;
    int thickness = vertical ? area.width : area.height;
    for (int scale = kMaxScale; scale >= 1; --scale) {
        if (textWidth(text) * scale <= length && kGlyphHeight * scale <= thickness) return scale;
    }
    return 0;
}

// A good place to break a name: after '_', ' ' or '-', or before '.' or '('.
bool breaksWell(const std::string& text, size_t cut) {
    char before = text[cut - 1], after = text[cut];
    return before == '_' || before == ' ' || before == '-' || after == '.' || after == '(';
}

struct Wrapped {
    std::vector<std::string> lines;
    bool clean = true;  // every break at a good place
};

// Lines of at most `perLine` letters, broken at a good place when one lies in the second half
// of the line, else anywhere.
Wrapped wrap(const std::string& text, size_t perLine) {
    Wrapped wrapped;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(start + perLine, text.size());
        if (end < text.size()) {
            size_t cut = end;
            while (cut > start + perLine / 2 && !breaksWell(text, cut))
                --cut;
            if (cut > start + perLine / 2) {
                end = cut;
            } else {
                wrapped.clean = false;
            }
        }
        wrapped.lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return wrapped;
}

bool wrapFits(const std::vector<std::string>& lines, int scale, const PixelRect& area) {
    if (blockHeight(lines.size()) * scale > area.height) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return textWidth(line) * scale <= area.width;
    });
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
            if (int scale = bestLineScale(text, vertical, area)) {
                return place({text}, scale, vertical, area);
            }
        }
        // Breaks at good places first, even at a smaller scale.
        for (bool needClean : {true, false}) {
            for (int scale = kMaxScale; scale >= 1; --scale) {
                int perLine = (area.width / scale + kLineSpacing) / kGlyphAdvance;
                if (perLine < 1) continue;
                Wrapped wrapped = wrap(text, static_cast<size_t>(perLine));
                if ((wrapped.clean || !needClean) && wrapFits(wrapped.lines, scale, area)) {
                    return place(std::move(wrapped.lines), scale, false, area);
                }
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
    return place({text}, 1, vertical, area);
}

}  // namespace assettools
