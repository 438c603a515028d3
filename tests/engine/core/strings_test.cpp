/*
 * Exercises the text helpers on their edge cases: white space beyond ASCII, empty pieces, numbers
 * that do not fit, and bytes that are not UTF-8. Strings are stored as UTF-8 but counted and cut
 * in UTF-16 units, so an emoji counts as two. The tests share no state and can run in any order.
 */
#include "engine/core/strings.h"

#include "engine/core/utf8.h"

#include <gmock/gmock.h>

namespace drevan {

using testing::ElementsAre;

TEST(Strings, TrimKnowsUnicodeWhiteSpace) {
    EXPECT_EQ(Trim("\u3000\t港 町\u00A0\r\n"), "港 町");
    EXPECT_EQ(Trim(" \u3000 "), "");
    // Ends in the byte A0, which alone would be a no-break space.
    EXPECT_EQ(Trim("だ"), "だ");
    // Broken bytes before the spaces are kept, as any other character is.
    EXPECT_EQ(TrimEnd("a\x80 \u3000"), "a\x80");
    // The last A0 is a stray, since C2 already has its partner; trimming stops there and the
    // no-break space before it stays.
    EXPECT_EQ(TrimEnd("\xC2\xA0\xA0 "), "\xC2\xA0\xA0");
    EXPECT_EQ(TrimEnd("\xC2\xA0\xC2\xA0"), "");
}

TEST(Strings, SplitJoinAndReplace) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(SplitWords(" a \tbc\n"), ElementsAre("a", "bc"));
    EXPECT_EQ(Join({"", "a", ""}, "--"), "--a--");
    EXPECT_EQ(ReplaceAll("a\nb\n", "\n", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ToUpper("Éa-z"), "ÉA-Z");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt("fF", 16), 255);
    EXPECT_EQ(ParseInt64("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ParseFloat("+1.5e2"), 150.0f);
    EXPECT_EQ(ParseBool("False"), false);
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "1 2", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

TEST(Utf8, CountsAndCutsInUtf16Units) {
    const std::string text = "aé港😀z";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(Utf16Length(text), 6);
    EXPECT_EQ(Utf16Substring(text, 2, 3), "港😀");
    // Units 3 and 4 are the two halves of the emoji. A cut between them drops the half it would
    // leave, on either side.
    EXPECT_EQ(Utf16Substring(text, 0, 4), "aé港");
    EXPECT_EQ(Utf16Substring(text, 4), "z");
    EXPECT_EQ(Utf16Substring(text, 9, INT32_MAX), "");
}

TEST(Utf8, ReplacesBrokenBytesAndGoesOn) {
    // The first E6 costs one replacement and spares the z; the cut-off pair at the end gives one
    // for each byte.
    EXPECT_EQ(DecodeUtf8("\xE6z\xE6\xB8"), U"\uFFFDz\uFFFD\uFFFD");
    // In order: a lone continuation byte, an overlong slash, a surrogate, a value above U+10FFFF,
    // and a byte that UTF-8 never uses.
    for (const char* text : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
    }
    EXPECT_TRUE(IsValidUtf8("\uFFFD"));
}

} // namespace drevan
