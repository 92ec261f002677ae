// The personal-tariff computation as a table: unit lengths that divide the
// duration whole and those that do not, a tariff without time units, a unit
// length below what the calculator divides by, the warning edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/calcpers_compute.h"
#include "computetest.h"
#include "platform/core/format.h"

using namespace qb;
using namespace qb::test;

namespace {


struct Row {
    const char *name;
    PersonalInput in; // unit length (s, stored as the main window holds it), minutes, seconds
    Shown shown;
};

const Row rows[] = {
    // 39 / 2.6 in the stored form lies a little above 15: still 15 whole units.
    {"unit_2_6_at_0_39_is_15_whole_units", {2.6L, 0, 39},
     {AnyTime, "Einheitenlänge: 2,6 Sek.", "39 Sekunden = ", "15,00 Einheiten", 100, Lime, "1,80 DM", Navy}},
    {"unit_2_6_at_0_40_begins_the_16th", {2.6L, 0, 40},
     {AnyTime, "Einheitenlänge: 2,6 Sek.", "40 Sekunden = ", "15,38 Einheiten", 38, Fuchsia, "1,92 DM", Navy}},
    {"unit_2_6_at_1_46_is_41_units_below_warning", {2.6L, 1, 46},
     {AnyTime, "Einheitenlänge: 2,6 Sek.", "106 Sekunden = ", "40,77 Einheiten", 77, Aqua, "4,92 DM", Navy}},
    {"unit_2_6_at_1_47_is_42_units_warns", {2.6L, 1, 47},
     {AnyTime, "Einheitenlänge: 2,6 Sek.", "107 Sekunden = ", "41,15 Einheiten", 15, Red, "5,04 DM", Red}},
    {"unit_2_6_at_2_10_is_50_whole_units", {2.6L, 2, 10},
     {AnyTime, "Einheitenlänge: 2,6 Sek.", "130 Sekunden = ", "50,00 Einheiten", 100, Lime, "6,00 DM", Red}},
    {"unit_12_5_at_1_00", {12.5L, 1, 0},
     {AnyTime, "Einheitenlänge: 12,5 Sek.", "60 Sekunden = ", "4,80 Einheiten", 80, Aqua, "0,60 DM", Navy}},
    {"unit_5_63_at_9_23_is_100_whole_units", {5.63L, 9, 23},
     {AnyTime, "Einheitenlänge: 5,63 Sek.", "563 Sekunden = ", "100,00 Einheiten", 100, Lime, "12,00 DM", Red}},
    {"unit_12_5_at_0_00_charges_nothing", {12.5L, 0, 0},
     {AnyTime, "Einheitenlänge: 12,5 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy}},
    {"unit_90_at_9999_59", {90, 9999, 59},
     {AnyTime, "Einheitenlänge: 90 Sek.", "599.999 Sekunden = ", "6.666,66 Einheiten", 66, Aqua, "800,04 DM",
      Red}},
    // No time units: nothing to pay, and a begun call shows the gauge full.
    {"unit_0_at_1_00_costs_nothing", {0, 1, 0},
     {AnyTime, "Einheitenlänge: 0 Sek.", "60 Sekunden = ", "0,00 Einheiten", 100, Lime, "0,00 DM", Navy}},
    {"unit_0_at_0_00", {0, 0, 0},
     {AnyTime, "Einheitenlänge: 0 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy}},
    {"unit_below_0_costs_nothing", {-5, 0, 30},
     {AnyTime, "Einheitenlänge: -5 Sek.", "30 Sekunden = ", "0,00 Einheiten", 100, Lime, "0,00 DM", Navy}},
    // Only a hand-edited file holds a unit below 0.01 s: it counts as 0.01 s.
    {"unit_0_01_at_0_01_is_100_whole_units", {0.01L, 0, 1},
     {AnyTime, "Einheitenlänge: 0,01 Sek.", "1 Sekunden = ", "100,00 Einheiten", 100, Lime, "12,00 DM", Red}},
    {"unit_0_001_counts_as_0_01", {0.001L, 0, 1},
     {AnyTime, "Einheitenlänge: 0,01 Sek.", "1 Sekunden = ", "100,00 Einheiten", 100, Lime, "12,00 DM", Red}},
    {"unit_1e_30_at_9999_59_counts_as_0_01", {1e-30L, 9999, 59},
     {AnyTime, "Einheitenlänge: 0,01 Sek.", "599.999 Sekunden = ", "59.999.900,00 Einheiten", 100, Lime,
      "7199988,00 DM", Red}},
};

class PersonalTable : public ::testing::TestWithParam<Row> {};

TEST_P(PersonalTable, ShowsEveryValue)
{
    expectShown(computePersonal(GetParam().in, true, defaultColors()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, PersonalTable, ::testing::ValuesIn(rows), RowName());

TEST(PersonalDisplay, WholeMultiplesOfTheUnitLengthFillTheGauge)
{
    // Unit lengths of the kind a user types, each at 1 to 500 whole units
    // (as far as the duration reaches): never a begun unit more.
    for (const long double L : {0.7L, 1.3L, 2.6L, 3.9L, 5.63L, 7.1L, 12.5L, 21.5L, 99.9L}) {
        for (int n = 1; n <= 500; ++n) {
            const long double exact = n * L;
            const long long s = static_cast<long long>(exact + 0.5L);
            if (std::fabs(exact - static_cast<long double>(s)) > 1e-9L)
                continue; // n x L is no whole number of seconds
            SCOPED_TRACE("L " + std::to_string(static_cast<double>(L)) + " n " + std::to_string(n));
            PersonalInput in;
            in.unitLength = L;
            in.minutes = static_cast<Longint>(s / 60);
            in.seconds = static_cast<Longint>(s % 60);
            const CalculatorDisplay d = computePersonal(in, true, defaultColors());
            EXPECT_EQ(d.units.gaugeProgress.value_or(-1), 100);
            EXPECT_EQ(d.units.unitsText.value_or(""), FormatFloat("#,##0.00", n) + " Einheiten");
            EXPECT_EQ(d.costText.text, FormatFloat("0.00", n * 0.12L) + " DM");
        }
    }
}

TEST(PersonalDisplay, ChargesToThePfennigAsWholeNumbersCountIt)
{
    // Unit lengths of the kind a user types, and one below the shortest the
    // calculator divides by (0.001 s counts as 0.01 s).
    struct Length {
        long double seconds;
        long long centis;
    };
    for (const Length l : {Length{2.6L, 260}, Length{5.63L, 563}, Length{12.5L, 1250}, Length{0.7L, 70},
                           Length{2.31L, 231}, Length{21.5L, 2150}, Length{99.99L, 9999}, Length{0.001L, 1}}) {
        forSweptDurations([&](long long s) {
            SCOPED_TRACE(std::to_string(l.centis) + " cs at " + std::to_string(s) + " s");
            PersonalInput in;
            in.unitLength = l.seconds;
            in.minutes = static_cast<Longint>(s / 60);
            in.seconds = static_cast<Longint>(s % 60);
            const CalculatorDisplay d = computePersonal(in, true, defaultColors());
            EXPECT_EQ(d.unitLengthText, unitLengthTextOf(l.centis));
            expectExactCharge(d, {s, l.centis});
        });
    }
}

TEST(PersonalDisplay, ZeroSecondsWithTheGaugeHiddenShowsNothingAnew)
{
    PersonalInput in;
    in.unitLength = 12.5L;
    const CalculatorDisplay d = computePersonal(in, false, defaultColors());
    EXPECT_FALSE(d.units.gaugeVisible);
    EXPECT_FALSE(d.units.secondsText.has_value());
    EXPECT_FALSE(d.units.unitsText.has_value());
    EXPECT_EQ(d.costText.text, "0,00 DM");
}

} // namespace
