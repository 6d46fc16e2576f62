#pragma once
// Lines of text in the project's pixel font on a plain card: the host's own pictures (the more
// button, the advertisement card, notices), which no art pack holds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace desktop {

struct CardLook {
    int fontScale = 2;  // picture pixels per font pixel
    engine::Color4B ink{255, 255, 255, 255};
    engine::Color4B paper{0, 0, 0, 200};
    int padding = 8;                  // around the text, in picture pixels
    int minWidth = 0, minHeight = 0;  // the card grows to these; the text stays centred
};

engine::Image textCard(const std::vector<std::string>& lines, const CardLook& look);

}  // namespace desktop
