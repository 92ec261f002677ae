/*
 * Checks how numbers become German text through FormatFloat patterns, FloatToStrFixed and
 * IntToStr. A parameterised test runs the table of patterns, and the remaining tests cover
 * separators, the limit of seven significant digits and values too large to show. Rounding is the
 * thread through the table: it works on decimal digits, with halves going away from zero, and the
 * sign, the section and the optional digits are settled after it.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/core/real48.h"
#include "thrown.h"

using namespace qb;

namespace {

// One row of the pattern table. The name also becomes part of the test's name, so it must be
// unique and may hold only letters, digits and underscores.
struct Case {
    std::string name;
    std::string pattern;
    long double value;
    std::string expected;
};

// GoogleTest finds this through the argument's namespace and prints the row's name instead of the
// raw bytes of the struct.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class FormatFloatGerman : public testing::TestWithParam<Case> {};

const Case cases[] = {
    // Amounts: two decimals, decimal comma, no grouping.
    {"0_00_of_0", "0.00", 0, "0,00"},
    {"0_125_is_a_half_and_rounds_up", "0.00", 0.125L, "0,13"},
    {"0_375_rounds_up", "0.00", 0.375L, "0,38"},
    {"minus_0_125_rounds_away_from_zero", "0.00", -0.125L, "-0,13"},
    {"double_1_005_lies_below_the_half", "0.00", 1.005, "1,00"},
    {"double_0_135_lies_above_the_half", "0.00", 0.135, "0,14"},
    // 18 significant digits decide: 0.125 - 2^-62 reads 0.125000000000000000,
    // 0.125 - 2^-58 reads 0.124999999999999997.
    {"below_half_beyond_18_digits_counts_as_half", "0.00", 0.125L - 0x1p-62L, "0,13"},
    {"below_half_within_18_digits_stays_below", "0.00", 0.125L - 0x1p-58L, "0,12"},
    {"three_units_of_real48_0_12", "0.00", Real48(3 * Real48(0.12L).value()), "0,36"},
    {"cost_of_real48_24_6", "0.00", Real48(24.6L), "24,60"},
    {"no_grouping_without_comma", "0.00", 1234.5L, "1234,50"},
    {"tiny_negative_shows_no_minus", "0.00", -0.001L, "0,00"},
    {"large_amount", "0.00", 123456789.125L, "123456789,13"},
    {"real48_24_6_to_13_decimals", "0.0000000000000", Real48(24.6L), "24,6000000000058"},
    // Unit lengths: at most two decimals.
    {"up_to_2_decimals_of_22_5", "0.##", 22.5L, "22,5"},
    {"up_to_2_decimals_of_20", "0.##", 20, "20"},
    {"up_to_2_decimals_of_real48_5_4", "0.##", Real48(5.4L), "5,4"},
    {"up_to_2_decimals_of_real48_5_63", "0.##", Real48(5.63L), "5,63"},
    {"up_to_2_decimals_of_a_third", "0.##", 1.0L / 3, "0,33"},
    {"up_to_2_decimals_of_2_999", "0.##", 2.999L, "3"},
    {"up_to_2_decimals_of_0", "0.##", 0, "0"},
    {"up_to_2_decimals_of_90_over_60", "0.##", 90.0L / 60, "1,5"},
    // Whole numbers.
    {"0_dot_has_no_separator", "0.", 5.4L, "5"},
    {"0_dot_of_half_rounds_up", "0.", 0.5L, "1"},
    {"0_dot_of_2_5_rounds_up_unlike_Round", "0.", 2.5L, "3"},
    {"0_of_12", "0", 12, "12"},
    {"0_of_0", "0", 0, "0"},
    {"0_of_minus_3", "0", -3, "-3"},
    {"hash_of_0_is_empty", "#", 0, ""},
    {"hash_of_0_4_is_empty", "#", 0.4L, ""},
    {"hash_of_0_5", "#", 0.5L, "1"},
    {"hash_of_10", "#", 10, "10"},
    {"leading_zeros", "0000", 1, "0001"},
    {"five_digits_through_0000", "0000", 12345, "12345"},
    {"two_digits_and_colon", "00:", 5, "05:"},
    {"00_of_0", "00", 0, "00"},
    // Thousands grouping, only where the pattern has a comma.
    {"grouped_1234", "#,##0", 1234, "1.234"},
    {"grouped_999", "#,##0", 999, "999"},
    {"grouped_0", "#,##0", 0, "0"},
    {"grouped_million", "#,##0", 1234567, "1.234.567"},
    {"grouped_negative", "#,##0", -1234, "-1.234"},
    {"grouped_carry_to_1000", "#,##0", 999.5L, "1.000"},
    {"grouped_units", "#,##0.00", 13.71L, "13,71"},
    {"grouped_units_1234_5", "#,##0.00", 1234.5L, "1.234,50"},
    {"grouped_half_cent", "#,##0.00", 0.005, "0,01"},
    {"grouped_amount_with_DM", "#,##0.00 DM", 1234.56L, "1.234,56 DM"},
    {"grouped_amount_0_DM", "#,##0.00 DM", 0, "0,00 DM"},
    {"grouped_amount_million_DM", "#,##0.00 DM", 1000000, "1.000.000,00 DM"},
    {"amount_with_DM_ungrouped", "0.00 DM", 1234.5L, "1234,50 DM"},
    {"quoted_literal", "0.00' Pf'", 12.5L, "12,50 Pf"},
    // Sections and exponents.
    {"negative_section", "0.00;(0.00);'null'", -5, "(5,00)"},
    {"zero_section", "0.00;(0.00);'null'", 0, "null"},
    {"rounds_into_zero_section", "0.00;(0.00);'null'", 0.001L, "null"},
    {"empty_negative_section_uses_first", "0.00;;'null'", -5, "-5,00"},
    {"exponent", "0.00E+00", 1234, "1,23E+03"},
    {"negative_exponent", "0.00E+00", 0.000125L, "1,25E-04"},
};

TEST_P(FormatFloatGerman, Formats)
{
    const Case &c = GetParam();
    EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected);
}

// The generator turns the row's name into the test's suffix, so a failure or a filter shows the
// row and not just its index.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloatGerman, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &i) { return i.param.name; });

} // namespace

TEST(FormatFloat, UsesTheSeparatorsOfTheFormatRecord)
{
    // Works on a copy of the German settings passed as an argument; the call without that argument
    // reads Regional() instead.
    FormatSettings english = GermanFormatSettings();
    english.DecimalSeparator = '.';
    english.ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5L, english), "1,234.50");

    // Puts the shared settings back at the end of the test, since the next line changes them for
    // the whole process.
    ScopedRegionalSettings restore;
    Regional().DecimalSeparator = '.';
    EXPECT_EQ(FormatFloat("0.00", 12.5L), "12.50");
}

TEST(FloatToStrFixed, SevenSignificantDigitsThenTheDecimals)
{
    // The value is first rounded to seven significant digits, then shown with the wanted decimals.
    // 123456.789 becomes 123456.8 and is filled up to 123456,80, and the float 5.1, really
    // 5.0999999, becomes 5.100000 and shows as 5,10. Eight digits before the comma do not fit into
    // seven, so 12345678 changes to the exponent form.
    struct Row {
        const char *name;
        long double value;
        int digits;
        const char *expected;
    } rows[] = {
        {"five_two_decimals", 5, 2, "5,00"},
        {"float_5_1_hides_its_error", static_cast<float>(5.1), 2, "5,10"},
        {"float_0_1_steps", static_cast<float>(5.0f + 0.1f + 0.1f), 2, "5,20"},
        {"upper_bound", 9999, 2, "9999,00"},
        {"seven_digits_cut_the_decimals", 12345.678L, 2, "12345,68"},
        {"six_integer_digits", 123456.789L, 2, "123456,80"},
        {"no_decimals", 22.5L, 0, "23"},
        {"tiny_negative", -0.001L, 2, "0,00"},
        {"negative", -2.5L, 1, "-2,5"},
        {"too_many_digits_go_scientific", 12345678, 2, "1,234568E+07"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FloatToStrFixed(r.value, 7, r.digits), r.expected);
    }
}

TEST(IntToStr, DecimalWithMinus)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-32768), "-32768");
    EXPECT_EQ(IntToStr(1500), "1500");
}

// No amount, count or duration of the system is that large: only a damaged
// file gives one, and its text would run to hundreds of digits.
TEST(FormatFloat, NoNumberAndValuesFrom2To63AreAConversionError)
{
    // The limit itself, 2^63, is already refused. 1024 below it still passes: 9223372036854774784
    // has 19 digits, and rounding to 18 turns the last one into 0.
    const struct Row {
        const char *name;
        long double value;
    } rows[] = {
        {"nan", std::nanl("")},
        {"infinity", HUGE_VALL},
        {"minus_infinity", -HUGE_VALL},
        {"two_to_63", 0x1p63L},
        {"minus_1e300", -1e300L},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Both formatters must refuse the value with the same message, whatever the pattern or
        // number of decimals would have made of it.
        EXPECT_EQ(thrownMessage<EConvertError>([&] { FormatFloat("0", r.value); }),
                  "Invalid floating point operation");
        EXPECT_EQ(thrownMessage<EConvertError>([&] { FloatToStrFixed(r.value, 7, 2); }),
                  "Invalid floating point operation");
    }
    // 18 significant digits, as ever.
    EXPECT_EQ(FormatFloat("0", 0x1p63L - 1024), "9223372036854774780");
}
