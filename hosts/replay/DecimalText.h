#pragma once
// Decimal numbers read whole, the same in every locale, as std::from_chars reads them: where
// the C++ library lacks from_chars of floating point (libc++ before 17), by strtof_l and
// strtod_l in the C locale.
#include <optional>
#include <string_view>

namespace replay {

// The number nearest to all of `text` ("12", "-0.5", "2.5e3"), or nothing: for a leading '+',
// blanks, hex, other characters after the number, or a value out of range.
std::optional<float> readFloat(std::string_view text);
std::optional<double> readDouble(std::string_view text);

}  // namespace replay
