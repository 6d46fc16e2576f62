/*
 * Measures which parts of a decoded image need drawing. A fully opaque image becomes one box at
 * once; otherwise the tiles touched by pixels are marked, joined into boxes, and each box is
 * shrunk to what it really holds. If those parts fill enough of the image's trimmed box, that
 * single box replaces them. Pixels count together with their neighbours throughout, so both the
 * marking and the shrinking widen by one pixel.
 */
#include "PictureCoverage.h"

#include <algorithm>
#include <cstdint>

#include "OpaqueBoxes.h"

namespace engine {
namespace {

// Alpha alone does not decide: a pixel of (255, 0, 0, 0) still counts as one to draw.
bool blank(const uint8_t* pixel) {
    return (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
}

const uint8_t* pixelAt(const Image& image, int x, int y) {
    return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
}

// The tiles that hold a pixel, or the neighbour of one, row by row.
struct TileGrid {
    int columns = 0, rows = 0;
    std::vector<uint8_t> used;
    bool at(int column, int row) const {
        return used[size_t(row) * size_t(columns) + size_t(column)];
    }
};

TileGrid usedTiles(const Image& image) {
    TileGrid grid;
    // Rounded up so that a partial tile at the edge counts: a width of 100 gives 131 / 32 = 4
    // columns, the last 4 pixels wide.
    grid.columns = (image.width + kCoverageTile - 1) / kCoverageTile;
    grid.rows = (image.height + kCoverageTile - 1) / kCoverageTile;
    grid.used.assign(size_t(grid.columns) * size_t(grid.rows), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (blank(pixelAt(image, x, y))) continue;
            // A pixel on a tile's edge marks the next tile too: x = 32 gives columns 31 / 32 = 0
            // to 33 / 32 = 1.
            const int c0 = std::max(x - 1, 0) / kCoverageTile;
            const int c1 = std::min(x + 1, image.width - 1) / kCoverageTile;
            const int r0 = std::max(y - 1, 0) / kCoverageTile;
            const int r1 = std::min(y + 1, image.height - 1) / kCoverageTile;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    grid.used[size_t(r) * size_t(grid.columns) + size_t(c)] = 1;
        }
    return grid;
}

// Each row's runs of used tiles, a run carried on downwards while the next row has the same.
std::vector<PixelBox> joinTiles(const TileGrid& grid, int width, int height) {
    struct Open {
        PixelBox box;
        int row;  // the last row it reaches
    };
    std::vector<Open> open;
    std::vector<PixelBox> boxes;
    for (int row = 0; row < grid.rows; ++row) {
        const int y = row * kCoverageTile, h = std::min(kCoverageTile, height - y);
        for (int c = 0; c < grid.columns;) {
            if (!grid.at(c, row)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < grid.columns && grid.at(end, row))
                ++end;
            const int x = c * kCoverageTile, w = std::min(end * kCoverageTile, width) - x;
            // Only a run with the same left edge and width is carried on, which keeps every joined
            // box a rectangle and the boxes free of overlap.
            auto above = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                return o.row == row - 1 && o.box.x == x && o.box.width == w;
            });
            if (above != open.end()) {
                above->box.height += h;
                above->row = row;
            } else {
                open.push_back({{x, y, w, h}, row});
            }
            c = end;
        }
        // What this row did not carry on is finished.
        for (auto o = open.begin(); o != open.end();) {
            if (o->row == row) {
                ++o;
                continue;
            }
            boxes.push_back(o->box);
            o = open.erase(o);
        }
    }
    for (const Open& o : open)
        boxes.push_back(o.box);
    return boxes;
}

// The smallest box within `box` that holds every pixel of it next to (or being) one that is not
// blank; an empty box when there is none.
PixelBox shrink(const Image& image, PixelBox box) {
    // Starts inside out, so that the first pixel found sets all four edges and a box without one
    // fails the size test at the end.
    int x0 = box.x + box.width, y0 = box.y + box.height, x1 = box.x, y1 = box.y;
    // The search goes one pixel beyond the box, because a pixel just outside makes the box's edge
    // a neighbour. For a box from x = 32 to 64 and a pixel at x = 31, the edges become 30 and 33,
    // clamped to 32 and 33: one column is kept.
    const int fromX = std::max(box.x - 1, 0), toX = std::min(box.x + box.width + 1, image.width);
    const int fromY = std::max(box.y - 1, 0), toY = std::min(box.y + box.height + 1, image.height);
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            if (blank(pixelAt(image, x, y))) continue;
            x0 = std::min(x0, x - 1);
            y0 = std::min(y0, y - 1);
            // The right and bottom edges are exclusive, so one past the neighbour at x + 1 is x +
            // 2.
            x1 = std::max(x1, x + 2);
            y1 = std::max(y1, y + 2);
        }
    x0 = std::max(x0, box.x);
    y0 = std::max(y0, box.y);
    x1 = std::min(x1, box.x + box.width);
    y1 = std::min(y1, box.y + box.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool everyAlphaFull(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return !image.rgba.empty();
}

long long area(const PixelBox& box) {
    return (long long)box.width * box.height;
}

}  // namespace

PictureCoverage measureCoverage(const Image& image) {
    PictureCoverage coverage;
    // Found before the early returns, so that a fully opaque picture has them too.
    coverage.opaqueBoxes = findOpaqueBoxes(image);
    const PixelBox all{0, 0, image.width, image.height};
    if (everyAlphaFull(image)) {
        coverage.opaque = true;
        coverage.parts.push_back(all);
        return coverage;
    }
    const PixelBox trimmed = shrink(image, all);
    if (area(trimmed) == 0) return coverage;
    long long tiled = 0;
    for (const PixelBox& box : joinTiles(usedTiles(image), image.width, image.height)) {
        const PixelBox part = shrink(image, box);
        if (area(part) == 0) continue;
        coverage.parts.push_back(part);
        tiled += area(part);
    }
    // The parts do not overlap, so their areas simply add up. With a trimmed box of 64 by 64, 4096
    // pixels, parts totalling 3482 or more are replaced by that box, as 0.85 of it is 3481.6.
    if (double(tiled) >= kWholeBoxShare * double(area(trimmed))) coverage.parts = {trimmed};
    return coverage;
}

}  // namespace engine
