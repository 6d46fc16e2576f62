#include "OpaqueBoxes.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Pixels that are opaque with all eight neighbours (a pixel beyond the edge is not).
struct SolidMask {
    int width = 0, height = 0;
    std::vector<uint8_t> solid;
    bool at(int x, int y) const { return solid[size_t(y) * size_t(width) + size_t(x)]; }
};

SolidMask solidPixels(const Image& image) {
    const int w = image.width, h = image.height;
    std::vector<uint8_t> opaque(size_t(w) * size_t(h));
    for (size_t i = 0; i < opaque.size(); ++i)
        opaque[i] = image.rgba[i * 4 + 3] == 255;
    // Rows first, then columns: a pixel stays when its three across, then three down, are opaque.
    std::vector<uint8_t> across(opaque.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            across[i] = opaque[i - 1] & opaque[i] & opaque[i + 1];
        }
    SolidMask mask{w, h, std::vector<uint8_t>(opaque.size(), 0)};
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            mask.solid[i] = across[i - size_t(w)] & across[i] & across[i + size_t(w)];
        }
    return mask;
}

// Cells of kOpaqueCell pixels (cut at the picture's edges) whose every pixel is solid.
struct CellGrid {
    int columns = 0, rows = 0;
    std::vector<uint8_t> solid;
};

CellGrid solidCells(const SolidMask& mask) {
    CellGrid grid;
    grid.columns = (mask.width + kOpaqueCell - 1) / kOpaqueCell;
    grid.rows = (mask.height + kOpaqueCell - 1) / kOpaqueCell;
    grid.solid.assign(size_t(grid.columns) * size_t(grid.rows), 1);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (!mask.at(x, y))
                grid.solid[size_t(y / kOpaqueCell) * size_t(grid.columns) +
                           size_t(x / kOpaqueCell)] = 0;
    return grid;
}

// The largest rectangle of solid cells, in cells (width 0 when there is none): each row's
// column heights as a histogram, its largest bar run found with a stack.
PixelBox largestCellRect(const CellGrid& grid) {
    std::vector<int> heights(size_t(grid.columns) + 1, 0), stack;
    PixelBox best;
    for (int row = 0; row < grid.rows; ++row) {
        for (int c = 0; c < grid.columns; ++c)
            heights[size_t(c)] = grid.solid[size_t(row) * size_t(grid.columns) + size_t(c)]
                                     ? heights[size_t(c)] + 1
                                     : 0;
        stack.clear();
        for (int c = 0; c <= grid.columns; ++c) {
            while (!stack.empty() && heights[size_t(stack.back())] >= heights[size_t(c)]) {
                const int h = heights[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const PixelBox box{left, row - h + 1, c - left, h};
                if (box.area() > best.area()) best = box;
            }
            stack.push_back(c);
        }
    }
    return best;
}

// Cells to pixels, clipped to the picture.
PixelBox cellsToPixels(const PixelBox& cells, int width, int height) {
    const int x = cells.x * kOpaqueCell, y = cells.y * kOpaqueCell;
    return {x, y, std::min((cells.x + cells.width) * kOpaqueCell, width) - x,
            std::min((cells.y + cells.height) * kOpaqueCell, height) - y};
}

bool solidRun(const SolidMask& mask, int x0, int y0, int x1, int y1) {
    if (x0 < 0 || y0 < 0 || x1 > mask.width || y1 > mask.height) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!mask.at(x, y)) return false;
    return true;
}

// Each side pushed out a pixel at a time while the line beyond it is solid.
PixelBox grow(const SolidMask& mask, PixelBox b) {
    for (bool moved = true; moved;) {
        moved = false;
        if (solidRun(mask, b.x - 1, b.y, b.x, b.y + b.height)) --b.x, ++b.width, moved = true;
        if (solidRun(mask, b.x + b.width, b.y, b.x + b.width + 1, b.y + b.height))
            ++b.width, moved = true;
        if (solidRun(mask, b.x, b.y - 1, b.x + b.width, b.y)) --b.y, ++b.height, moved = true;
        if (solidRun(mask, b.x, b.y + b.height, b.x + b.width, b.y + b.height + 1))
            ++b.height, moved = true;
    }
    return b;
}

}  // namespace

std::vector<PixelBox> findOpaqueBoxes(const Image& image) {
    std::vector<PixelBox> boxes;
    if (image.width < 3 || image.height < 3) return boxes;
    const SolidMask mask = solidPixels(image);
    CellGrid grid = solidCells(mask);
    while (int(boxes.size()) < kMostOpaqueBoxes) {
        const PixelBox cells = largestCellRect(grid);
        const PixelBox box = cellsToPixels(cells, image.width, image.height);
        if (box.area() < kLeastOpaqueArea) break;
        boxes.push_back(grow(mask, box));
        for (int r = cells.y; r < cells.y + cells.height; ++r)
            for (int c = cells.x; c < cells.x + cells.width; ++c)
                grid.solid[size_t(r) * size_t(grid.columns) + size_t(c)] = 0;
    }
    return boxes;
}

}  // namespace engine
