/*
 * Loads and shrinks the shots, sizes a uniform grid from the largest width and height among them,
 * then paints everything onto one background image. sheetGeometry and cellOrigin settle positions
 * without touching pixels, and drawing goes through setPixel, which drops what falls outside the
 * sheet. Cells share one size and captions one scale, so the largest shot and the widest caption
 * decide for the rest. One unreadable shot fails the whole sheet.
 */
#include "tour/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "BitmapFont.h"
#include "tour/BoxFilter.h"
#include "tour/ImagePixel.h"

namespace tour {
namespace {

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kBackground{244, 241, 234};
constexpr Colour kCaptionColour{40, 40, 40};
constexpr uint8_t kOpaque = 255;

// Reserves room for the largest caption scale even when captionScale settles on a smaller one, so
// the grid does not depend on the captions.
int captionBand() {
    return 2 * kCaptionPadding + assettools::kGlyphHeight * kCaptionScale;
}

void setPixel(engine::Image& image, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    uint8_t* p = &image.rgba[pixelOffset(image, x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = kOpaque;
}

engine::Image filled(int width, int height, Colour colour) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * kChannels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setPixel(image, x, y, colour);
    return image;
}

// The background shows through where the picture is fully transparent.
void paste(engine::Image& sheet, const engine::Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = &picture.rgba[pixelOffset(picture, x, y)];
            // Any alpha above zero copies the colour unblended, and setPixel makes it opaque.
            if (p[3] == 0) continue;
            setPixel(sheet, left + x, top + y, {p[0], p[1], p[2]});
        }
    }
}

// A font pixel as a square of `scale` sheet pixels, cut at `clipRight`.
void paintFontPixel(engine::Image& sheet, int x, int y, int scale, int clipRight) {
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale && x + dx < clipRight; ++dx)
            setPixel(sheet, x + dx, y + dy, kCaptionColour);
}

// One size for every caption of the sheet: the largest at which each fits its cell, at least
// one font pixel per sheet pixel (a caption too long even then is cut at its cell's edge).
int captionScale(const std::vector<SheetShot>& shots, int cellWidth) {
    // The scale carries over from shot to shot and can only fall, so the widest caption decides. A
    // text 60 font pixels wide in a cell of 100 drops from 2 to 1, as 120 does not fit.
    int scale = kCaptionScale;
    for (const SheetShot& shot : shots)
        while (scale > 1 && assettools::textWidth(shot.caption) * scale > cellWidth)
            --scale;
    return scale;
}

// Centred in the band under the picture.
void paintCaption(engine::Image& sheet, const std::string& text, int scale, int cellLeft,
                  int cellWidth, int bandTop) {
    const int width = assettools::textWidth(text) * scale;
    // A caption wider than its cell would get a negative offset and start outside it; with 0 it
    // starts at the cell's left edge and loses its right end instead.
    const int left = cellLeft + std::max((cellWidth - width) / 2, 0);
    const int top = bandTop + kCaptionPadding;
    assettools::forEachTextPixel(text, scale, [&](int x, int y) {
        paintFontPixel(sheet, left + x, top + y, scale, cellLeft + cellWidth);
    });
}

}  // namespace

// Five shots give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows. With cells 100 wide the sheet
// is 16 + 3 * 116 = 364 across: one margin first, then one after each cell. A count of zero or
// less leaves every field 0.
SheetGeometry sheetGeometry(int count, int shotWidth, int shotHeight) {
    SheetGeometry g;
    if (count <= 0) return g;
    g.columns = int(std::ceil(std::sqrt(double(count))));
    g.rows = (count + g.columns - 1) / g.columns;
    // Rounds up just as shrinkImage does; rounding down could leave the largest picture wider than
    // its cell.
    g.cellWidth = (shotWidth + kSheetShrink - 1) / kSheetShrink;
    g.cellHeight = (shotHeight + kSheetShrink - 1) / kSheetShrink + captionBand();
    g.width = kSheetMargin + g.columns * (g.cellWidth + kSheetMargin);
    g.height = kSheetMargin + g.rows * (g.cellHeight + kSheetMargin);
    return g;
}

// The geometry needs at least one column, as it is the divisor. With 3 columns, index 4 is column
// 1, row 1.
CellOrigin cellOrigin(const SheetGeometry& geometry, int index) {
    const int column = index % geometry.columns, row = index / geometry.columns;
    return {kSheetMargin + column * (geometry.cellWidth + kSheetMargin),
            kSheetMargin + row * (geometry.cellHeight + kSheetMargin)};
}

SheetResult composeContactSheet(const std::vector<SheetShot>& shots) {
    SheetResult result;
    if (shots.empty()) {
        result.error = "no shots for the contact sheet";
        return result;
    }
    std::vector<engine::Image> pictures;
    int widest = 0, tallest = 0;
    for (const SheetShot& shot : shots) {
        engine::ImageResult loaded = engine::loadPng(shot.path);
        if (!loaded.ok) {
            result.error = "cannot read the shot '" + shot.path + "': " + loaded.error;
            return result;
        }
        // Full sizes are measured because sheetGeometry does the shrinking itself.
        widest = std::max(widest, loaded.image.width);
        tallest = std::max(tallest, loaded.image.height);
        pictures.push_back(shrinkImage(loaded.image, kSheetShrink));
    }
    const SheetGeometry g = sheetGeometry(int(shots.size()), widest, tallest);
    // Taken from the tallest picture, so that the captions of a row line up under shorter ones
    // too.
    const int pictureHeight = g.cellHeight - captionBand();
    const int scale = captionScale(shots, g.cellWidth);
    result.image = filled(g.width, g.height, kBackground);
    for (size_t i = 0; i < shots.size(); ++i) {
        const CellOrigin cell = cellOrigin(g, int(i));
        const engine::Image& picture = pictures[i];
        // At the top of its cell, centred across: shots of another size stay in their cell.
        paste(result.image, picture, cell.x + (g.cellWidth - picture.width) / 2, cell.y);
        paintCaption(result.image, shots[i].caption, scale, cell.x, g.cellWidth,
                     cell.y + pictureHeight);
    }
    result.ok = true;
    return result;
}

}  // namespace tour
