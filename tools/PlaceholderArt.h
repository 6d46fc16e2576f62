#pragma once
// A placeholder picture: the flat shape of its look in its colour with a darker rim,
// transparent outside the shape, and the file name written on it in our bitmap font, so a
// screen shot shows which picture sits where. The same name, size and look give the same
// pixels every time.
#include <string>

#include "Look.h"
#include "engine/Image.h"

namespace assettools {

engine::Image drawPlaceholder(const std::string& file, int width, int height, const Look& look);

}  // namespace assettools
