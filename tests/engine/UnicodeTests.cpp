// UTF-8 and UTF-16 conversions: whole text both ways, malformed input replaced.
#include <gtest/gtest.h>

#include "engine/Unicode.h"

namespace {

struct Both {
    std::string utf8;
    std::u16string utf16;
};

TEST(Unicode, ConvertsWellFormedTextBothWays) {
    const Both cases[] = {
        {"", u""},
        {"Image_Save.png", u"Image_Save.png"},
        {"Gr\u00fc\u00dfe", u"Gr\u00fc\u00dfe"},                    // two bytes
        {"\u20ac\u30b5\u30f3\u30bf", u"\u20ac\u30b5\u30f3\u30bf"},  // three bytes
        {"\U0001F385!", u"\U0001F385!"},                            // four bytes, a surrogate pair
        {"\U0010FFFF", u"\U0010FFFF"},
    };
    for (const Both& c : cases) {
        EXPECT_EQ(engine::utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(engine::utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Unicode, ReplacesMalformedUtf8) {
    const Both cases[] = {
        {"a\x80z", u"a\uFFFDz"},                            // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                              // truncated at the end
        {"\xE2\x82z", u"\uFFFD\uFFFDz"},                    // truncated before a letter
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const Both& c : cases)
        EXPECT_EQ(engine::utf16FromUtf8(c.utf8), c.utf16);
}

TEST(Unicode, ReplacesLoneSurrogates) {
    const std::u16string lowFirst = {0xDC00, 0xD800};
    const std::u16string highAtEnd = {u'a', 0xD83C};
    EXPECT_EQ(engine::utf8FromUtf16(lowFirst), "\uFFFD\uFFFD");
    EXPECT_EQ(engine::utf8FromUtf16(highAtEnd), "a\uFFFD");
}

}  // namespace
