/*
 * Checks how typed text becomes whole numbers, decimals, times and dates, and how bad text is
 * turned away. Most tests run a table of accepted texts and a table of rejected ones through the
 * same conversion. For rejected text the throwing form must quote the text in its EConvertError,
 * while the form that returns a bool must leave the caller's variable as it was.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/clock.h"
#include "thrown.h"

using namespace qb;

TEST(StrToInt, DecimalNumbersAndTheirErrors)
{
    // Leading blanks, a sign and $ for hexadecimal are accepted, so -$10 is -16. The lowest value
    // is written as a subtraction because 2147483648 does not fit a 32-bit int literal.
    struct Row {
        const char *text;
        Longint value;
    } good[] = {{"12", 12},    {"  12", 12},       {"-5", -5},
                {"+7", 7},     {"007", 7},         {"$FF", 255},
                {"-$10", -16}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Row &r : good) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StrToInt(r.text), r.value);
    }
    // A trailing blank fails although leading ones pass, and one step beyond either end of the
    // 32-bit range is an error, not a wrapped value.
    const char *bad[] = {"", " ", "-", "abc", "12 ", "1-2", "1,5", "2147483648", "-2147483649", "$"};
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { StrToInt(t); }),
                  "'" + std::string(t) + "' is not a valid integer value");
        Longint untouched = 99;
        EXPECT_FALSE(TryStrToInt(t, untouched));
        EXPECT_EQ(untouched, 99);
    }
}

TEST(TextToFloat, RegionalDecimalSeparatorAndNoThousands)
{
    // Unlike StrToInt, blanks on both sides are allowed, and one side of the comma may be empty.
    struct Row {
        const char *text;
        long double value;
    } good[] = {{"24,6", 24.6L}, {" 2,5 ", 2.5L}, {"-0,5", -0.5L}, {"+3", 3},  {",5", 0.5L},
                {"5,", 5},       {"1,5E2", 150},  {"1e-2", 0.01L}, {"0", 0},   {"12,349", 12.349L}};
    for (const Row &r : good) {
        SCOPED_TRACE(r.text);
        long double v = -1;
        EXPECT_TRUE(TextToFloat(r.text, v));
        EXPECT_EQ(v, r.value);
        EXPECT_EQ(StrToFloat(r.text), r.value);
    }
    // The point is not skipped as a thousands mark, so 1.234,5 fails rather than reading as
    // 1234.5.
    const char *bad[] = {"", "abc", "1.5", "1.234,5", "1,2,3", "1E", "1E+", "-", ",", "2 4,6", "5 DM"};
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        long double v = 42;
        EXPECT_FALSE(TextToFloat(t, v));
        EXPECT_EQ(v, 42);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { StrToFloat(t); }),
                  "'" + std::string(t) + "' is not a valid floating point value");
    }

    FormatSettings point = GermanFormatSettings();
    point.DecimalSeparator = '.';
    EXPECT_EQ(StrToFloat("1.5", point), 1.5L);
    long double v = 0;
    EXPECT_FALSE(TextToFloat("1,5", v, point));
}

TEST(TextToFloatCut, CutsTheDecimalDigitsNotTheBinaryValue)
{
    // The exponent is applied before the cut: 1234,5678E-2 becomes 12.345678 and then 12.34. 0.29
    // has no exact binary form, so multiplying by 100 and truncating could yield 28.
    struct Row {
        const char *name;
        const char *text;
        long double value;
    } rows[] = {
        {"0_29_stays", "0,29", 0.29L},
        {"0_53_stays", "0,53", 0.53L},
        {"third_decimal_cut", "12,349", 12.34L},
        {"negative_cut_toward_zero", "-0,299", -0.29L},
        {"below_a_pfennig", "0,001", 0},
        {"exponent_first_normalised", "2,99E-1", 0.29L},
        {"large_exponent", "1234,5678E-2", 12.34L},
        {"positive_exponent", "0,123456E2", 12.34L},
        {"whole", "24", 24},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        long double v = -1;
        EXPECT_TRUE(TextToFloatCut(r.text, 2, v));
        EXPECT_EQ(v, r.value);
    }
    long double v = 7;
    EXPECT_FALSE(TextToFloatCut("zwei", 2, v));
    EXPECT_EQ(v, 7);
}

TEST(StrToTime, TypedTimes)
{
    // Parts left out count as zero, and 12 am is hour 0 while 12 PM stays 12.
    struct Row {
        const char *text;
        int h, m, s, ms;
    } good[] = {{"7:5", 7, 5, 0, 0},       {"07:05", 7, 5, 0, 0},      {"23:59:59", 23, 59, 59, 0},
                {" 7 : 5 ", 7, 5, 0, 0},   {"7:05:30,250", 7, 5, 30, 250}, {"7", 7, 0, 0, 0},
                {"12:00 PM", 12, 0, 0, 0}, {"12:00 am", 0, 0, 0, 0},   {"7:30 pm", 19, 30, 0, 0}};
    for (const Row &r : good) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StrToTime(r.text), EncodeTime(r.h, r.m, r.s, r.ms));
    }
    const char *bad[] = {"", "abc", "24:00", "7:60", "7:", "7:5x", "13:00 PM", ":30"};
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        TDateTime v = 5;
        EXPECT_FALSE(TryStrToTime(t, v));
        EXPECT_EQ(v, 5);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { StrToTime(t); }),
                  "'" + std::string(t) + "' is not a valid time");
    }
}

TEST(StrToDate, DayFirstAsTheShortDateFormatSays)
{
    // 7.9 carries no year and takes it from the clock, so the clock must stand in 1997 for 729274
    // to come out.
    ScopedFakeClock fake(EncodeDate(1997, 6, 1) + EncodeTime(12, 0, 0, 0));
    struct Row {
        const char *text;
        TDateTime value;
    } good[] = {{"07.09.1997", 729274}, {"7.9.97", 729274}, {"7.9", 729274}, {"7.9.", 729274},
                {"29.2.2000", EncodeDate(2000, 2, 29)}};
    for (const Row &r : good) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StrToDate(r.text), r.value);
    }
    const char *bad[] = {"", "31.2.1997", "7", "7-9-97", "13.13.97", "7.9.97 x"};
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { StrToDate(t); }),
                  "'" + std::string(t) + "' is not a valid date");
    }

    // The time edit hands over today's date, a blank and the typed time.
    EXPECT_EQ(StrToDateTime("07.09.97 7:5"), 729274 + EncodeTime(7, 5, 0, 0));
    // A date alone means midnight; a time alone gives just the day fraction, with no date added.
    EXPECT_EQ(StrToDateTime("07.09.97"), 729274);
    EXPECT_EQ(StrToDateTime("7:5"), EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(StrToDateTime("07.09.97 "), 729274);
    // The message quotes the whole text, not just the time part that failed.
    EXPECT_EQ(thrownMessage<EConvertError>([] { StrToDateTime("07.09.97 7:"); }),
              "'07.09.97 7:' is not a valid date and time");
}
