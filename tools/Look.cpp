/*
 * Turns text such as "rect #88ccff80" into a shape and a colour, or into an error message that
 * quotes the text it could not use. parseLook splits at whitespace, looks the first word up in a
 * table and hands the second to the hex parser. The same table supplies the list of names in the
 * error message, so a new row both enables a shape and advertises it.
 */
#include "Look.h"

#include <array>
#include <sstream>
#include <string_view>

namespace assettools {

namespace {

struct ShapeName {
    std::string_view name;
    Shape shape;
};

constexpr std::array kShapeNames{
    ShapeName{"rect", Shape::Rect},     ShapeName{"round", Shape::Round},
    ShapeName{"circle", Shape::Circle}, ShapeName{"strand", Shape::Strand},
    ShapeName{"curl", Shape::Curl},     ShapeName{"dots", Shape::Dots},
    ShapeName{"star", Shape::Star},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes out only after every digit has passed, so a failed parse leaves the caller's colour as it
// was.
bool parseColour(const std::string& text, Rgba& out) {
    constexpr size_t kRgbLength = 7;
    constexpr size_t kRgbaLength = 9;
    if (text.empty() || text[0] != '#') return false;
    // Both lengths leave an even number of digits after the '#', which keeps text[i + 1] below in
    // range.
    if (text.size() != kRgbLength && text.size() != kRgbaLength) return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); i += 2) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // i runs 1, 3, 5, 7 for channels 0 to 3; the final "80" of "#88ccff80" gives 8 * 16 + 0 =
        // 128.
        channels[(i - 1) / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string shapeList() {
    std::string list;
    for (const auto& entry : kShapeNames) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace

LookResult parseLook(const std::string& text) {
    std::istringstream words(text);
    std::string shapeWord, colourWord, extra;
    words >> shapeWord >> colourWord;
    // A third word is an error too, not ignored.
    if (shapeWord.empty() || colourWord.empty() || (words >> extra)) {
        return {
            false, "expected a shape and a colour, like 'circle #ff0000', got '" + text + "'", {}};
    }
    LookResult result;
    bool known = false;
    for (const auto& entry : kShapeNames) {
        if (entry.name == shapeWord) {
            result.look.shape = entry.shape;
            known = true;
        }
    }
    if (!known)
        return {false, "unknown shape '" + shapeWord + "' (one of " + shapeList() + ")", {}};
    if (!parseColour(colourWord, result.look.colour)) {
        return {false, "colour '" + colourWord + "' is not #rrggbb or #rrggbbaa", {}};
    }
    result.ok = true;
    return result;
}

}  // namespace assettools
