/*
 * Converts text between UTF-8 and UTF-16, one code point at a time, through a shared pair of
 * append helpers and a UTF-8 decoder. Malformed input doesn't stop a conversion: each bad UTF-8
 * byte or unpaired surrogate becomes U+FFFD and the loop goes on after it.
 */
#include "engine/Unicode.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Expects a valid code point. Above 0xFFFF it writes a surrogate pair: U+1F600 less 0x10000 is
// 0xF600, whose top bits give 0xD83D and low ten bits 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    c -= 0x10000;
    out += char16_t(0xD800 | (c >> 10));
    out += char16_t(0xDC00 | (c & 0x3FF));
}

// The code point starting at `text[i]`, advancing `i` past it; kReplacement for a malformed
// sequence, of which only the first byte is consumed.
char32_t decodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // Continuation bytes still to come, not counting the lead.
    int length;
    char32_t c;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, c = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    // A sequence cut off by the end of the text. `i` is just past the lead, so the bytes left are
    // decoded on their own.
    if (i + length > text.size()) return kReplacement;
    for (int k = 0; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms are refused too: C0 80 decodes to 0, below the 0x80 a two-byte sequence must
    // reach.
    if (c < smallest || c > kMaxCodePoint || isHighSurrogate(c) || isLowSurrogate(c))
        return kReplacement;
    i += length;
    return c;
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bounds test comes first, so a high surrogate at the very end is replaced, not paired
        // with a unit past the text.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result, as no UTF-8 sequence yields more UTF-16 units than it has
    // bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        appendUtf16(out, decodeUtf8(text, i));
    return out;
}

}  // namespace engine
