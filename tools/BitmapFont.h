#pragma once
// Our own 5 x 7 pixel font, enough for the file names of the art and the hosts' notices:
// letters, digits and common punctuation. Each glyph sits in a 6-pixel advance (one column of
// space).
#include <array>
#include <cstdint>
#include <string>

namespace assettools {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = kGlyphWidth + 1;

// One bit per pixel, bit 4 the leftmost, one entry per row from the top.
using Glyph = std::array<uint8_t, kGlyphHeight>;

bool hasGlyph(char c);
// The glyph of `c`, or a hollow box for a character the font lacks.
const Glyph& glyphFor(char c);

inline bool glyphPixel(const Glyph& glyph, int x, int y) {
    return (glyph[y] >> (kGlyphWidth - 1 - x)) & 1;
}

// Calls paint(x, y) with the top-left corner of every lit font pixel of `text`, drawn at
// `scale` x `scale` picture pixels per font pixel with the line's top left at (0, 0).
template <class Paint>
void forEachTextPixel(const std::string& text, int scale, Paint paint) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = glyphFor(text[i]);
        for (int gy = 0; gy < kGlyphHeight; ++gy)
            for (int gx = 0; gx < kGlyphWidth; ++gx)
                if (glyphPixel(glyph, gx, gy))
                    paint((static_cast<int>(i) * kGlyphAdvance + gx) * scale, gy * scale);
    }
}

// Width in pixels of `text` at scale 1, without the trailing space column.
inline int textWidth(const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * kGlyphAdvance - 1;
}

}  // namespace assettools
