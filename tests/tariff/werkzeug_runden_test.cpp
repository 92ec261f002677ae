// Rounding charges up to whole steps: units of 0.12 DM and the online surcharge.
#include <gtest/gtest.h>

#include <iomanip>
#include <string>

#include "platform/core/errors.h"
#include "tariff/werkzeug_runden.h"

using namespace qb;

namespace {

// The price of a unit as the calculators pass it: 0.12 held as a 48-bit value.
const Real48 Einheit = 0.12L;

// n units of 0.12 DM as the calculators form them: with 64 bits, then stored.
Real48 units(int n)
{
    return static_cast<long double>(n) * 0.12L;
}

} // namespace

TEST(AufEinheitenRunden, NamedCases)
{
    const struct {
        const char *name;
        Real48 amount;
        Real48 step;
        Real48 expected;
    } rows[] = {
        {"0_stays_0", 0.0L, Einheit, 0.0L},
        {"0_12_stays_0_12", 0.12L, Einheit, 0.12L},
        {"0_13_rounds_to_0_24", 0.13L, Einheit, 0.24L},
        {"0_11_rounds_to_0_12", 0.11L, Einheit, 0.12L},
        {"0_01_rounds_to_0_12", 0.01L, Einheit, 0.12L},
        {"36_units_stay_whole", units(36), Einheit, units(36)},
        {"57_units_stay_whole", units(57), Einheit, units(57)}, // 40-bit quotient just below 57
        {"57_units_and_a_bit_are_58", units(57) + 0.001L, Einheit, 58 * Einheit.value()},
        {"step_1_DM", 2.5L, 1.0L, 3.0L},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(AufEinheitenRunden(r.amount, r.step).value(), r.expected.value());
    }
}

TEST(AufEinheitenRunden, EveryWholeNumberOfUnitsUpTo20000StaysAsItIs)
{
    int wrong = 0;
    for (int n = 0; n <= 20000; ++n) {
        const Real48 amount = units(n);
        const Real48 charged = AufEinheitenRunden(amount, Einheit);
        if (charged.value() != amount.value()) {
            ++wrong;
            ADD_FAILURE() << std::setprecision(17) << n << " units: " << static_cast<double>(amount.value())
                          << " DM charged as " << static_cast<double>(charged.value()) << " DM";
        }
        if (wrong > 10)
            break;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(AufEinheitenRunden, BegunUnitsCountInFull)
{
    // A little over n units is n + 1 units, for small and for large n.
    for (int n : {0, 1, 2, 35, 36, 57, 89, 1000, 19999}) {
        SCOPED_TRACE(n);
        const Real48 expected = static_cast<long double>(n + 1) * Einheit.value();
        EXPECT_EQ(AufEinheitenRunden(units(n) + 0.0001L, Einheit).value(), expected.value());
        EXPECT_EQ(AufEinheitenRunden(units(n) + 0.06L, Einheit).value(), expected.value());
        EXPECT_EQ(AufEinheitenRunden(units(n) + 0.1199L, Einheit).value(), expected.value());
    }
}

namespace {

// The online surcharge as the counter and the calculators form it: the seconds
// t, the step of s seconds costing p Pf, amount t / s x p / 100 DM with the
// step p / 100 DM, both passed as 48-bit values.
Real48 onlineSurcharge(int t, int s, int p)
{
    const Real48 amount = static_cast<long double>(t) / s * p / 100;
    const Real48 step = static_cast<long double>(p) / 100;
    return AufEinheitenRunden(amount, step);
}

} // namespace

TEST(AufEinheitenRunden, OnlineSurchargeForEveryPriceAndWholeMinute)
{
    int wrong = 0;
    for (int p = 1; p <= 99 && wrong <= 10; ++p) {
        for (int m = 0; m <= 120; ++m) {
            // m minutes at p Pf per 60 s are m x p / 100 DM.
            const Real48 expected = static_cast<long double>(m) * p / 100;
            const Real48 charged = onlineSurcharge(60 * m, 60, p);
            if (charged.value() != expected.value()) {
                ++wrong;
                ADD_FAILURE() << std::setprecision(17) << m << " min at " << p << " Pf per 60 s: "
                              << static_cast<double>(charged.value()) << " DM, not "
                              << static_cast<double>(expected.value());
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(AufEinheitenRunden, OnlineSurchargeForABegunMinute)
{
    for (int p = 1; p <= 99; ++p) {
        for (int m = 0; m < 120; ++m) {
            const Real48 step = static_cast<long double>(p) / 100;
            const Real48 expected = static_cast<long double>(m + 1) * step.value();
            for (int into : {1, 30, 59}) {
                const Real48 charged = onlineSurcharge(60 * m + into, 60, p);
                if (charged.value() != expected.value()) {
                    ADD_FAILURE() << std::setprecision(17) << m << " min " << into << " s at " << p
                                  << " Pf: " << static_cast<double>(charged.value()) << " DM, not "
                                  << static_cast<double>(expected.value());
                    return;
                }
            }
        }
    }
}

TEST(AufEinheitenRunden, SevenMinutesAt33PfCostSevenSteps)
{
    // Under the 40-bit quotient alone this came out as 8 steps (2,64 DM).
    EXPECT_EQ(onlineSurcharge(7 * 60, 60, 33).value(), Real48(2.31L).value());
    // The default online tariff: 10 Pf per 60 s; 61 s are two steps.
    EXPECT_EQ(onlineSurcharge(61, 60, 10).value(), Real48(2 * Real48(0.1L).value()).value());
    EXPECT_EQ(onlineSurcharge(0, 60, 10).value(), 0.0L);
}

TEST(AufEinheitenRunden, StepOfZeroChargesNothing)
{
    for (long double amount : {0.0L, 0.12L, 1234.5L, -3.0L}) {
        SCOPED_TRACE(static_cast<double>(amount));
        EXPECT_EQ(AufEinheitenRunden(amount, 0.0L).value(), 0.0L);
    }
    // An online surcharge of 0 Pf per step.
    EXPECT_EQ(onlineSurcharge(600, 60, 0).value(), 0.0L);
}

TEST(AufEinheitenRunden, QuotientBeyond32BitsIsAnError)
{
    EXPECT_THROW(AufEinheitenRunden(3.0e9L, 1.0L), EConvertError);
    EXPECT_THROW(AufEinheitenRunden(2147483647.5L, 1.0L), EIntOverflow);
}
