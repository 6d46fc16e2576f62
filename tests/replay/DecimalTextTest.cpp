// Numbers in scripts read whole and alike with every C++ library: from_chars, or strtof_l in
// the C locale where the library lacks from_chars of floating point (libc++ before 17).
#include <gtest/gtest.h>

#include <string>

#include "replay/DecimalText.h"

namespace {

using replay::readDouble;
using replay::readFloat;

TEST(DecimalText, ReadsPlainDecimalNumbersWhole) {
    EXPECT_EQ(readFloat("12"), 12.0f);
    EXPECT_EQ(readFloat("-0.5"), -0.5f);
    EXPECT_EQ(readFloat(".25"), 0.25f);
    EXPECT_EQ(readFloat("2.5e3"), 2500.0f);
    EXPECT_EQ(readDouble("454.54663"), 454.54663);
}

TEST(DecimalText, RoundsToTheNearestFloatDirectly) {
    // Between two floats, nearer the upper: via a double it would round down.
    EXPECT_EQ(readFloat("1.00000005960464477550"), 1.00000011920928955078125f);
}

TEST(DecimalText, RefusesWhatFromCharsRefuses) {
    for (const std::string text : {"", "+1", " 1", "1 ", "1x", "0x10", "1e", "-", ".", "e5"})
        EXPECT_EQ(readFloat(text), std::nullopt) << "'" << text << "'";
}

TEST(DecimalText, RefusesAValueOutOfRange) {
    EXPECT_EQ(readFloat("1e40"), std::nullopt);
    EXPECT_EQ(readDouble("1e400"), std::nullopt);
}

}  // namespace
