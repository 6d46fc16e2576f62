/*
 * Prints text onto a finished picture in two passes over the same letter pixels: a light 3 by 3
 * block round each, then the dark letter itself. Both passes go through one walker, so rim and ink
 * line up for horizontal and vertical labels alike.
 */
#include "art/LabelStamp.h"

#include "BitmapFont.h"
#include "Label.h"

namespace assettools {

namespace {

constexpr Rgba kInk{32, 32, 32, 255};
constexpr Rgba kRim{255, 255, 255, 255};
constexpr int kMargin = 1;  // the rim needs a pixel round the text

// Drops positions outside the picture, which the rim or a caller's area may reach. It replaces the
// pixel, alpha included, so the text is opaque even on transparent art.
void put(engine::Image& image, int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Calls paint(x, y) for every picture pixel the label's letters cover; lines are centred across
// the label's box.
template <class Paint>
void forEachLabelPixel(const Label& label, Paint paint) {
    for (size_t row = 0; row < label.lines.size(); ++row) {
        const std::string& line = label.lines[row];
        int indent = label.vertical ? 0 : (label.box.width - textWidth(line) * label.scale) / 2;
        int top = static_cast<int>(row) * (kGlyphHeight + kLineSpacing) * label.scale;
        forEachTextPixel(line, label.scale, [&](int along, int down) {
            // One font pixel covers scale by scale picture pixels; a vertical label runs upwards
            // from the box's bottom row.
            for (int a = indent + along; a < indent + along + label.scale; ++a) {
                for (int c = top + down; c < top + down + label.scale; ++c) {
                    int x = label.vertical ? label.box.x + c : label.box.x + a;
                    int y =
                        label.vertical ? label.box.y + label.box.height - 1 - a : label.box.y + c;
                    paint(x, y);
                }
            }
        });
    }
}

}  // namespace

void stampLabel(engine::Image& image, const std::string& text) {
    stampLabel(image, text,
               {kMargin, kMargin, image.width - 2 * kMargin, image.height - 2 * kMargin});
}

void stampLabel(engine::Image& image, const std::string& text, const PixelRect& area) {
    Label label = fitLabel(text, area);
    forEachLabelPixel(label, [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                put(image, x + dx, y + dy, kRim);
    });
    // Needs its own pass: in a single one, the rim of a letter would wipe out ink already laid
    // beside it.
    forEachLabelPixel(label, [&](int x, int y) { put(image, x, y, kInk); });
}

}  // namespace assettools
