/*
 * Checks the formatting of single values, of patterns with numbered placeholders, and of dates.
 * FormatValue takes a value and a format, while Format finds the placeholders in a pattern and
 * puts the formatted arguments in their place. Bad patterns are not errors: what cannot be read
 * stays in the output.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace drevan {

TEST(Format, Numbers) {
    const struct {
        FormatArgument value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0, "", "0"},
        {1200, "", "1200"},
        {INT64_MIN, "", "-9223372036854775808"},
        {UINT64_MAX, "", "18446744073709551615"},
        {15.5f, "", "15.5"},
        {12.0f, "", "12"},
        {1.0f - 0.9f, "", "0.1"},
        {1.0f - 0.9f, "R", "0.100000024"},
        {-0.001f, "", "-0.001"},
        {-0.0f, "", "0"},
        {1.5e-9f, "", "1.5E-09"},
        {0.1 + 0.2, "", "0.3"},
        {NAN, "F1", "NaN"},
        {-1, "D2", "-01"},
        {123, "d2", "123"},
        {-2, "X8", "FFFFFFFE"},
        {uint8_t{10}, "x2", "0a"},
        {7, "00", "07"},
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {-1234567, "#,0", "-1,234,567"},
        {1234.5, "N0", "1,235"},
        {0.25f, "F1", "0.3"},
        {2.675f, "f2", "2.68"},
        {99.96f, "F1", "100.0"},
        {-0.04f, "F1", "0.0"},
        {0.005, "0.00", "0.01"},
        {0.0005, "0.00", "0.00"},
        {37.5f, "0.00", "37.50"},
        {1.96f, "0.#", "2"},
        {1.54f, "0.#", "1.5"},
        {0.256f, "0.0%", "25.6%"},
        {0, "0%", "0%"},
        {123456789, "000-000-000", "123-456-789"},
        {5, "'#'0\\0", "#50"},
        {0, "#", ""},
        {30, "+#;-#;", "+30"},
        {-30, "+#;-#;", "-30"},
        {0, "+#;-#;", ""},
        {-0.2, "+0;-0;even", "even"},
        {-12, "+#;<color=red>-#</color>", "<color=red>-12</color>"},
    };
    for (const auto& [value, format, expected] : cases) {
        // Halves round away from zero, judged on the short decimal form: 2.675f is stored slightly
        // below 2.675 and still gives 2.68. A value that rounds to zero loses its minus sign, and
        // with three sections it takes the third, as -0.2 does.
        EXPECT_EQ(FormatValue(value, format), expected) << format;
    }
}

TEST(Format, Placeholders) {
    EXPECT_EQ(Format("{1}/{0:D2} {1}", 3, std::string("階"), "surplus"), "階/03 階");
    EXPECT_EQ(Format("{0} {1}", true, 'x'), "True x");
    // Widths count characters, not bytes: "あ" is three bytes long and still gets two spaces. A
    // negative width aligns left, and a width shorter than the text cuts nothing.
    EXPECT_EQ(Format("[{0,4}][{1,-3}][{0,1:00}]", 7, "あ"), "[   7][あ  ][07]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", 2), "{1}2");
}

TEST(Format, LeavesBadPlaceholdersAsWritten) {
    for (const char* pattern : {"{", "}", "{}", "a{0", "{x}", "{1}", "{-1}", "{0,}", "{0,-2147483648}", "{0:{"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
    EXPECT_EQ(Format("{ {0} }", 5), "{ 5 }");
    // The first "}" ends a format even after a backslash or an open quote, and the dangling mark
    // prints nothing.
    EXPECT_EQ(Format("{0:0\\}{0:0'}", 5), "55");
}

TEST(Format, Dates) {
    // 15:04:05 UTC on 28 February, which nine hours' offset carries into the leap day.
    const auto leapDay = DateTime::FromUnixTime(1709132645, 9 * 3600);
    EXPECT_EQ(Format("{0:yyyy/MM/dd HH:mm}({1})", leapDay, "JST"), "2024/02/29 00:04(JST)");
    EXPECT_EQ(Format("{0:yy年M月d日 h:mm:ss tt 'days'}", leapDay), "24年2月29日 12:04:05 AM days");
    EXPECT_EQ(leapDay.dayOfWeek(), 4);
    EXPECT_EQ(leapDay.ToUnixTime(9 * 3600), 1709132645);
    EXPECT_EQ(FormatValue(DateTime::FromUnixTime(-1)), "1969/12/31 23:59:59");
    // The largest time, with an offset that would overflow if added, stops at the last date that
    // can be shown.
    EXPECT_EQ(FormatValue(DateTime::FromUnixTime(INT64_MAX, 3600)), "9999/12/31 23:59:59");
}

} // namespace drevan
