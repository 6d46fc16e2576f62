/*
 * Draws a placeholder from a coverage mask and an RGBA image of the same size, both stored row by
 * row from the top. The image starts fully transparent and is painted only where the mask is set,
 * which keeps the outside clear. The order matters: the mask comes first, then the label is
 * fitted, then Dots adds a plate to the mask, and only then are fill, rim and text painted. Text
 * goes last because the fill would overwrite it.
 */
#include "PlaceholderArt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "BitmapFont.h"
#include "Label.h"
#include "NameHash.h"
#include "ShapeMask.h"

namespace assettools {

namespace {

constexpr int kRimDivisor = 24;  // rim width is the shorter side over this, 1 to kMaxRim
constexpr int kMaxRim = 3;
constexpr int kFlakeRim = 1;      // flakes are small: a wide rim would make rings of them
constexpr int kRimShade = 60;     // percent of the fill's brightness
constexpr int kStripeShade = 80;  // the zigzag of a curl
constexpr int kStripePeriod = 8;  // pixels per light and dark stripe pair

// Rounds down and keeps alpha: 255 at 60 percent becomes 153. A percent above 100 could overflow
// the byte.
Rgba shade(const Rgba& colour, int percent) {
    auto scale = [percent](uint8_t v) { return static_cast<uint8_t>(v * percent / 100); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

// Taking the distance from the centre line mirrors the bands into V shapes. At x = 0 rows 0 to 3
// are striped and 4 to 7 plain; at x = 4 or -4 the two swap.
bool isCurlStripe(int x, int y) {
    // Chevrons down the strand read as curls.
    return ((y + (x < 0 ? -x : x)) / (kStripePeriod / 2)) % 2 == 0;
}

class Canvas {
  public:
    // The mask must hold width * height bytes, since it is indexed without a further size check.
    Canvas(int width, int height, std::vector<uint8_t> mask)
        : width_(width), height_(height), mask_(std::move(mask)) {
        image_.width = width;
        image_.height = height;
        image_.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    }

    // Positions outside the picture count as uncovered, so a shape that reaches the picture's
    // border still gets a rim there.
    bool covered(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ &&
               mask_[static_cast<size_t>(y) * width_ + x] != 0;
    }

    // Clipped to the picture, because a padded label box can reach past its border.
    void cover(const PixelRect& rect) {
        for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, height_); ++y) {
            for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, width_); ++x) {
                mask_[static_cast<size_t>(y) * width_ + x] = 1;
            }
        }
    }

    // Has no bounds check of its own: call it only for positions that covered() accepts.
    void set(int x, int y, const Rgba& c) {
        uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * width_ + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }

    void paintShape(const Look& look) {
        // A shorter side of 48 gives 48 / 24 = 2 pixels; 20 gives 0, raised to 1; 200 gives 8, cut
        // to 3.
        int rim = look.shape == Shape::Dots
                      ? kFlakeRim
                      : std::clamp(std::min(width_, height_) / kRimDivisor, 1, kMaxRim);
        Rgba rimColour = shade(look.colour, kRimShade);
        Rgba stripeColour = shade(look.colour, kStripeShade);
        int centre = width_ / 2;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!covered(x, y)) continue;
                // Only the four pixels exactly rim steps away are probed. On a Rect 100 wide with
                // a rim of 3, that marks columns 0 to 2 and 97 to 99.
                bool edge = !covered(x - rim, y) || !covered(x + rim, y) || !covered(x, y - rim) ||
                            !covered(x, y + rim);
                if (edge) {
                    set(x, y, rimColour);
                } else if (look.shape == Shape::Curl && isCurlStripe(x - centre, y)) {
                    set(x, y, stripeColour);
                } else {
                    set(x, y, look.colour);
                }
            }
        }
    }

    // Text pixels outside the shape are left out, so the outside stays transparent.
    void paintLabel(const Label& label, const Rgba& colour) {
        for (size_t row = 0; row < label.lines.size(); ++row) {
            const std::string& line = label.lines[row];
            // Each line centred across the label's box.
            int indent = label.vertical ? 0 : (label.box.width - textWidth(line) * label.scale) / 2;
            int top = static_cast<int>(row) * (kGlyphHeight + kLineSpacing) * label.scale;
            forEachTextPixel(line, label.scale, [&](int along, int down) {
                paintBlock(label, indent + along, top + down, colour);
            });
        }
    }

    // Moves the pixels out, so this has to be the last call on a canvas.
    engine::Image take() { return std::move(image_); }

  private:
    // One font pixel becomes a block of scale by scale. In a vertical label the text runs upwards:
    // with box.y 10 and height 50, along 0 lands on row 59.
    void paintBlock(const Label& label, int along, int across, const Rgba& colour) {
        for (int a = along; a < along + label.scale; ++a) {
            for (int c = across; c < across + label.scale; ++c) {
                int x = label.vertical ? label.box.x + c : label.box.x + a;
                int y = label.vertical ? label.box.y + label.box.height - 1 - a : label.box.y + c;
                if (covered(x, y)) set(x, y, colour);
            }
        }
    }

    int width_, height_;
    std::vector<uint8_t> mask_;
    engine::Image image_;
};

}  // namespace

engine::Image drawPlaceholder(const std::string& file, int width, int height, const Look& look) {
    Canvas canvas(width, height, shapeMask(look.shape, width, height, nameHash(file)));
    Label label = fitLabel(file, labelArea(look.shape, width, height));
    if (look.shape == Shape::Dots && !label.lines.empty()) {
        // Flakes alone cannot carry text: the name gets a plate of the same colour.
        int pad = 2 * label.scale;
        // Must come before paintShape, which then fills and rims the plate like any flake. The
        // padding grows with the letters and keeps them clear of the one-pixel rim.
        canvas.cover({label.box.x - pad, label.box.y - pad, label.box.width + 2 * pad,
                      label.box.height + 2 * pad});
    }
    canvas.paintShape(look);
    Rgba textColour = labelColour(look.colour);
    canvas.paintLabel(label, textColour);
    return canvas.take();
}

}  // namespace assettools
