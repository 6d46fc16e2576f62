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

// Width in pixels of `text` at scale 1, without the trailing space column.
inline int textWidth(const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * kGlyphAdvance - 1;
}

}  // namespace assettools
