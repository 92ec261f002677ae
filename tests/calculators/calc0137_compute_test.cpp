// The 0137/0138 computation as a table: two units for the set-up covering the
// first 20 seconds, one more for every 20 seconds begun after them, the gauge
// of the current 20 seconds, the warning edge.
#include <gtest/gtest.h>

#include <string>

#include "calculators/calc0137_compute.h"
#include "computetest.h"

using namespace qb;
using namespace qb::test;

namespace {

constexpr const char *AnyTime = "Tarif gilt zu jeder Zeit";
constexpr const char *Twenty = "Einheitenlänge: 20 Sek.";

// One call and what the calculator must show for it. The names keep to letters, digits and
// underscores, as googletest requires of test names.
struct Row {
    const char *name;
    Longint minutes, seconds;
    Shown shown;
};

// Above 20 s the units shown are 1 + s / 20, while the charge takes whole units begun: 21 s show
// 2,05 but cost 3 x 0.12 = 0.36 DM. At the warning edge, 800 s are 41 units or 4.92 DM and stay
// navy; one second more makes 42 units, 5.04 DM and red. The longest duration, 599,999 s, shows
// 30.000,95 and costs 30,001 units.
const Row rows[] = {
    {"0_s_charges_nothing", 0, 0, {AnyTime, Twenty, "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy}},
    {"1_s_is_the_set_up", 0, 1, {AnyTime, Twenty, "1 Sekunden = ", "2,00 Einheiten", 5, Red, "0,24 DM", Navy}},
    {"10_s", 0, 10, {AnyTime, Twenty, "10 Sekunden = ", "2,00 Einheiten", 50, Yellow, "0,24 DM", Navy}},
    {"20_s_fills_the_set_up", 0, 20, {AnyTime, Twenty, "20 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy}},
    {"21_s_begins_the_third", 0, 21, {AnyTime, Twenty, "21 Sekunden = ", "2,05 Einheiten", 5, Red, "0,36 DM", Navy}},
    {"30_s", 0, 30, {AnyTime, Twenty, "30 Sekunden = ", "2,50 Einheiten", 50, Yellow, "0,36 DM", Navy}},
    {"40_s_is_3_whole_units", 0, 40, {AnyTime, Twenty, "40 Sekunden = ", "3,00 Einheiten", 100, Lime, "0,36 DM", Navy}},
    {"41_s", 0, 41, {AnyTime, Twenty, "41 Sekunden = ", "3,05 Einheiten", 5, Red, "0,48 DM", Navy}},
    {"10_min_is_31_whole_units", 10, 0,
     {AnyTime, Twenty, "600 Sekunden = ", "31,00 Einheiten", 100, Lime, "3,72 DM", Navy}},
    {"13_20_is_41_units_below_warning", 13, 20,
     {AnyTime, Twenty, "800 Sekunden = ", "41,00 Einheiten", 100, Lime, "4,92 DM", Navy}},
    {"13_21_is_42_units_warns", 13, 21,
     {AnyTime, Twenty, "801 Sekunden = ", "41,05 Einheiten", 5, Red, "5,04 DM", Red}},
    {"9999_59", 9999, 59,
     {AnyTime, Twenty, "599.999 Sekunden = ", "30.000,95 Einheiten", 95, Lime, "3600,12 DM", Red}},
};

class Service0137Table : public ::testing::TestWithParam<Row> {};

TEST_P(Service0137Table, ShowsEveryValue)
{
    const Row &r = GetParam();
    // The third argument says that the gauge is visible beforehand; the hidden case has its own
    // test below.
    expectShown(compute0137(r.minutes, r.seconds, true, defaultColors()), r.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, Service0137Table, ::testing::ValuesIn(rows), RowName());

// Recomputes the charge in whole numbers, independently of the code under test. Adding 19 before
// dividing rounds up: 21 s give 2 + 20 / 20 = 3 units, 40 s give 2 + 39 / 20 = 3, and 41 s give 4.
// The formula holds only above 0 s, where nothing is charged.
TEST(Service0137Display, ChargesToThePfennigAsWholeNumbersCountIt)
{
    forSweptDurations([](long long s) {
        SCOPED_TRACE(std::to_string(s) + " s");
        // Two units up to 20 s, then one for every 20 s begun after them; the
        // gauge shows the current 20 s.
        const long long units = s <= 20 ? 2 : 2 + (s - 20 + 19) / 20;
        // Each second is 5 percent of the 20. A full multiple has remainder 0 but must show a
        // filled gauge, hence 100.
        const int gauge = s % 20 == 0 ? 100 : static_cast<int>(5 * (s % 20));
        const CalculatorDisplay d = compute0137(static_cast<Longint>(s / 60), static_cast<Longint>(s % 60), true,
                                                defaultColors());
        // 12 Pfennig a unit, so the expected cost is exact and carries no rounding of its own.
        expectCostAndGauge(d, 12 * units, gauge);
    });
}

// The counterpart of the table's first row: with the gauge visible, 0 s read "Keine Einheiten
// berechnet!", with it hidden the plain zero counts.
TEST(Service0137Display, ZeroSecondsWithTheGaugeHiddenShowsTheCountsItself)
{
    const CalculatorDisplay d = compute0137(0, 0, false, defaultColors());
    EXPECT_FALSE(d.units.gaugeVisible);
    // An empty optional would turn into "<kept>" and fail with a readable text.
    EXPECT_EQ(d.units.secondsText.value_or("<kept>"), "0 Sekunden = ");
    EXPECT_EQ(d.units.unitsText.value_or("<kept>"), "0,00 Einheiten");
    EXPECT_EQ(d.costText.text, "0,00 DM");
}

} // namespace
