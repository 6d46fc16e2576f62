/*
 * Draws lines of pixel-font text on a plain card. The text is measured first to size the card,
 * then the paper is filled in and each line is drawn centred on it. Pixels are overwritten, not
 * blended, so ink replaces the paper's alpha too.
 */
#include "desktop/TextPicture.h"

#include <algorithm>

#include "BitmapFont.h"

namespace desktop {
namespace {

// Font pixels between lines.
constexpr int kLineGap = 3;

// Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. Nothing checks the bounds, so the point must lie inside the picture.
void put(engine::Image& image, int x, int y, engine::Color4B c) {
    uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void drawLine(engine::Image& image, const std::string& text, int left, int top, int scale,
              engine::Color4B ink) {
    assettools::forEachTextPixel(text, scale, [&](int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                put(image, left + x + dx, top + y + dy, ink);
    });
}

}  // namespace

engine::Image textCard(const std::vector<std::string>& lines, const CardLook& look) {
    const int scale = std::max(1, look.fontScale);
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, assettools::textWidth(line) * scale);
    const int lineHeight = (assettools::kGlyphHeight + kLineGap) * scale;
    // The last line has no gap below it: three lines at scale 2 keep two gaps of 6 pixels.
    const int textHeight = lines.empty() ? 0 : int(lines.size()) * lineHeight - kLineGap * scale;
    engine::Image image;
    image.width = std::max(look.minWidth, textWidth + 2 * look.padding);
    image.height = std::max(look.minHeight, textHeight + 2 * look.padding);
    // Without text, padding or minimum sizes the card would have no pixels; this keeps at least
    // one.
    image.width = std::max(image.width, 1);
    image.height = std::max(image.height, 1);
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            put(image, x, y, look.paper);
    int top = (image.height - textHeight) / 2;
    for (const std::string& line : lines) {
        int left = (image.width - assettools::textWidth(line) * scale) / 2;
        drawLine(image, line, left, top, scale, look.ink);
        top += lineHeight;
    }
    return image;
}

}  // namespace desktop
