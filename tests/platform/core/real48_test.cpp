#include "platform/core/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using qb::Real48;

namespace {

struct Row {
    std::string name;
    long double input;
    long double expected; // worked out by hand: the nearest value with a 40-bit significand
};

} // namespace

TEST(Real48, StoresTheNearest40BitValueTiesAwayFromZero)
{
    const Row rows[] = {
        {"0_12", 0.12L, 0x1.eb851eb852p-4L},
        {"5_46_below_its_decimal", 5.46L, 0x1.5d70a3d70ap+2L},
        {"5_63_below_its_decimal", 5.63L, 0x1.6851eb851ep+2L},
        {"24_6_above_its_decimal", 24.6L, 0x1.899999999ap+4L},
        {"negative_24_6", -24.6L, -0x1.899999999ap+4L},
        {"whole_numbers_stay", 36.0L, 36.0L},
        // 1 + 2^-40 lies exactly between 1 and 1 + 2^-39: away from zero, where
        // ties-to-even would keep 1.
        {"tie_goes_up", 0x1.0000000001p+0L, 0x1.0000000002p+0L},
        {"negative_tie_goes_down", -0x1.0000000001p+0L, -0x1.0000000002p+0L},
        // Between the significands ...958 (even) and ...959 at the scale of 5.46.
        {"tie_goes_to_odd_neighbour_away_from_zero", std::ldexp(750416685958.5L, -37),
         std::ldexp(750416685959.0L, -37)},
        {"just_below_tie_goes_down", std::ldexp(750416685958.5L, -37) - 0x1p-60L,
         std::ldexp(750416685958.0L, -37)},
        {"zero", 0.0L, 0.0L},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Real48(r.input).value(), r.expected);
    }
}

TEST(Real48, DoubleAndLongDoubleDecimalsStoreTheSameValue)
{
    for (long double d : {0.12L, 5.46L, 5.63L, 24.6L, 2.31L, 12.8L, 0.06L}) {
        SCOPED_TRACE(static_cast<double>(d));
        EXPECT_EQ(Real48(static_cast<double>(d)).value(), Real48(d).value());
    }
}

TEST(Real48, TheStoredQuotientOfWholeStepsIsWholeOnlyWhereTheRoundingAllows)
{
    const Real48 price = 0.12L;
    auto storedQuotient = [&](int units) {
        const Real48 amount = units * price.value();
        return Real48(amount.value() / price.value()).value();
    };
    // 36 x 0.12 DM / 0.12 DM: the 64-bit quotient lies just below 36, the
    // stored one is exactly 36.
    const Real48 amount36 = 36 * price.value();
    EXPECT_LT(amount36.value() / price.value(), 36.0L);
    EXPECT_EQ(storedQuotient(36), 36.0L);
    // At 57 units the amount's own rounding error is 0.48 of its last place,
    // which the division turns into 0.505 of the quotient's last place: the
    // stored quotient is the next value above 57.
    EXPECT_EQ(storedQuotient(57), 57.0L + 0x1p-34L);
    EXPECT_EQ(storedQuotient(89), 89.0L + 0x1p-33L);

    Real48 amount = price;
    amount *= 36;
    EXPECT_EQ(amount.value(), amount36.value());
}
