// The 0190 computation as a table: each unit length of the nine services,
// whole multiples of it, the shortest and the longest duration, the warning
// edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calc0190_compute.h"
#include "computetest.h"
#include "platform/core/errors.h"

using namespace qb;
using namespace qb::test;

namespace {


// One row carries the input for compute0190 and all it must show: unit length, seconds, units,
// gauge, gauge colour, cost and cost colour. Other test files define a Row of their own, so the
// type has to stay inside the anonymous namespace.
struct Row {
    const char *name;
    Service0190Input in; // service 0 for 01901 ... 8 for 01909, minutes, seconds
    Shown shown;
};

// Cost counts begun units at 0,12 DM each: 60 s at 9 s are 6.67 units, so 7 are charged, 0,84 DM.
// The gauge shows the hundredths of the begun unit, 67 here; a whole count shows 100, and no
// charge at all is -1. The cost turns from Navy to Red between 41 units (4,92 DM) and 42 units
// (5,04 DM).
const Row rows[] = {
    {"01901_0_54_is_9_whole_units", {0, 0, 54},
     {AnyTime, "Einheitenlänge: 6 Sek.", "54 Sekunden = ", "9,00 Einheiten", 100, Lime, "1,08 DM", Navy}},
    {"01901_1_00_is_10_whole_units", {0, 1, 0},
     {AnyTime, "Einheitenlänge: 6 Sek.", "60 Sekunden = ", "10,00 Einheiten", 100, Lime, "1,20 DM", Navy}},
    {"01901_0_01", {0, 0, 1},
     {AnyTime, "Einheitenlänge: 6 Sek.", "1 Sekunden = ", "0,17 Einheiten", 17, Red, "0,12 DM", Navy}},
    {"01901_0_00_charges_nothing", {0, 0, 0},
     {AnyTime, "Einheitenlänge: 6 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy}},
    {"01904_1_00", {3, 1, 0},
     {AnyTime, "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy}},
    {"01907_0_10", {6, 0, 10},
     {AnyTime, "Einheitenlänge: 3 Sek.", "10 Sekunden = ", "3,33 Einheiten", 33, Fuchsia, "0,48 DM", Navy}},
    {"01908_1_01", {7, 1, 1},
     {AnyTime, "Einheitenlänge: 2 Sek.", "61 Sekunden = ", "30,50 Einheiten", 50, Yellow, "3,72 DM", Navy}},
    {"01908_9999_59", {7, 9999, 59},
     {AnyTime, "Einheitenlänge: 2 Sek.", "599.999 Sekunden = ", "299.999,50 Einheiten", 50, Yellow,
      "36000,00 DM", Red}},
    {"01909_9999_59", {8, 9999, 59},
     {AnyTime, "Einheitenlänge: 3 Sek.", "599.999 Sekunden = ", "199.999,67 Einheiten", 67, Aqua,
      "24000,00 DM", Red}},
    {"01901_4_06_is_41_units_below_warning", {0, 4, 6},
     {AnyTime, "Einheitenlänge: 6 Sek.", "246 Sekunden = ", "41,00 Einheiten", 100, Lime, "4,92 DM", Navy}},
    {"01901_4_07_is_42_units_warns", {0, 4, 7},
     {AnyTime, "Einheitenlänge: 6 Sek.", "247 Sekunden = ", "41,17 Einheiten", 17, Red, "5,04 DM", Red}},
};

class Service0190Table : public ::testing::TestWithParam<Row> {};

TEST_P(Service0190Table, ShowsEveryValue)
{
    expectShown(compute0190(GetParam().in, true, defaultColors()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, Service0190Table, ::testing::ValuesIn(rows), RowName());

TEST(Service0190Display, ServicesOfOneUnitLengthGiveEqualResults)
{
    // 01901, 01902, 01903, 01905 at 6 s; 01904, 01906 at 9 s; 01907, 01909 at 3 s.
    const std::vector<std::vector<int>> alike = {{0, 1, 2, 4}, {3, 5}, {6, 8}};
    // The first service of a group is the reference for the rest. 3 min 17 s are 197 s, a multiple
    // of none of the three lengths, so a begun unit takes part in each comparison. Service 7,
    // 01908, is left out because no other service has its 2 s.
    for (const std::vector<int> &group : alike)
        for (int service : group) {
            SCOPED_TRACE("0190" + std::to_string(service + 1));
            Service0190Input first;
            first.service = group.front();
            first.minutes = 3;
            first.seconds = 17;
            Service0190Input in = first;
            in.service = service;
            expectSameCharge(compute0190(first, true, defaultColors()),
                             compute0190(in, true, defaultColors()));
        }
}

TEST(Service0190Display, WholeMultiplesOfEveryUnitLengthAreWholeUnits)
{
    // 18 is the least common multiple of 6, 9, 3 and 2, and each duration is a multiple of it. The
    // last, 599994 s, is the largest such multiple within 9999 min 59 s.
    for (int service = 0; service < 9; ++service)
        for (Longint s : {18, 36, 72, 540, 3600, 599994}) {
            SCOPED_TRACE("0190" + std::to_string(service + 1) + " at " + std::to_string(s) + " s");
            Service0190Input in;
            in.service = service;
            in.minutes = s / 60;
            in.seconds = s % 60;
            const CalculatorDisplay d = compute0190(in, true, defaultColors());
            EXPECT_EQ(d.units.gaugeProgress.value_or(-1), 100); // every length divides 18 s
        }
}

TEST(Service0190Display, ChargesToThePfennigOnEveryService)
{
    // Seconds per unit of 01901 to 01909.
    const long long lengths[] = {6, 6, 6, 9, 6, 9, 3, 2, 3};
    // The lengths are written out here, not read from the tariff table, so a wrong table entry
    // fails too. The helpers take hundredths of a second: 01908 with 2 s passes 200.
    for (int service = 0; service < 9; ++service)
        forSweptDurations([&](long long s) {
            SCOPED_TRACE("0190" + std::to_string(service + 1) + " at " + std::to_string(s) + " s");
            Service0190Input in;
            in.service = service;
            in.minutes = static_cast<Longint>(s / 60);
            in.seconds = static_cast<Longint>(s % 60);
            const CalculatorDisplay d = compute0190(in, true, defaultColors());
            EXPECT_EQ(d.unitLengthText, unitLengthTextOf(100 * lengths[service]));
            expectExactCharge(d, {s, 100 * lengths[service]});
        });
}

TEST(Service0190Display, ServiceOutsideTheNineIsARangeError)
{
    // The indices directly below and above 0 to 8 must throw.
    Service0190Input in;
    in.service = -1;
    EXPECT_THROW(compute0190(in, true, defaultColors()), ERangeError);
    in.service = 9;
    EXPECT_THROW(compute0190(in, true, defaultColors()), ERangeError);
}

} // namespace
