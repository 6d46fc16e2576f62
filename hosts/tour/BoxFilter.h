#pragma once
// Shrinking a picture by a whole factor: each pixel the plain average of its block.
#include "engine/Image.h"

namespace tour {

// Width and height become ceil(side / factor); blocks at the right and bottom edges that are
// cut short average what they hold. A factor below 1 counts as 1.
engine::Image shrinkImage(const engine::Image& source, int factor);

}  // namespace tour
