/*
 * Turns a float into its shortest exact text, and that text into the nearest double.
 */
#include "replay/FloatText.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "replay/DecimalText.h"

namespace replay {

std::string floatText(float value) {
    // Shortest round-trip form; 32 bytes hold any float.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// 0.1f becomes the double 0.1, where a plain cast would give about 0.10000000149.
double floatAsShortDouble(float value) {
    return readDouble(floatText(value)).value_or(0);
}

}  // namespace replay
