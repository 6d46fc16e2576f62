#pragma once
// One picture of many shots: each shrunk, in a grid of cells read left to right and top to
// bottom, with its caption beneath it, on a plain background.
#include <string>
#include <vector>

#include "engine/Image.h"

namespace tour {

inline constexpr int kSheetShrink = 4;     // a cell's picture is a quarter of the shot's sides
inline constexpr int kSheetMargin = 16;    // pixels around and between cells
inline constexpr int kCaptionScale = 2;    // screen pixels per font pixel, at most
inline constexpr int kCaptionPadding = 6;  // pixels above and below the caption

struct SheetShot {
    std::string path;  // a PNG file
    std::string caption;
};

struct SheetGeometry {
    int columns = 0, rows = 0;
    int cellWidth = 0, cellHeight = 0;  // the shrunk picture and, under it, the caption band
    int width = 0, height = 0;          // the whole sheet
};

// A near-square grid: as many columns as the square root of the count, rounded up. The shot
// size is that of the largest shot.
SheetGeometry sheetGeometry(int count, int shotWidth, int shotHeight);

struct CellOrigin {
    int x = 0, y = 0;  // top left of the cell, in sheet pixels
};
CellOrigin cellOrigin(const SheetGeometry& geometry, int index);

struct SheetResult {
    bool ok = false;
    std::string error;  // names the shot that could not be read
    engine::Image image;
};

[[nodiscard]] SheetResult composeContactSheet(const std::vector<SheetShot>& shots);

}  // namespace tour
