// The mobile computation as a table: each network at the edges of the tariff
// bands on a workday and on the weekend column, whole multiples of the unit
// length, the longest duration, the warning edge; the day column chosen at
// opening for each day type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/calcmobl_compute.h"
#include "computetest.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"

using namespace qb;
using namespace qb::test;

namespace {

// The values 0 to 3 are the network numbers in MobileInput, and a loop below counts through them
// from D1 to CNetz, so the order counts.
enum Network { D1, D2, EPlus, CNetz };

// The braces of a row fill MobileInput by position, so its field order must stay as the comment on
// in gives it.
struct Row {
    const char *name;
    MobileInput in; // weekend, hour, network, minutes, seconds
    Shown shown;
};

// 24 s at 12.8 s are 1.875 units, a tie at the second decimal; the row expects 1,87 and gauge 87,
// while the charge covers 2 begun units, 0,24 DM. The rows at the band edges use 26 s because that
// is 2 whole units at 13 s but 4.81 at 5.4 s, so a wrong band changes the numbers as well as the
// text. Some edges, such as 1 h against 2 h, change only the name of the tariff.
const Row rows[] = {
    {"eplus_workday_20h_0_24", {false, 20, EPlus, 0, 24},
     {"Freizeittarif: 18-9 Uhr", "Einheitenlänge: 12,8 Sek.", "24 Sekunden = ", "1,87 Einheiten", 87, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_10h_1_00", {false, 10, D1, 1, 0},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "60 Sekunden = ", "11,11 Einheiten", 11, Red,
      "1,44 DM", Navy}},
    {"d2_workday_10h_1_00_as_d1", {false, 10, D2, 1, 0},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "60 Sekunden = ", "11,11 Einheiten", 11, Red,
      "1,44 DM", Navy}},
    {"d1_weekend_10h_1_00", {true, 10, D1, 1, 0},
     {"Mondscheintarif: 24 h", "Einheitenlänge: 13 Sek.", "60 Sekunden = ", "4,62 Einheiten", 62, Aqua,
      "0,60 DM", Navy}},
    {"cnetz_weekend_10h_0_23_is_2_whole_units", {true, 10, CNetz, 0, 23},
     {"Mondscheintarif: 24 h", "Einheitenlänge: 11,5 Sek.", "23 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"eplus_workday_10h_0_53_is_10_whole_units", {false, 10, EPlus, 0, 53},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,3 Sek.", "53 Sekunden = ", "10,00 Einheiten", 100, Lime,
      "1,20 DM", Navy}},
    {"d1_workday_10h_0_27_is_5_whole_units", {false, 10, D1, 0, 27},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "27 Sekunden = ", "5,00 Einheiten", 100, Lime,
      "0,60 DM", Navy}},
    {"eplus_weekend_3h_0_32_is_2_5_units", {true, 3, EPlus, 0, 32},
     {"Mondscheintarif: 24 h", "Einheitenlänge: 12,8 Sek.", "32 Sekunden = ", "2,50 Einheiten", 50, Yellow,
      "0,36 DM", Navy}},
    {"cnetz_workday_12h_afternoon", {false, 12, CNetz, 0, 27},
     {"Nachmittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "27 Sekunden = ", "5,00 Einheiten", 100, Lime,
      "0,60 DM", Navy}},
    // The edges of the bands, D1 on a workday.
    {"d1_workday_1h_moonshine", {false, 1, D1, 0, 26},
     {"Mondscheintarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_2h_night", {false, 2, D1, 0, 26},
     {"Nachttarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_5h_leisure", {false, 5, D1, 0, 26},
     {"Freizeittarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_8h_leisure", {false, 8, D1, 0, 26},
     {"Freizeittarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_9h_morning", {false, 9, D1, 0, 26},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "26 Sekunden = ", "4,81 Einheiten", 81, Lime,
      "0,60 DM", Navy}},
    {"d1_workday_17h_afternoon", {false, 17, D1, 0, 26},
     {"Nachmittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "26 Sekunden = ", "4,81 Einheiten", 81, Lime,
      "0,60 DM", Navy}},
    {"d1_workday_18h_leisure", {false, 18, D1, 0, 26},
     {"Freizeittarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    {"d1_workday_21h_moonshine", {false, 21, D1, 0, 26},
     {"Mondscheintarif: 18-9 Uhr", "Einheitenlänge: 13 Sek.", "26 Sekunden = ", "2,00 Einheiten", 100, Lime,
      "0,24 DM", Navy}},
    // Durations at their ends, the warning edge.
    {"d1_workday_10h_0_00_charges_nothing", {false, 10, D1, 0, 0},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM",
      Navy}},
    {"d1_workday_10h_0_01", {false, 10, D1, 0, 1},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "1 Sekunden = ", "0,19 Einheiten", 19, Red,
      "0,12 DM", Navy}},
    {"d1_workday_10h_3_41_is_41_units_below_warning", {false, 10, D1, 3, 41},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "221 Sekunden = ", "40,93 Einheiten", 93, Lime,
      "4,92 DM", Navy}},
    {"d1_workday_10h_3_42_is_42_units_warns", {false, 10, D1, 3, 42},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "222 Sekunden = ", "41,11 Einheiten", 11, Red,
      "5,04 DM", Red}},
    {"d1_workday_10h_9999_59", {false, 10, D1, 9999, 59},
     {"Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "599.999 Sekunden = ", "111.110,93 Einheiten", 93,
      Lime, "13333,32 DM", Red}},
};

// Carries no state of its own; it only ties the rows to the test below.
class MobileTable : public ::testing::TestWithParam<Row> {};

TEST_P(MobileTable, ShowsEveryValue)
{
    expectShown(computeMobile(GetParam().in, true, defaultColors()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, MobileTable, ::testing::ValuesIn(rows), RowName());

TEST(MobileDisplay, D1AndD2AreOneTariffAtEveryHour)
{
    for (bool weekend : {false, true})
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE("hour " + std::to_string(hour) + (weekend ? " weekend" : " workday"));
            MobileInput d1;
            d1.weekend = weekend;
            d1.hour = hour;
            d1.minutes = 2;
            d1.seconds = 7;
            // Copied from d1 so that the network is the only difference. 127 s are no multiple of
            // 5.4 s or 13 s, so the begun unit is compared too.
            MobileInput d2 = d1;
            d2.network = D2;
            expectSameCharge(computeMobile(d1, true, defaultColors()),
                             computeMobile(d2, true, defaultColors()));
        }
}

TEST(MobileDisplay, WholeMultiplesOfEveryUnitLengthAreWholeUnits)
{
    for (bool weekend : {false, true})
        for (int hour = 0; hour < 24; ++hour)
            for (int network = D1; network <= CNetz; ++network) {
                // The length is taken from the program's own table, so this test checks the
                // arithmetic on it, not the entry itself; the sweep further down compares the
                // lengths with written-out values.
                const long double L = TarifMobilfunk[hour][MobilfunkSpalte(network)][weekend ? 1 : 0].value();
                // The fewest units that make whole seconds: 5 at 5.4 s, 10 at 5.3 s, 2 at 11.5 s.
                int m = 1;
                // A length such as 5.4 is not exact in binary, so m * L is accepted when it lies
                // within 1e-9 of a whole number. The loop has no other limit and relies on lengths
                // in tenths of a second, where it ends at 10 or earlier: 12.8 s gives 5 units in
                // 64 s.
                while (std::fabs(m * L - std::round(m * L)) > 1e-9L)
                    ++m;
                // Small and large multiples, because an error in the quotient can grow with the
                // count.
                for (long long j : {1LL, 3LL, 17LL, 250LL, 4001LL}) {
                    const long long units = j * m;
                    // Rounded, not cut off: a product a trace below the whole second would
                    // otherwise lose that second and no longer be a whole multiple.
                    const long long s = std::llround(units * L);
                    // 599999 s are 9999 min 59 s, the longest duration in the table above.
                    if (s > 599999)
                        continue;
                    SCOPED_TRACE("hour " + std::to_string(hour) + " network " + std::to_string(network) +
                                 (weekend ? " weekend " : " workday ") + std::to_string(s) + " s");
                    MobileInput in;
                    in.weekend = weekend;
                    in.hour = hour;
                    in.network = network;
                    in.minutes = static_cast<Longint>(s / 60);
                    in.seconds = static_cast<Longint>(s % 60);
                    const CalculatorDisplay d = computeMobile(in, true, defaultColors());
                    // A whole count fills the gauge to 100 instead of showing 0. value_or(-1)
                    // turns a missing gauge into a failed comparison.
                    EXPECT_EQ(d.units.gaugeProgress.value_or(-1), 100);
                    EXPECT_EQ(d.units.unitsText.value_or(""), FormatFloat("#,##0.00", units) + " Einheiten");
                    // A quotient slightly above the whole number would charge one unit too many.
                    // For 53 s at 5.3 s the cost must be 10 units, 1,20 DM, and not 1,32 DM.
                    EXPECT_EQ(d.costText.text, FormatFloat("0.00", units * 0.12L) + " DM");
                }
            }
}

TEST(MobileDisplay, ChargesToThePfennigAtEveryHourNetworkAndDay)
{
    // The unit lengths of the mobile tariffs in hundredths of a second, by
    // network: the weekend column all day, the workday one shorter from 9 to
    // 17 h.
    struct Column {
        int network;
        // offPeak also serves as the weekend length, so two values describe a network completely.
        long long offPeak, peak;
    };
    for (const Column c : {Column{D1, 1300, 540}, Column{D2, 1300, 540}, Column{EPlus, 1280, 530},
                           Column{CNetz, 1150, 540}})
        for (bool weekend : {false, true})
            for (int hour = 0; hour < 24; ++hour) {
                // Hour 17 still belongs to the short unit, up to 17:59. The weekend takes offPeak
                // at every hour: D1 at 10 h has 540 on a workday and 1300 on the weekend.
                const long long centis = !weekend && hour >= 9 && hour <= 17 ? c.peak : c.offPeak;
                forSweptDurations([&](long long s) {
                    // A second is skipped only if all three conditions hold. 64 s is skipped,
                    // while 61 s stays as a minute's edge and 63 s as a multiple of 7.
                    if (s % 7 != 0 && s % 60 > 2 && s % 60 < 58)
                        return; // a seventh of the seconds, and every minute's edges
                    SCOPED_TRACE("network " + std::to_string(c.network) + (weekend ? " weekend " : " workday ") +
                                 std::to_string(hour) + " h at " + std::to_string(s) + " s");
                    MobileInput in;
                    in.weekend = weekend;
                    in.hour = hour;
                    in.network = c.network;
                    in.minutes = static_cast<Longint>(s / 60);
                    in.seconds = static_cast<Longint>(s % 60);
                    const CalculatorDisplay d = computeMobile(in, true, defaultColors());
                    // Compared separately because a wrong length can still give the right charge
                    // for short calls: 1 s is one unit at 5.4 s and at 13 s.
                    EXPECT_EQ(d.unitLengthText, unitLengthTextOf(centis));
                    expectExactCharge(d, {s, centis});
                });
            }
}

TEST(MobileDisplay, EveryDayButAPlainWorkdayOpensOnTheWeekendColumn)
{
    // The argument is the number of the day type; 0 alone selects the workday column.
    EXPECT_FALSE(mobileWeekend(0)); // workday
    EXPECT_TRUE(mobileWeekend(1));  // Saturday or Sunday
    EXPECT_TRUE(mobileWeekend(2));  // holiday
    EXPECT_TRUE(mobileWeekend(3));  // 27-30 December

    // So a one-minute D1 call at 10 h on Christmas Day costs 5 units, not 12.
    MobileInput in;
    // The result of mobileWeekend goes into the computation as it would on opening: 60 s at 13 s
    // are 4.62 units, charged as 5, 0,60 DM. The workday column would give 11.11 units at 5.4 s,
    // charged as 12, 1,44 DM.
    in.weekend = mobileWeekend(2);
    in.hour = 10;
    in.minutes = 1;
    EXPECT_EQ(computeMobile(in, true, defaultColors()).costText.text, "0,60 DM");
}

TEST(MobileDisplay, NetworkOrHourOutsideTheTableIsARangeError)
{
    MobileInput in;
    // -1 and 4 are the numbers next to the valid range 0 to 3 on either side.
    in.network = -1;
    EXPECT_THROW(computeMobile(in, true, defaultColors()), ERangeError);
    in.network = 4;
    EXPECT_THROW(computeMobile(in, true, defaultColors()), ERangeError);
    // Back to a valid network, so that the error can come only from hour 24, the first after the
    // last hour of the table.
    in.network = D1;
    in.hour = 24;
    EXPECT_THROW(computeMobile(in, true, defaultColors()), ERangeError);
}

} // namespace
