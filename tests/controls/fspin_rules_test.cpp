// The float spin edit's number rules: range, typed characters, the value the
// text reads as and the text a value shows as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/fspin_rules.h"
#include "platform/core/regional.h"

namespace qb {
namespace {

// Equal bounds switch the range off whatever their value, so 7 with both bounds at 5 stays 7. With
// different bounds a value outside takes the nearer bound, and the bounds themselves belong to the
// range.
TEST(FSpinRules, ClampToRange)
{
    struct Row {
        const char *name;
        double x, min, max, expected;
    };
    const std::vector<Row> rows = {
        {"no_range_keeps_negative", -3.5, 0, 0, -3.5},
        {"no_range_keeps_large", 123456.0, 0, 0, 123456.0},
        {"equal_nonzero_bounds_are_no_range_too", 7.0, 5, 5, 7.0},
        {"below_min_gives_min", -0.01, 0, 9999, 0},
        {"above_max_gives_max", 12000, 0, 9999, 9999},
        {"inside_stays", 5.1, 0, 9999, 5.1},
        {"on_the_bound_stays", 9999, 0, 9999, 9999},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Exact comparison is right here: the expected result is either the value itself or one of
        // the bounds, so no arithmetic can blur it.
        EXPECT_EQ(ClampToRange(r.x, r.min, r.max), r.expected);
    }
}

// The separator comes in as an argument, so these rows do not depend on the regional settings.
// Control characters are judged one by one: 8 passes only with the editor on, 13 is refused either
// way, and 27 passes either way.
TEST(FSpinRules, CharAllowed)
{
    struct Row {
        const char *name;
        char32_t key;
        bool editor;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"digit", U'7', true, true},
        {"plus", U'+', true, true},
        {"minus", U'-', true, true},
        {"comma_is_the_decimal_separator", U',', true, true},
        {"period_refused_under_comma", U'.', true, false},
        {"letter_refused", U'a', true, false},
        {"blank_refused", U' ', true, false},
        {"exponent_letter_refused", U'E', true, false},
        {"umlaut_refused", U'ä', true, false},
        {"backspace_passes", 8, true, true},
        {"escape_passes", 27, true, true},
        {"ctrl_c_passes", 3, true, true},
        {"carriage_return_refused", 13, true, false},
        {"no_editor_digit_refused", U'7', false, false},
        {"no_editor_separator_refused", U',', false, false},
        {"no_editor_backspace_refused", 8, false, false},
        {"no_editor_carriage_return_refused", 13, false, false},
        {"no_editor_escape_passes", 27, false, true},
        {"no_editor_ctrl_v_passes", 22, false, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CharAllowed(r.key, r.editor, ','), r.expected);
    }
    // The separator follows the regional settings.
    EXPECT_TRUE(CharAllowed(U'.', true, '.'));
    EXPECT_FALSE(CharAllowed(U',', true, '.'));
}

// 0.125 is exact in binary, so it is a true tie and tells rounding away from zero (0,13) from
// rounding to even (0,12). No separator is set here: the commas expected come from the regional
// settings in force.
TEST(FSpinRules, TextOfValue)
{
    struct Row {
        const char *name;
        double x;
        int decimals;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"five_with_two", 5, 2, "5,00"},
        {"five_and_a_tenth", 5.0 + 0.1, 2, "5,10"},
        {"bound_9999", 9999, 2, "9999,00"},
        {"half_cent_away_from_zero", 0.125, 2, "0,13"},
        {"negative", -1, 2, "-1,00"},
        {"no_decimals", 5.5, 0, "6"},
        {"three_decimals", 5.1, 3, "5,100"},
        {"seven_significant_digits", 12345.678, 2, "12345,68"},
        {"more_than_seven_digits_shows_exponent", 123456789.0, 2, "1,234568E+08"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FormatSpinValue(r.x, r.decimals), r.expected);
    }
}

// The fallback is -7 because no row's text reads as that number, so a fallback cannot pass for a
// parsed value. The result is rounded to the decimals: "2,5" with none gives 3.
TEST(FSpinRules, ValueOfText)
{
    struct Row {
        const char *name;
        std::string text;
        int decimals;
        double expected;
    };
    const std::vector<Row> rows = {
        // A unit length typed as 5,1 is 5.1, not a binary neighbour of it.
        {"unit_length_5_1", "5,1", 2, 5.1},
        {"shown_text", "5,10", 2, 5.1},
        {"more_decimals_than_shown", "5,123", 2, 5.12},
        {"rounds_half_away", "0,125", 2, 0.13},
        {"whole", "12000", 2, 12000},
        {"negative", "-1,50", 2, -1.5},
        {"sign_plus", "+3", 2, 3},
        {"precision_zero", "2,5", 0, 3},
        {"empty_is_fallback", "", 2, -7},
        {"letters_are_fallback", "abc", 2, -7},
        {"period_is_no_separator", "5.1", 2, -7},
        {"lone_minus_is_fallback", "-", 2, -7},
        {"overflow_is_fallback", "1E400", 2, -7},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ParseSpinValue(r.text, r.decimals, -7), r.expected);
    }
}

TEST(FSpinRules, TenthStepsStayOnTheDecimals)
{
    // Reading the text back after each step keeps the value on the decimals
    // shown: ten steps of 0.1 from 0 are exactly 1.
    double v = 0;
    // Plain adding of 0.1 ten times ends at 0.9999999999999999. Here the sum passes through
    // "0,10", "0,20" and so on, so the binary error is dropped at each step instead of growing.
    for (int i = 0; i < 10; ++i)
        v = ParseSpinValue(FormatSpinValue(v + 0.1, 2), 2, 0);
    EXPECT_EQ(v, 1.0);
    // The plain sum is 0.30000000000000004; after rounding it must be the same double as the
    // literal 0.3.
    EXPECT_EQ(RoundToDecimals(0.1 + 0.2, 2), 0.3);
}

TEST(FSpinRules, FollowsRegionalSeparator)
{
    // Stands before the separator is changed, because Regional() is shared state and the tests
    // above expect commas.
    ScopedRegionalSettings keep;
    Regional().DecimalSeparator = '.';
    EXPECT_EQ(FormatSpinValue(5.1, 2), "5.10");
    EXPECT_EQ(ParseSpinValue("5.1", 2, 0), 5.1);
    // 0 is the fallback. A reader that stopped at the comma and kept what it had would give 5.
    EXPECT_EQ(ParseSpinValue("5,1", 2, 0), 0);
}

} // namespace
} // namespace qb
