#include "replay/FloatText.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace replay {

std::string floatText(float value) {
    // Shortest round-trip form; 32 bytes hold any float.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

double floatAsShortDouble(float value) {
    std::string text = floatText(value);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace replay
