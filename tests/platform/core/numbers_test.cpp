/*
 * Pins down the numeric helpers: rounding and cutting long double values to 32 bits, checked
 * arithmetic at the edges of the 16- and 32-bit types, and range checks on single values. Tables
 * of named rows drive much of it, and SCOPED_TRACE adds the row to a failure message, so one loop
 * can serve many cases. Failures go through thrownMessage, which is given the expected exception
 * type and a callable and yields the text to compare. Type and text together fix which check must
 * speak when an operand, a result or a divisor is bad.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "thrown.h"

using namespace qb;

// The rows 2^-60 away from 2.5 need a long double finer than a double. With 53 bits of precision
// the sum would collapse to 2.5, an exact half, and just_above_half_up would give 2 instead of 3.
TEST(Rounding, RoundTakesHalvesToTheEvenNeighbour)
{
    struct Row {
        const char *name;
        long double x;
        Longint expected;
    } rows[] = {
        {"half_to_0", 0.5L, 0},         {"1_5_to_2", 1.5L, 2},         {"2_5_to_2", 2.5L, 2},
        {"3_5_to_4", 3.5L, 4},          {"minus_1_5_to_minus_2", -1.5L, -2},
        {"minus_2_5_to_minus_2", -2.5L, -2},
        {"just_above_half_up", 2.5L + 0x1p-60L, 3}, {"just_below_half_down", 2.5L - 0x1p-60L, 2},
        {"percent_of_12_5", 12.5L, 12}, {"largest", 2147483646.5L, 2147483646},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Round(r.x), r.expected);
    }
}

// The 32-bit limit applies to the result, not to the argument: 2147483647.9 lies above the largest
// value but is cut to 2147483647, which fits.
TEST(Rounding, TruncCutsTowardZeroAndFracKeepsTheSign)
{
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
    EXPECT_EQ(Trunc(2147483647.9L), 2147483647);
    EXPECT_EQ(Trunc(-2147483648.9L), -2147483647 - 1);
    // 2.75 and 0.75 are exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ(Frac(2.75L), 0.75L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_EQ(Frac(36.0L), 0.0L);
}

TEST(Rounding, FloatsOutside32BitsThrowInsteadOfWrapping)
{
    // The first two are the nearest whole numbers outside the range. NaN is a case of its own: it
    // compares false with both limits, so a test for "too small or too large" alone would let it
    // pass.
    const long double bad[] = {2147483648.0L, -2147483649.0L, 1e20L,
                               std::numeric_limits<long double>::infinity(),
                               std::numeric_limits<long double>::quiet_NaN()};
    for (long double x : bad) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(thrownMessage<EConvertError>([&] { Trunc(x); }), "Invalid floating point operation");
        EXPECT_EQ(thrownMessage<EConvertError>([&] { Round(x); }), "Invalid floating point operation");
    }
    // Round reaches 2^31 from below the limit.
    EXPECT_EQ(thrownMessage<EConvertError>([] { Round(2147483647.5L); }),
              "Invalid floating point operation");
}

TEST(CheckedArithmetic, WordSecondsOfABandOverflowAfter18h12m15s)
{
    // The seconds of a band are m * 60 + h * 3600 + s in 16-bit unsigned steps.
    auto seconds = [](int h, int m, int s) {
        return CheckedAdd<Word>(CheckedAdd<Word>(CheckedMul<Word>(m, 60), CheckedMul<Word>(h, 3600)), s);
    };
    // 64800 + 720 + 15 is exactly 65535. One second more fails in the last addition, while 19
    // hours fail already in the multiplication, as 19 * 3600 is 68400.
    EXPECT_EQ(seconds(18, 12, 15), 65535);
    EXPECT_EQ(thrownMessage<EIntOverflow>([&] { seconds(18, 12, 16); }), "Integer overflow");
    EXPECT_EQ(thrownMessage<EIntOverflow>([&] { seconds(19, 0, 0); }), "Integer overflow");
}

TEST(CheckedArithmetic, EdgesOfEachType)
{
    struct Row {
        const char *name;
        // A lambda without captures converts to a plain function pointer, and widening to long
        // long lets one table hold the results of all three types.
        long long (*op)();
        long long expected;
    };
    const Row fits[] = {
        {"word_max", [] { return (long long)CheckedAdd<Word>(65534, 1); }, 65535},
        {"word_sub_to_0", [] { return (long long)CheckedSub<Word>(1, 1); }, 0},
        {"integer_max", [] { return (long long)CheckedAdd<Integer>(32766, 1); }, 32767},
        {"integer_min", [] { return (long long)CheckedSub<Integer>(-32767, 1); }, -32768},
        {"integer_mul", [] { return (long long)CheckedMul<Integer>(-128, 256); }, -32768},
        {"longint_max", [] { return (long long)CheckedAdd<Longint>(2147483646, 1); }, 2147483647},
        {"longint_mul", [] { return (long long)CheckedMul<Longint>(65536, 32767); }, 2147418112},
        {"div_toward_zero", [] { return (long long)CheckedDiv<Longint>(-7, 2); }, -3},
        {"mod_sign_of_dividend", [] { return (long long)CheckedMod<Longint>(-7, 2); }, -1},
        {"remaining_time_mod", [] { return (long long)CheckedMod<Longint>(9100, 9000); }, 100},
    };
    for (const Row &r : fits) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.op(), r.expected);
    }

    struct Fault {
        const char *name;
        void (*op)();
    };
    // Each exact result lies one step beyond the limit of its type: 65536 * 32768, for example, is
    // 2147483648.
    const Fault overflows[] = {
        {"word_add", [] { CheckedAdd<Word>(65535, 1); }},
        {"word_below_0", [] { CheckedSub<Word>(0, 1); }},
        {"word_mul", [] { CheckedMul<Word>(256, 256); }},
        {"integer_add", [] { CheckedAdd<Integer>(32767, 1); }},
        {"integer_sub", [] { CheckedSub<Integer>(-32768, 1); }},
        {"integer_mul", [] { CheckedMul<Integer>(-32768, -1); }},
        {"longint_add", [] { CheckedAdd<Longint>(2147483647, 1); }},
        {"longint_sub", [] { CheckedSub<Longint>(-2147483647 - 1, 1); }},
        {"longint_mul", [] { CheckedMul<Longint>(65536, 32768); }},
    };
    for (const Fault &f : overflows) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(thrownMessage<EIntOverflow>(f.op), "Integer overflow");
    }

    // The smallest value divided by -1 has no room in its type: -32768 / -1 would be 32768. That
    // is reported as a division fault, not as an overflow.
    const Fault divisions[] = {
        {"longint_by_0", [] { CheckedDiv<Longint>(5, 0); }},
        {"longint_mod_0", [] { CheckedMod<Longint>(5, 0); }},
        {"word_by_0", [] { CheckedDiv<Word>(5, 0); }},
        {"integer_min_by_minus_1", [] { CheckedDiv<Integer>(-32768, -1); }},
        {"longint_min_by_minus_1", [] { CheckedDiv<Longint>(-2147483647 - 1, -1); }},
    };
    for (const Fault &f : divisions) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(thrownMessage<EDivByZero>(f.op), "Division by zero");
    }
}

TEST(RangeChecks, ValuesOutsideTheirRangeRaiseARangeError)
{
    EXPECT_EQ(CheckRange(23, 0, 23), 23);
    EXPECT_EQ(CheckRange(0, 0, 23), 0);
    EXPECT_EQ(thrownMessage<ERangeError>([] { CheckRange(24, 0, 23); }), "Range check error");
    EXPECT_EQ(thrownMessage<ERangeError>([] { CheckRange(-1, 0, 23); }), "Range check error");

    EXPECT_EQ(RangeCast<Integer>(-32768), -32768);
    EXPECT_EQ(RangeCast<Word>(65535), 65535);
    EXPECT_EQ(RangeCast<Byte>(255), 255);
    EXPECT_EQ(thrownMessage<ERangeError>([] { RangeCast<Integer>(32768); }), "Range check error");
    // Without the check -1 would wrap to 65535, a valid Word.
    EXPECT_EQ(thrownMessage<ERangeError>([] { RangeCast<Word>(-1); }), "Range check error");
    EXPECT_EQ(thrownMessage<ERangeError>([] { RangeCast<Byte>(256); }), "Range check error");
    // An operand that does not fit its type fails as its store would have.
    EXPECT_EQ(thrownMessage<ERangeError>([] { CheckedAdd<Word>(70000, 0); }), "Range check error");
}
