#pragma once
// A contact sheet of one template's pictures: each scaled into a cell over a checkerboard (so
// that transparency shows), its file name under it.
#include <string>
#include <vector>

#include "engine/Image.h"

namespace assettools {

struct SheetEntry {
    std::string file;
    const engine::Image* picture;
};

engine::Image drawPackSheet(const std::vector<SheetEntry>& entries);

}  // namespace assettools
