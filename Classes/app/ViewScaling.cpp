#include "app/ViewScaling.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/GameState.h"
#include "bridge/demoClass.h"
#include "engine/Log.h"

int32_t leadingWholeNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number, whose range holds the 32-bit minimum.
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 - (text[i] - '0');
        if (value < kMin) {
            value = kMin - 1;  // saturated; keep reading digits
        }
    }
    if (negative) return value < kMin ? std::numeric_limits<int32_t>::min() : int32_t(value);
    if (-value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return int32_t(-value);
}

void ScaleMyView(std::string_view text) {
    const int32_t asked = leadingWholeNumber(text);
    // A percent outside 0..100 would flip the scene or stretch it far off the screen.
    const int32_t n = std::clamp(asked, kLeastViewScale, kMostViewScale);
    if (n != asked) engine::log("view scale %d clamped to %d", asked, n);
    ScalePixels = float(n);
    demoClass::ScaleMyView_Global(ScalePixels);
    engine::log("%d View Scale", n);
}
