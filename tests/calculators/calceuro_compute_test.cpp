// The Europe and world computations as tables: the zones at the edges of
// their tariff bands, the "bis 20 Uhr" rule, the weekend column and the days
// from 24 December to 1 January, exact multiples of unit lengths that are no
// binary fractions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculators/calceuro_compute.h"
#include "calculators/calcwelt_compute.h"
#include "platform/core/errors.h"
#include "computetest.h"

using namespace qb;
using namespace qb::test;

namespace {

// Europe and world rows share this type. The hour and the day choose the tariff band, and the
// first text of shown names that band.
struct Row {
    const char *name;
    int zone;
    ForeignDay day;
    int hour;
    int minutes, seconds;
    bool bis20Uhr; // Europe only
    Shown shown;
};

// googletest finds this overload because it stands in the namespace of Row. Without it a failing
// test would print the row as raw bytes.
void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.name;
}

// The values 0, 1 and 2 go straight into EuroInput::zone, so the order must match the zone numbers
// computeEuro expects.
enum { Euro1, Euro2, EuroCity };

// Each begun unit costs 0,12 DM: 60 s at 8.6 s are 6.98 units, charged as 7, 0,84 DM. The row with
// 563 s at 5.63 s guards the exact multiple: 5.63 has no exact binary form, and a quotient a trace
// above 100 would be rounded up to 101 units, 12,12 DM. With the box set, 10 h keeps the 7.5 s
// unit but changes the tariff text.
const Row euroRows[] = {
    // "bis 20 Uhr": the standard tariff's unit of Euro 1 and Euro City until 20 h on workdays.
    {"euro1_workday_18h_bis20_standard_unit", Euro1, Werktag, 18, 1, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 7,5 Sek.", "60 Sekunden = ", "8,00 Einheiten", 100, Lime, "0,96 DM", Navy},
    {"euro1_workday_18h_without_box_saving", Euro1, Werktag, 18, 1, 0, false, "Spartarif: 18-8 Uhr",
     "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy},
    {"euro1_workday_19h_bis20_standard_unit", Euro1, Werktag, 19, 1, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 7,5 Sek.", "60 Sekunden = ", "8,00 Einheiten", 100, Lime, "0,96 DM", Navy},
    {"euro1_workday_20h_bis20_saving_again", Euro1, Werktag, 20, 1, 0, true, "Spartarif: 18-8 Uhr",
     "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy},
    {"euro1_workday_10h_bis20_same_unit_own_text", Euro1, Werktag, 10, 1, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 7,5 Sek.", "60 Sekunden = ", "8,00 Einheiten", 100, Lime, "0,96 DM", Navy},
    {"euro1_workday_10h_without_box", Euro1, Werktag, 10, 1, 0, false, "Standardtarif: 8-18 Uhr",
     "Einheitenlänge: 7,5 Sek.", "60 Sekunden = ", "8,00 Einheiten", 100, Lime, "0,96 DM", Navy},
    {"euro1_workday_8h_bis20_begins", Euro1, Werktag, 8, 1, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 7,5 Sek.", "60 Sekunden = ", "8,00 Einheiten", 100, Lime, "0,96 DM", Navy},
    {"euro1_workday_7h_bis20_still_saving", Euro1, Werktag, 7, 1, 0, true, "Spartarif: 18-8 Uhr",
     "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy},
    {"euro_city_workday_19h_bis20", EuroCity, Werktag, 19, 1, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 8,6 Sek.", "60 Sekunden = ", "6,98 Einheiten", 98, Lime, "0,84 DM", Navy},
    {"euro_city_workday_19h_without_box", EuroCity, Werktag, 19, 1, 0, false, "Spartarif: 18-8 Uhr",
     "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy},
    // Euro 2 knows no "bis 20 Uhr": the box is ignored whatever its state.
    {"euro2_workday_12h_box_ignored", Euro2, Werktag, 12, 1, 0, true, "Standardtarif: 24 h",
     "Einheitenlänge: 5,63 Sek.", "60 Sekunden = ", "10,66 Einheiten", 66, Aqua, "1,32 DM", Navy},
    {"euro2_workday_19h_box_ignored", Euro2, Werktag, 19, 1, 0, true, "Standardtarif: 24 h",
     "Einheitenlänge: 5,63 Sek.", "60 Sekunden = ", "10,66 Einheiten", 66, Aqua, "1,32 DM", Navy},
    {"euro2_9_23_is_100_whole_units", Euro2, Werktag, 12, 9, 23, false, "Standardtarif: 24 h",
     "Einheitenlänge: 5,63 Sek.", "563 Sekunden = ", "100,00 Einheiten", 100, Lime, "12,00 DM", Red},
    // The weekend column, also for the days from 24 December to 1 January; the box counts only on workdays.
    {"euro1_weekend_12h_box_ignored", Euro1, Wochenende, 12, 1, 0, true, "Spartarif: 24 h",
     "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM", Navy},
    {"euro1_turn_of_year_12h_weekend_column", Euro1, Jahreswechsel, 12, 1, 30, true, "Spartarif: 24 h",
     "Einheitenlänge: 9 Sek.", "90 Sekunden = ", "10,00 Einheiten", 100, Lime, "1,20 DM", Navy},
    {"euro_city_turn_of_year_10h_weekend_column", EuroCity, Jahreswechsel, 10, 1, 0, false,
     "Spartarif: 24 h", "Einheitenlänge: 9 Sek.", "60 Sekunden = ", "6,67 Einheiten", 67, Aqua, "0,84 DM",
     Navy},
    {"euro2_turn_of_year_standard", Euro2, Jahreswechsel, 3, 0, 1, false, "Standardtarif: 24 h",
     "Einheitenlänge: 5,63 Sek.", "1 Sekunden = ", "0,18 Einheiten", 18, Red, "0,12 DM", Navy},
    {"euro1_0_00_charges_nothing", Euro1, Werktag, 18, 0, 0, true, "Standardtarif - 20 Uhr",
     "Einheitenlänge: 7,5 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy},
    {"euro_city_9999_59", EuroCity, Werktag, 12, 9999, 59, false, "Standardtarif: 8-18 Uhr",
     "Einheitenlänge: 8,6 Sek.", "599.999 Sekunden = ", "69.767,33 Einheiten", 33, Fuchsia, "8372,16 DM",
     Red},
};

// Europe and world need separate fixtures: a TEST_P runs for every row set instantiated on its
// fixture, so a shared one would send the Europe rows through computeWorld as well.
class EuroTable : public ::testing::TestWithParam<Row> {};

TEST_P(EuroTable, ShowsEveryValue)
{
    const Row &r = GetParam();
    EuroInput in;
    in.zone = r.zone;
    in.day = r.day;
    in.hour = r.hour;
    in.minutes = r.minutes;
    in.seconds = r.seconds;
    in.bis20Uhr = r.bis20Uhr;
    // Every field of the input is set from the row, so no result depends on the defaults of
    // EuroInput.
    expectShown(computeEuro(in, true, defaultColors()), r.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, EuroTable, ::testing::ValuesIn(euroRows), RowName());

// As with the Europe zones, these values 0 to 3 are the zone numbers passed to computeWorld.
enum { Welt1, Welt2, Welt3, Welt4 };

// The standard band of Welt 1 runs over midnight, so hours 23, 0 and 2 belong to it and 3 to 13 do
// not. On the weekend and at the turn of the year the hour makes no difference; those two days
// differ only in the text, "Spartarif: 24 h" against "Spartarif - 24 h". At 2.6 s, 39 s are
// exactly 15 units (1,80 DM), and one second more begins the 16th (1,92 DM).
const Row worldRows[] = {
    // Welt 1 at the edges of its bands: standard 14-3 h, saving 3-14 h on workdays.
    {"welt1_workday_0h_standard", Welt1, Werktag, 0, 1, 0, false, "Standardtarif: 14-3 Uhr",
     "Einheitenlänge: 5 Sek.", "60 Sekunden = ", "12,00 Einheiten", 100, Lime, "1,44 DM", Navy},
    {"welt1_workday_2h_standard", Welt1, Werktag, 2, 1, 0, false, "Standardtarif: 14-3 Uhr",
     "Einheitenlänge: 5 Sek.", "60 Sekunden = ", "12,00 Einheiten", 100, Lime, "1,44 DM", Navy},
    {"welt1_workday_3h_saving", Welt1, Werktag, 3, 1, 0, false, "Spartarif: 3-14 Uhr",
     "Einheitenlänge: 5,46 Sek.", "60 Sekunden = ", "10,99 Einheiten", 99, Lime, "1,32 DM", Navy},
    {"welt1_workday_13h_saving", Welt1, Werktag, 13, 1, 0, false, "Spartarif: 3-14 Uhr",
     "Einheitenlänge: 5,46 Sek.", "60 Sekunden = ", "10,99 Einheiten", 99, Lime, "1,32 DM", Navy},
    {"welt1_workday_14h_standard", Welt1, Werktag, 14, 1, 0, false, "Standardtarif: 14-3 Uhr",
     "Einheitenlänge: 5 Sek.", "60 Sekunden = ", "12,00 Einheiten", 100, Lime, "1,44 DM", Navy},
    {"welt1_workday_20h_standard", Welt1, Werktag, 20, 1, 0, false, "Standardtarif: 14-3 Uhr",
     "Einheitenlänge: 5 Sek.", "60 Sekunden = ", "12,00 Einheiten", 100, Lime, "1,44 DM", Navy},
    {"welt1_workday_23h_standard", Welt1, Werktag, 23, 0, 7, false, "Standardtarif: 14-3 Uhr",
     "Einheitenlänge: 5 Sek.", "7 Sekunden = ", "1,40 Einheiten", 40, Fuchsia, "0,24 DM", Navy},
    // The weekend radio: the weekend column and text of Welt 1 at every hour.
    {"welt1_weekend_20h_saving", Welt1, Wochenende, 20, 1, 0, false, "Spartarif: 24 h",
     "Einheitenlänge: 5,46 Sek.", "60 Sekunden = ", "10,99 Einheiten", 99, Lime, "1,32 DM", Navy},
    {"welt1_weekend_2h_saving", Welt1, Wochenende, 2, 9, 6, false, "Spartarif: 24 h",
     "Einheitenlänge: 5,46 Sek.", "546 Sekunden = ", "100,00 Einheiten", 100, Lime, "12,00 DM", Red},
    // The turn of the year has texts of its own.
    {"welt1_turn_of_year_20h", Welt1, Jahreswechsel, 20, 1, 0, false, "Spartarif - 24 h",
     "Einheitenlänge: 5,46 Sek.", "60 Sekunden = ", "10,99 Einheiten", 99, Lime, "1,32 DM", Navy},
    {"welt2_turn_of_year_10h", Welt2, Jahreswechsel, 10, 1, 0, false, "Standardtarif - 24 h",
     "Einheitenlänge: 3 Sek.", "60 Sekunden = ", "20,00 Einheiten", 100, Lime, "2,40 DM", Navy},
    {"welt4_turn_of_year_3_51_is_100_whole_units", Welt4, Jahreswechsel, 0, 3, 51, false,
     "Standardtarif - 24 h", "Einheitenlänge: 2,31 Sek.", "231 Sekunden = ", "100,00 Einheiten", 100, Lime,
     "12,00 DM", Red},
    // Welt 2 to 4: the same text on the workday and the weekend radio.
    {"welt2_weekend_10h", Welt2, Wochenende, 10, 1, 0, false, "Standardtarif: 24 h", "Einheitenlänge: 3 Sek.",
     "60 Sekunden = ", "20,00 Einheiten", 100, Lime, "2,40 DM", Navy},
    {"welt3_workday_0_39_is_15_whole_units", Welt3, Werktag, 10, 0, 39, false, "Standardtarif: 24 h",
     "Einheitenlänge: 2,6 Sek.", "39 Sekunden = ", "15,00 Einheiten", 100, Lime, "1,80 DM", Navy},
    {"welt3_workday_0_40_begins_the_16th", Welt3, Werktag, 10, 0, 40, false, "Standardtarif: 24 h",
     "Einheitenlänge: 2,6 Sek.", "40 Sekunden = ", "15,38 Einheiten", 38, Fuchsia, "1,92 DM", Navy},
    {"welt4_workday_0_00_charges_nothing", Welt4, Werktag, 10, 0, 0, false, "Standardtarif: 24 h",
     "Einheitenlänge: 2,31 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy},
};

class WorldTable : public ::testing::TestWithParam<Row> {};

TEST_P(WorldTable, ShowsEveryValue)
{
    // bis20Uhr is not passed on, since it concerns Europe only; the world rows hold false there.
    const Row &r = GetParam();
    WorldInput in;
    in.zone = r.zone;
    in.day = r.day;
    in.hour = r.hour;
    in.minutes = r.minutes;
    in.seconds = r.seconds;
    expectShown(computeWorld(in, true, defaultColors()), r.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorldTable, ::testing::ValuesIn(worldRows), RowName());

// The unit lengths of the Europe and world tables in hundredths of a second,
// as the tariff sheets give them; "bis 20 Uhr" keeps the standard unit of
// Euro 1 and Euro City on workdays until 20 h.
long long euroCentis(int zone, ForeignDay day, int hour, bool bis20Uhr)
{
    // Euro 2 has one length on all days and at all hours, so it is settled before the band is
    // worked out.
    if (zone == Euro2)
        return 563;
    // Hours are whole, so hour <= 17 means until 17:59 and hour <= 19 until 19:59. At 18 h on a
    // workday the box makes the difference between 750 and 900; at 7 h or 20 h it changes nothing.
    // The weekend and the turn of the year never reach the standard unit.
    const bool standard = day == Werktag && hour >= 8 && (hour <= 17 || (bis20Uhr && hour <= 19));
    if (!standard)
        return 900;
    // Only Euro 1 and Euro City get this far, and they differ in the standard band alone: 7.5 s
    // against 8.6 s.
    return zone == Euro1 ? 750 : 860;
}

long long worldCentis(int zone, ForeignDay day, int hour)
{
    switch (zone) {
    // The condition binds before the ?:, so 500 applies only to a workday outside 3 to 13 h. The
    // two hour tests are joined by "or" because the band crosses midnight.
    case Welt1: return day == Werktag && (hour < 3 || hour > 13) ? 500 : 546;
    case Welt2: return 300;
    case Welt3: return 260;
    default: return 231;
    }
}

// A seventh of the swept seconds, every minute's edges, and every second
// within one second of a unit's end (the whole multiples among them).
bool sampled(long long s, long long centis)
{
    // The time since the last unit's end, in hundredths of a second. At 750 the third unit ends at
    // 22.5 s: 22 s leave 700 and 23 s leave 50, so both sides of that end are tested although
    // neither second is picked by the other conditions.
    const long long rest = 100 * s % centis;
    // Both limits are strict, so a second exactly 100 hundredths away from an end is not taken for
    // that reason. With short units few seconds drop out: at 231 only remainders from 100 to 131
    // do.
    return s % 7 == 0 || s % 60 <= 2 || s % 60 >= 58 || rest < 100 || rest > centis - 100;
}

TEST(EuroDisplay, ChargesToThePfennigAtTheEdgesOfEveryBand)
{
    // The hours lie on both sides of each change at 8, 18 and 20 h, with 0 and 23 for the ends of
    // the day. This makes 144 combinations of zone, day, box and hour, each with its own sweep,
    // which is why the durations are thinned out by sampled().
    for (int zone : {Euro1, Euro2, EuroCity})
        for (ForeignDay day : {Werktag, Wochenende, Jahreswechsel})
            for (bool bis20Uhr : {false, true})
                for (int hour : {0, 7, 8, 17, 18, 19, 20, 23}) {
                    const long long centis = euroCentis(zone, day, hour, bis20Uhr);
                    forSweptDurations([&](long long s) {
                        // This return leaves only the lambda: it skips one duration and the sweep
                        // goes on. It stands before the trace so that skipped seconds build no
                        // strings.
                        if (!sampled(s, centis))
                            return;
                        SCOPED_TRACE("zone " + std::to_string(zone) + " day " +
                                     std::to_string(static_cast<int>(day)) + (bis20Uhr ? " bis 20 Uhr " : " ") +
                                     std::to_string(hour) + " h at " + std::to_string(s) + " s");
                        EuroInput in;
                        in.zone = zone;
                        in.day = day;
                        in.hour = hour;
                        in.bis20Uhr = bis20Uhr;
                        in.minutes = static_cast<Longint>(s / 60);
                        in.seconds = static_cast<Longint>(s % 60);
                        const CalculatorDisplay d = computeEuro(in, true, defaultColors());
                        // The expected length comes from euroCentis, not from the program's table.
                        // The text is checked as well as the charge because two lengths can give
                        // the same number of begun units: 1 s costs one unit at 7.5 s and at 9 s.
                        EXPECT_EQ(d.unitLengthText, unitLengthTextOf(centis));
                        // The duration and the length are handed over as whole numbers, so the
                        // test brings in no inexact fraction such as 5.63 of its own.
                        expectExactCharge(d, {s, centis});
                    });
                }
}

TEST(WorldDisplay, ChargesToThePfennigAtTheEdgesOfEveryBand)
{
    // Hours 2 and 3 and hours 13 and 14 enclose the two changes of Welt 1, and 23 and 0 check that
    // its standard band continues past midnight. Welt 2 to 4 must keep one length through all of
    // them.
    for (int zone : {Welt1, Welt2, Welt3, Welt4})
        for (ForeignDay day : {Werktag, Wochenende, Jahreswechsel})
            for (int hour : {0, 2, 3, 13, 14, 23}) {
                const long long centis = worldCentis(zone, day, hour);
                forSweptDurations([&](long long s) {
                    // As in the Europe sweep, only this duration is skipped.
                    if (!sampled(s, centis))
                        return;
                    SCOPED_TRACE("zone " + std::to_string(zone) + " day " + std::to_string(static_cast<int>(day)) +
                                 " " + std::to_string(hour) + " h at " + std::to_string(s) + " s");
                    WorldInput in;
                    in.zone = zone;
                    in.day = day;
                    in.hour = hour;
                    in.minutes = static_cast<Longint>(s / 60);
                    in.seconds = static_cast<Longint>(s % 60);
                    const CalculatorDisplay d = computeWorld(in, true, defaultColors());
                    EXPECT_EQ(d.unitLengthText, unitLengthTextOf(centis));
                    expectExactCharge(d, {s, centis});
                });
            }
}

TEST(ForeignCalculators, ZonesAndHoursOutsideTheTablesAreRangeErrors)
{
    // 3 is the first number after Euro City.
    EuroInput e;
    e.zone = 3;
    EXPECT_THROW(computeEuro(e, true, defaultColors()), ERangeError);
    // The zone is made valid again, so only the hour can cause the next error. The box is set to
    // show that the "bis 20 Uhr" rule does not let hour 24 past the range check.
    e.zone = 0;
    e.hour = 24;
    e.bis20Uhr = true;
    EXPECT_THROW(computeEuro(e, true, defaultColors()), ERangeError);
    WorldInput w;
    w.zone = 4;
    // The turn of the year has its own texts, so an invalid zone must be caught for this day too.
    w.day = Jahreswechsel;
    EXPECT_THROW(computeWorld(w, true, defaultColors()), ERangeError);
}

} // namespace
