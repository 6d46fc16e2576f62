/*
 * Reads a float or a double from the whole of a text. The library's feature macro picks one of two
 * forms of readWhole when compiling: from_chars, or strtof_l and strtod_l behind a filter on the
 * characters.
 */
#include "replay/DecimalText.h"

#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <string>
#endif

namespace replay {
namespace {

#if defined(__cpp_lib_to_chars)

template <class Number>
std::optional<Number> readWhole(std::string_view text) {
    Number value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // "12px" stops at the p and gives nothing, and so does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#else

// A float is converted straight from the text, because going through double could round twice.
template <class Number>
Number convert(const char* text, char** end, locale_t locale) {
    if constexpr (sizeof(Number) == sizeof(float))
        return ::strtof_l(text, end, locale);
    else
        return ::strtod_l(text, end, locale);
}

template <class Number>
std::optional<Number> readWhole(std::string_view text) {
    // What from_chars refuses and strtod takes: a leading '+' or blank, hex, inf and nan.
    if (text.empty() || text.front() == '+' ||
        text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return std::nullopt;
    // Made once and kept for the life of the process; with it the decimal point is a dot whatever
    // locale the program has set.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // The C functions need a terminating zero, which a string_view does not promise.
    const std::string whole(text);
    char* end = nullptr;
    // A successful conversion does not clear errno, so an ERANGE left from earlier would refuse a
    // good number.
    errno = 0;
    const Number value = convert<Number>(whole.c_str(), &end, c);
    if (errno == ERANGE || end != whole.c_str() + whole.size()) return std::nullopt;
    return value;
}

#endif

}  // namespace

std::optional<float> readFloat(std::string_view text) {
    return readWhole<float>(text);
}

std::optional<double> readDouble(std::string_view text) {
    return readWhole<double>(text);
}

}  // namespace replay
