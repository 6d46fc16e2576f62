#pragma once
// Conversions between UTF-8 (the engine's text) and UTF-16 (Java's). Malformed input (a lone
// surrogate, a stray or truncated UTF-8 byte, an overlong form) becomes U+FFFD, so text from
// outside never breaks the text it is put into.
#include <string>
#include <string_view>

namespace engine {

std::string utf8FromUtf16(std::u16string_view text);
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace engine
