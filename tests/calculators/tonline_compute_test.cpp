// The T-Online computation as a table: the City units of the access number
// plus every started minute at the surcharge in force, by hour and day, with
// Btx plus or Internet on top.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "calculators/tonline_compute.h"
#include "platform/core/errors.h"
#include "computetest.h"

using namespace qb;
using namespace qb::test;

namespace {

enum Extra { None, Btx, Internet, BtxAndInternet };

struct Row {
    const char *name;
    bool weekend;
    int hour;
    int minutes, seconds;
    Extra extra;
    const char *surcharge; // LZuschlag
    Shown shown;
};

void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.name;
}

// The surcharges as QUORBAN starts without settings: 6 Pf by day, 2 Pf at
// other times, Btx plus 7 Pf and Internet 5 Pf on top.
TOnlineInput standard()
{
    TOnlineInput in;
    in.zuschlagTag = 6;
    in.zuschlagRest = 2;
    in.btxPlusZuschlag = 7;
    in.internetZuschlag = 5;
    return in;
}

const char *const Day = "+ 6,00 Pf/ Min. Zuschlag";
const char *const Other = "+ 2,00 Pf/ Min. Zuschlag";

const Row rows[] = {
    {"workday_10h_1_30_one_unit_and_two_minutes", false, 10, 1, 30, None, Day, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "90 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"workday_10h_1_00_is_one_started_minute", false, 10, 1, 0, None, Day, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "60 Sekunden = ", "0,67 Einheiten", 67, Aqua, "0,18 DM", Navy},
    {"workday_10h_1_01_are_two_started_minutes", false, 10, 1, 1, None, Day, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "61 Sekunden = ", "0,68 Einheiten", 68, Aqua, "0,24 DM", Navy},
    // The day surcharge holds on workdays from 8 to 18 h.
    {"workday_7h_other_times", false, 7, 1, 0, None, Other, "Freizeittarif: 5-9 Uhr",
     "Einheitenlänge: 150 Sek.", "60 Sekunden = ", "0,40 Einheiten", 40, Fuchsia, "0,14 DM", Navy},
    {"workday_8h_day_surcharge", false, 8, 1, 0, None, Day, "Freizeittarif: 5-9 Uhr",
     "Einheitenlänge: 150 Sek.", "60 Sekunden = ", "0,40 Einheiten", 40, Fuchsia, "0,18 DM", Navy},
    {"workday_17h_day_surcharge", false, 17, 1, 0, None, Day, "Nachmittagstarif: 12-18 Uhr",
     "Einheitenlänge: 90 Sek.", "60 Sekunden = ", "0,67 Einheiten", 67, Aqua, "0,18 DM", Navy},
    {"workday_18h_other_times", false, 18, 1, 0, None, Other, "Freizeittarif: 18- 21 Uhr",
     "Einheitenlänge: 150 Sek.", "60 Sekunden = ", "0,40 Einheiten", 40, Fuchsia, "0,14 DM", Navy},
    {"workday_23h_other_times", false, 23, 4, 0, None, Other, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 240 Sek.", "240 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,20 DM", Navy},
    // "Sa., S&o., Feiertag": the weekend column and the other times' surcharge all day.
    {"weekend_10h_other_times", true, 10, 1, 0, None, Other, "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 150 Sek.", "60 Sekunden = ", "0,40 Einheiten", 40, Fuchsia, "0,14 DM", Navy},
    {"weekend_23h_other_times", true, 23, 1, 0, None, Other, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 240 Sek.", "60 Sekunden = ", "0,25 Einheiten", 25, Fuchsia, "0,14 DM", Navy},
    // Btx plus or Internet on top; Btx plus when both are checked.
    {"workday_10h_btx_plus", false, 10, 1, 0, Btx, "+ 13,00 Pf/ Min. Zuschlag", "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "60 Sekunden = ", "0,67 Einheiten", 67, Aqua, "0,25 DM", Navy},
    {"workday_10h_internet", false, 10, 1, 0, Internet, "+ 11,00 Pf/ Min. Zuschlag",
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "60 Sekunden = ", "0,67 Einheiten", 67, Aqua,
     "0,23 DM", Navy},
    {"workday_10h_both_boxes_btx_plus_only", false, 10, 1, 0, BtxAndInternet, "+ 13,00 Pf/ Min. Zuschlag",
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "60 Sekunden = ", "0,67 Einheiten", 67, Aqua,
     "0,25 DM", Navy},
    {"weekend_10h_btx_plus", true, 10, 2, 30, Btx, "+ 9,00 Pf/ Min. Zuschlag", "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 150 Sek.", "150 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,39 DM", Navy},
    {"weekend_20h_internet", true, 20, 1, 0, Internet, "+ 7,00 Pf/ Min. Zuschlag", "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 150 Sek.", "60 Sekunden = ", "0,40 Einheiten", 40, Fuchsia, "0,19 DM", Navy},
    {"workday_0_00_charges_nothing", false, 10, 0, 0, Btx, "+ 13,00 Pf/ Min. Zuschlag",
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy},
    {"weekend_9999_59_warns", true, 10, 9999, 59, None, Other, "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 150 Sek.", "599.999 Sekunden = ", "3.999,99 Einheiten", 99, Lime, "680,00 DM", Red},
};

class TOnlineTable : public ::testing::TestWithParam<Row> {};

TEST_P(TOnlineTable, ShowsEveryValue)
{
    const Row &r = GetParam();
    TOnlineInput in = standard();
    in.weekend = r.weekend;
    in.hour = r.hour;
    in.minutes = r.minutes;
    in.seconds = r.seconds;
    in.btxPlus = r.extra == Btx || r.extra == BtxAndInternet;
    in.internet = r.extra == Internet || r.extra == BtxAndInternet;
    const TOnlineDisplay t = computeTOnline(in, true, defaultColors());

    EXPECT_EQ(t.surchargeText, r.surcharge);
    expectShown(t.display, r.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, TOnlineTable, ::testing::ValuesIn(rows), RowName());

TEST(TOnlineSurcharge, HandEditedSurchargesBeyond16BitsAddUp)
{
    TOnlineInput in = standard();
    in.weekend = true;
    in.hour = 10;
    in.minutes = 1;
    in.zuschlagRest = 65535;
    in.btxPlusZuschlag = 65535;
    in.btxPlus = true;
    const TOnlineDisplay t = computeTOnline(in, true, defaultColors());
    EXPECT_EQ(t.surcharge, 131070);
    EXPECT_EQ(t.surchargeText, "+ 131070,00 Pf/ Min. Zuschlag");
    EXPECT_EQ(t.display.costText.text, "1310,82 DM"); // one unit and one minute
}

TEST(TOnlineSurcharge, ChargesToThePfennigAtEveryHourAndDay)
{
    for (bool weekend : {false, true})
        for (Extra extra : {None, Btx, Internet})
            for (int hour = 0; hour < 24; ++hour) {
                // The City unit of the access number in whole seconds, and the
                // surcharge: 6 Pf on workdays from 8 to 18 h, else 2 Pf.
                const long long length = hour < 5 || hour > 20             ? 240
                                         : !weekend && hour >= 9 && hour <= 17 ? 90
                                                                               : 150;
                const long long perMinute = (!weekend && hour >= 8 && hour <= 17 ? 6 : 2) +
                                            (extra == Btx ? 7 : extra == Internet ? 5 : 0);
                forSweptDurations([&](long long s) {
                    if (s % 13 != 0 && s % 60 > 1 && s % 60 < 59 && s % length > 1 && s % length < length - 1)
                        return; // a thirteenth of the seconds, and the edges of minutes and units
                    SCOPED_TRACE((weekend ? "weekend " : "workday ") + std::to_string(hour) + " h extra " +
                                 std::to_string(extra) + " at " + std::to_string(s) + " s");
                    TOnlineInput in = standard();
                    in.weekend = weekend;
                    in.hour = hour;
                    in.minutes = static_cast<Longint>(s / 60);
                    in.seconds = static_cast<Longint>(s % 60);
                    in.btxPlus = extra == Btx;
                    in.internet = extra == Internet;
                    const TOnlineDisplay t = computeTOnline(in, true, defaultColors());
                    const ExactCharge units{s, 100 * length};
                    const long long minutesBegun = (s + 59) / 60;
                    const long long pfennig = units.pfennig() + minutesBegun * perMinute;
                    EXPECT_EQ(t.display.costText.text, dmText(pfennig));
                    EXPECT_EQ(t.display.costText.color, pfennig >= 500 ? Red : Navy);
                    // A last unit used by exactly half a per cent more than a
                    // whole one is a tie only in whole numbers: the quotient
                    // of thousands of units carries no exact half, so either
                    // neighbour may show.
                    const bool tie = 2 * (100 * units.rest() % units.centis) == units.centis;
                    const int gauge = t.display.units.gaugeProgress.value_or(-1);
                    if (tie) {
                        EXPECT_LE(std::abs(gauge - units.gauge()), 1);
                    } else {
                        EXPECT_EQ(gauge, units.gauge());
                    }
                });
            }
}

TEST(TOnlineSurcharge, AnHourOutsideTheDayIsARangeError)
{
    TOnlineInput in = standard();
    in.hour = 24;
    EXPECT_THROW(computeTOnline(in, true, defaultColors()), ERangeError);
}

} // namespace
