#pragma once
// The host's view-scale request: a text holding the vertical scale in percent.
#include <cstdint>
#include <string_view>

// The leading whole number of `text` (leading blanks, optional sign, decimal digits), as the C
// library reads it but without its undefined overflow: beyond 32 bits it saturates. No
// number gives 0.
int32_t leadingWholeNumber(std::string_view text);

// The percents a request may ask for; others are clamped into them.
inline constexpr int32_t kLeastViewScale = 0, kMostViewScale = 100;

// Stores the number, clamped into the percents above (logged when it was), in ScalePixels and
// squeezes the running scene by it.
void ScaleMyView(std::string_view text);
