/*
 * Lays pictures out in a grid of up to eight columns, each cell a 140-pixel square with a caption
 * strip below. Cairo paints the checkerboard and the scaled pictures, then the sheet is converted
 * to an RGBA image, which is what stampLabel writes on. The two loops over the entries must
 * therefore compute the same cell positions.
 */
#include "art/PackSheet.h"

#include <algorithm>
#include <memory>

#include "art/CairoImage.h"
#include "art/LabelStamp.h"

namespace assettools {

namespace {

constexpr int kColumns = 8;
constexpr int kThumb = 140;         // the largest side of a picture in its cell
constexpr int kCaptionHeight = 20;  // two lines of the bitmap font
constexpr int kGap = 10;
constexpr int kCellWidth = kThumb + kGap;
constexpr int kCellHeight = kThumb + kCaptionHeight + kGap;
constexpr int kChecker = 8;
constexpr double kLightSquare = 0.93, kDarkSquare = 0.80;

// Squares that overhang the right or bottom edge are clipped by cairo.
void paintChecker(cairo_t* cairo, int width, int height) {
    for (int y = 0; y < height; y += kChecker) {
        for (int x = 0; x < width; x += kChecker) {
            double grey = ((x / kChecker + y / kChecker) % 2 == 0) ? kLightSquare : kDarkSquare;
            cairo_set_source_rgb(cairo, grey, grey, grey);
            cairo_rectangle(cairo, x, y, kChecker, kChecker);
            cairo_fill(cairo);
        }
    }
}

void paintPicture(cairo_t* cairo, const engine::Image& picture, int cellX, int cellY) {
    // Capped at 1, so small pictures are not enlarged. 280 by 70 is halved to 140 by 35 and sits
    // 52.5 pixels down in its square.
    double scale =
        std::min(1.0, static_cast<double>(kThumb) / std::max(picture.width, picture.height));
    double w = picture.width * scale, h = picture.height * scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        surfaceFromImage(picture), cairo_surface_destroy);
    // Without the save and restore, each picture's shift and scale would add to the next one's.
    cairo_save(cairo);
    cairo_translate(cairo, cellX + (kThumb - w) / 2, cellY + (kThumb - h) / 2);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    // The filter belongs to the current source, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

}  // namespace

engine::Image drawPackSheet(const std::vector<SheetEntry>& entries) {
    int count = static_cast<int>(entries.size());
    int columns = std::clamp(count, 1, kColumns);
    // Rounds up: ten entries take 2 rows, on a sheet of 1210 by 350. An empty list still gets one
    // blank cell, 160 by 180.
    int rows = std::max(1, (count + kColumns - 1) / kColumns);
    int width = columns * kCellWidth + kGap, height = rows * kCellHeight + kGap;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(sheet.get()),
                                                             cairo_destroy);
    paintChecker(cairo.get(), width, height);
    for (int i = 0; i < count; ++i) {
        int x = kGap + (i % kColumns) * kCellWidth, y = kGap + (i / kColumns) * kCellHeight;
        // The pictures are borrowed: each pointer must be non-null and stay valid during the call.
        paintPicture(cairo.get(), *entries[i].picture, x, y);
    }
    engine::Image image = imageFromSurface(sheet.get());
    for (int i = 0; i < count; ++i) {
        int x = kGap + (i % kColumns) * kCellWidth, y = kGap + (i / kColumns) * kCellHeight;
        // One pixel is left free above and below, so the rim of the letters stays within the
        // caption strip.
        stampLabel(image, entries[i].file, {x, y + kThumb + 1, kThumb, kCaptionHeight - 2});
    }
    return image;
}

}  // namespace assettools
