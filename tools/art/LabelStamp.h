#pragma once
// The developer's view: a picture's file name printed over it, dark letters with a light rim so
// that they read on any art.
#include <string>

#include "PixelTypes.h"
#include "engine/Image.h"

namespace assettools {

// Over the whole picture, or within `area`.
void stampLabel(engine::Image& image, const std::string& text);
void stampLabel(engine::Image& image, const std::string& text, const PixelRect& area);

}  // namespace assettools
