// The City comparison as a table: the modes of the two tariff boxes on each
// day radio, the hours where the special tariffs end, the savings in DM and
// per cent, the online surcharge, and when the budget warning is due.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculators/calcplus_compute.h"
#include "platform/core/errors.h"
#include "computetest.h"

using namespace qb;
using namespace qb::test;

namespace {

// The values go straight into CityInput::day, so their order is fixed. Weihnachten, the 27 to 30
// December radio, takes the workday hours; 4 is the first value past the end, which the last test
// expects to be refused.
enum Day { Werktag = 0, Wochenende = 1, Feiertag = 2, Weihnachten = 3 };
// Which tariff boxes are ticked. Plus and Weekend mean that box alone. No box at all has no value
// here, because then nothing is compared; that case has a test of its own.
enum Tariffs { Plus, Weekend, Both };

// The expected texts of one tariff column, compared whole. A duration that ends exactly on a unit
// fills the gauge to 100 and not to 0, which leaves 0 free to mean hidden.
struct Column {
    const char *caption;
    const char *cost;
    const char *units;
    const char *price;
    const char *unitLength;
    const char *tariff;
    int progress; // 0: gauge hidden
};

// One input with both expected columns. A percent of 0 and one of -1 differ: 0 is a visible bar
// for two equal costs, -1 a hidden bar that carries no value, as at duration 0.
struct Row {
    const char *name;
    Day day;
    int hour;
    int minutes, seconds;
    Tariffs tariffs;
    bool online;
    Column normal, special;
    const char *savings;
    ColorRef savingsColor;
    int percent; // -1: the bar hidden
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing test would print the bytes of the struct instead of the row's name.
void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.name;
}

// Uses EXPECT throughout, so one wrong label does not hide the others. It does not know which
// column it is given; the caller says so with SCOPED_TRACE.
void expectColumn(const CityColumn &c, const Column &e)
{
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.costText, e.cost);
    EXPECT_EQ(c.unitsText, e.units);
    EXPECT_EQ(c.unitPriceText, e.price);
    EXPECT_EQ(c.unitLengthText, e.unitLength);
    EXPECT_EQ(c.tariffText, e.tariff);
    EXPECT_EQ(c.gaugeVisible, e.progress != 0);
    // The progress counts only while the gauge is visible. A visible gauge without a value becomes
    // -1 and fails, since no row expects -1 here.
    if (e.progress != 0) {
        EXPECT_EQ(c.gaugeProgress.value_or(-1), e.progress);
    }
}

// Two tariffs share L90: the normal morning tariff at 12 Pf and CityPlus at 6 Pf. L240 likewise
// serves both the night tariff and CityWeekend, each at 12 Pf.
const char *const L90 = "Einheitenlänge: 90 Sek.";
const char *const L150 = "Einheitenlänge: 150 Sek.";
const char *const L240 = "Einheitenlänge: 240 Sek.";
const char *const Vormittag = "Vormittagstarif: 9-18 Uhr";
// On the weekend and holiday radios the free time is one band from 5 to 21 h. The workday radios
// split it around the morning tariff, hence the separate evening text below and the 5-9 text in
// the row for 5 h.
const char *const Freizeit = "Freizeittarif: 5-21 Uhr";
const char *const FreizeitAbend = "Freizeittarif: 18- 21 Uhr";
const char *const Mondschein = "Mondscheintarif: 21-5 Uhr";

// Begun units are charged, elapsed units are shown. At 1:40 on a workday at 10 h, 100 s / 90 s
// gives 1,11 units, so two are begun: 24 Pf normally, 12 Pf with CityPlus, half saved, and the
// gauge stands at 11 for the second unit. At 60:00 on the weekend 24 units against 15 cost 288 and
// 180 Pf; 108 / 288 is 37.5 per cent, cut to 37.
const Row rows[] = {
    {"workday_10h_1_40_cityplus_saves_half", Werktag, 10, 1, 40, Plus, false,
     {"Normaltarif", "0,24 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11},
     {"CityPlus", "0,12 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,12 DM", Navy, 50},
    {"workday_19h_1_40_cityplus_saves_nothing", Werktag, 19, 1, 40, Plus, false,
     {"Normaltarif", "0,12 DM", "0,67 Einheiten", "zu 12 Pf", L150, FreizeitAbend, 67},
     {"CityPlus", "0,12 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,00 DM", Gray, 0},
    {"workday_19h_3_01_cityplus_saves_exactly_a_quarter", Werktag, 19, 3, 1, Plus, false,
     {"Normaltarif", "0,24 DM", "1,21 Einheiten", "zu 12 Pf", L150, FreizeitAbend, 21},
     {"CityPlus", "0,18 DM", "2,01 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 1}, "0,06 DM", Navy, 25},
    {"weekend_10h_60_00_cityweekend_saves_37_percent", Wochenende, 10, 60, 0, Weekend, false,
     {"Normaltarif", "2,88 DM", "24,00 Einheiten", "zu 12 Pf", L150, Freizeit, 100},
     {"CityWeekend", "1,80 DM", "15,00 Einheiten", "zu 12 Pf", L240, "CityWeekend 5-21 Uhr", 100}, "1,08 DM",
     Navy, 37},
    {"workday_cityweekend_only_repeats_the_normal_tariff", Werktag, 10, 1, 40, Weekend, false,
     {"Normaltarif", "0,24 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11},
     {"Normaltarif", "0,24 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11}, "0,00 DM", Gray, 0},
    {"weekend_cityplus_only_holds_whatever_the_day", Wochenende, 10, 1, 40, Plus, false,
     {"Normaltarif", "0,12 DM", "0,67 Einheiten", "zu 12 Pf", L150, Freizeit, 67},
     {"CityPlus", "0,12 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,00 DM", Gray, 0},
    // Both boxes: CityPlus on the workday radios, CityWeekend on the others.
    {"both_workday_compares_cityplus", Werktag, 10, 1, 40, Both, false,
     {"Normaltarif", "0,24 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11},
     {"CityPlus", "0,12 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,12 DM", Navy, 50},
    {"both_27_30_december_compares_cityplus", Weihnachten, 10, 1, 40, Both, false,
     {"Normaltarif", "0,24 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11},
     {"CityPlus", "0,12 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,12 DM", Navy, 50},
    {"both_holiday_compares_cityweekend", Feiertag, 10, 60, 0, Both, false,
     {"Normaltarif", "2,88 DM", "24,00 Einheiten", "zu 12 Pf", L150, Freizeit, 100},
     {"CityWeekend", "1,80 DM", "15,00 Einheiten", "zu 12 Pf", L240, "CityWeekend 5-21 Uhr", 100}, "1,08 DM",
     Navy, 37},
    {"both_weekend_20h_compares_cityweekend", Wochenende, 20, 4, 0, Both, false,
     {"Normaltarif", "0,24 DM", "1,60 Einheiten", "zu 12 Pf", L150, Freizeit, 60},
     {"CityWeekend", "0,12 DM", "1,00 Einheiten", "zu 12 Pf", L240, "CityWeekend 5-21 Uhr", 100}, "0,12 DM",
     Navy, 50},
    // Outside 5-21 h the special column repeats the normal tariff at 12 Pf.
    {"cityplus_21h_repeats_the_normal_tariff", Werktag, 21, 4, 0, Plus, false,
     {"Normaltarif", "0,12 DM", "1,00 Einheiten", "zu 12 Pf", L240, Mondschein, 100},
     {"Normaltarif", "0,12 DM", "1,00 Einheiten", "zu 12 Pf", L240, Mondschein, 100}, "0,00 DM", Gray, 0},
    {"cityplus_4h_repeats_the_normal_tariff", Werktag, 4, 2, 0, Plus, false,
     {"Normaltarif", "0,12 DM", "0,50 Einheiten", "zu 12 Pf", L240, "Nachttarif: 21-5 Uhr", 50},
     {"Normaltarif", "0,12 DM", "0,50 Einheiten", "zu 12 Pf", L240, "Nachttarif: 21-5 Uhr", 50}, "0,00 DM",
     Gray, 0},
    {"cityplus_5h_begins", Werktag, 5, 3, 0, Plus, false,
     {"Normaltarif", "0,24 DM", "1,20 Einheiten", "zu 12 Pf", L150, "Freizeittarif: 5-9 Uhr", 20},
     {"CityPlus", "0,12 DM", "2,00 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 100}, "0,12 DM", Navy, 50},
    {"cityweekend_holiday_4h_repeats_the_normal_tariff", Feiertag, 4, 4, 0, Weekend, false,
     {"Normaltarif", "0,12 DM", "1,00 Einheiten", "zu 12 Pf", L240, Mondschein, 100},
     {"Normaltarif", "0,12 DM", "1,00 Einheiten", "zu 12 Pf", L240, Mondschein, 100}, "0,00 DM", Gray, 0},
    // The online surcharge raises both costs alike; the savings leave it out.
    {"online_raises_both_costs_alike", Werktag, 10, 1, 40, Plus, true,
     {"Normaltarif", "0,44 DM", "1,11 Einheiten", "zu 12 Pf", L90, Vormittag, 11},
     {"CityPlus", "0,32 DM", "1,11 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 11}, "0,12 DM", Navy, 50},
    {"duration_0_shows_no_data", Werktag, 10, 0, 0, Plus, false,
     {"Normaltarif", "0,00 DM", "Keine Einheiten", "zu 12 Pf", L90, Vormittag, 0},
     {"CityPlus", "0,00 DM", "Keine Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 0}, "Keine Daten", Gray,
     -1},
    {"duration_0_online_adds_nothing", Werktag, 10, 0, 0, Plus, true,
     {"Normaltarif", "0,00 DM", "Keine Einheiten", "zu 12 Pf", L90, Vormittag, 0},
     {"CityPlus", "0,00 DM", "Keine Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 0}, "Keine Daten", Gray,
     -1},
    {"cityplus_600_00_is_the_whole_budget", Werktag, 10, 600, 0, Plus, false,
     {"Normaltarif", "48,00 DM", "400,00 Einheiten", "zu 12 Pf", L90, Vormittag, 100},
     {"CityPlus", "24,00 DM", "400,00 Einheiten", "zu 6 Pf", L90, "CityPlus 5-21 Uhr", 100}, "24,00 DM", Navy,
     50},
};

// Adds no state to the fixture: each row is a test of its own and builds its own input.
class CityTable : public ::testing::TestWithParam<Row> {};

// Runs computeCity once per row and checks everything it returns: both columns, the savings with
// their colour and bar, and the budget flag.
TEST_P(CityTable, ShowsBothColumnsAndTheSavings)
{
    const Row &r = GetParam();
    CityInput in;
    in.day = r.day;
    in.hour = r.hour;
    in.minutes = r.minutes;
    in.seconds = r.seconds;
    // Plus and Both tick CityPlus, Weekend and Both tick CityWeekend. With these two negations at
    // least one box is ticked for any value of Tariffs.
    in.cityPlus = r.tariffs != Weekend;
    in.cityWeekend = r.tariffs != Plus;
    in.online = r.online;
    const CityDisplay d = computeCity(in, defaultColors());

    // True as soon as a box is ticked, even where the special column merely repeats the normal
    // tariff, such as CityWeekend on a workday.
    EXPECT_TRUE(d.compared);
    {
        SCOPED_TRACE("normal column");
        expectColumn(d.normal, r.normal);
    }
    {
        SCOPED_TRACE("special column");
        expectColumn(d.special, r.special);
    }
    EXPECT_EQ(d.savingsText, r.savings);
    EXPECT_EQ(d.savingsColor, r.savingsColor);
    EXPECT_EQ(d.savingsGaugeVisible, r.percent >= 0);
    if (r.percent >= 0) {
        EXPECT_EQ(d.savingsPercent.value_or(-1), r.percent);
    } else {
        // A hidden bar must have no percentage at all; a 0 would read as a comparison that saved
        // nothing.
        EXPECT_FALSE(d.savingsPercent.has_value());
    }
    // The input leaves budgetArmed at its default. The 600:00 row reaches 400 CityPlus units, so
    // it would warn here if that default were on.
    EXPECT_FALSE(d.budgetWarning) << "not armed";
}

// gtest accepts only letters, digits and underscores in these names and wants them unique within
// the suite; the row names keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, CityTable, ::testing::ValuesIn(rows), RowName());

// The savings text is the same as for duration 0, although the call lasts five minutes. Only the
// compared flag tells the two cases apart: it stays true at duration 0.
TEST(CityComparison, NeitherTariffBoxComparesNothing)
{
    CityInput in;
    in.hour = 10;
    in.minutes = 5;
    in.cityPlus = false;
    in.cityWeekend = false;
    in.budgetArmed = true;
    const CityDisplay d = computeCity(in, defaultColors());
    EXPECT_FALSE(d.compared);
    EXPECT_EQ(d.savingsText, "Keine Daten");
    EXPECT_EQ(d.savingsColor, Gray);
    EXPECT_FALSE(d.savingsGaugeVisible);
    EXPECT_FALSE(d.budgetWarning);
    // The cost labels keep what they show.
    EXPECT_EQ(d.normal.costText, "");
    EXPECT_EQ(d.special.costText, "");
}

// 600:00 is 36000 s, exactly 400 units of 90 s. At 599:59 the 400th unit is begun and already
// charged but not yet full, and no warning is due: the limit goes by elapsed units, not by begun
// ones.
TEST(CityComparison, TheBudgetWarningIsDueFromThe400thUnitOfCityPlus)
{
    // Hides the Row and rows of the namespace within this test. The rows at 9999:59 that expect no
    // warning have far more than 400 units, but of the normal tariff or CityWeekend, which do not
    // count towards the budget.
    struct Row {
        const char *name;
        int day, hour, minutes, seconds;
        bool plus, weekend, armed;
        bool warns;
    } rows[] = {
        {"cityplus_600_00_reaches_400_units", Werktag, 10, 600, 0, true, false, true, true},
        {"cityplus_599_59_stays_below", Werktag, 10, 599, 59, true, false, true, false},
        {"cityplus_beyond_400_units", Werktag, 10, 9999, 59, true, false, true, true},
        {"shown_once_already", Werktag, 10, 600, 0, true, false, false, false},
        {"cityplus_21h_repeats_the_normal_tariff", Werktag, 21, 9999, 59, true, false, true, false},
        {"cityweekend_on_the_weekend", Wochenende, 10, 9999, 59, false, true, true, false},
        {"both_boxes_on_a_holiday_compare_cityweekend", Feiertag, 10, 9999, 59, true, true, true, false},
        {"both_boxes_on_a_workday_compare_cityplus", Werktag, 10, 600, 0, true, true, true, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        CityInput in;
        in.day = r.day;
        in.hour = r.hour;
        in.minutes = r.minutes;
        in.seconds = r.seconds;
        in.cityPlus = r.plus;
        in.cityWeekend = r.weekend;
        // The armed flag is an input: the row shown_once_already differs from the first one in
        // this flag alone.
        in.budgetArmed = r.armed;
        EXPECT_EQ(computeCity(in, defaultColors()).budgetWarning, r.warns);
    }
}

// The City unit in whole seconds as the tariff sheet gives it: 240 s at
// night, 150 s in the free time, 90 s on workdays from 9 to 18 h.
long long cityUnitSeconds(int day, int hour)
{
    // Hours are whole, so 20 stands for 20:00 to 20:59. The captions' "5-21 Uhr" therefore means 5
    // to 20, and 21 is already night.
    if (hour < 5 || hour > 20)
        return 240;
    // Must agree with workdayRadio in the sweep below, which picks the special tariff by the same
    // split of the days.
    const bool workday = day == Werktag || day == Weihnachten;
    return workday && hour >= 9 && hour <= 17 ? 90 : 150;
}

// Pfennig of s seconds at units of `length` seconds and `price` Pf each begun.
long long startedUnitsPfennig(long long s, long long length, long long price)
{
    // Rounds up in whole numbers: 181 s at 90 s gives (181 + 89) / 90 = 3 units, 18 Pf at 6 Pf
    // each, while 180 s gives 2. Dividing before multiplying is what charges a begun unit in full.
    // Needs s of at least 0 and a length above 0.
    return (s + length - 1) / length * price;
}

// Sets computeCity against a second calculation in whole Pfennig, over 3 box settings, 4 days and
// 8 hours. The hours lie in pairs on both sides of each change of tariff: 4/5, 8/9, 17/18 and
// 20/21.
TEST(CityComparison, ChargesAndSavesToThePfennigInEveryMode)
{
    for (Tariffs tariffs : {Plus, Weekend, Both})
        for (Day day : {Werktag, Wochenende, Feiertag, Weihnachten})
            for (int hour : {4, 5, 8, 9, 17, 18, 20, 21}) {
                const bool workdayRadio = day == Werktag || day == Weihnachten;
                // CityPlus alone holds on any day. With both boxes the day radio decides, so a
                // weekend radio leaves plus false and leads to CityWeekend.
                const bool plus = tariffs == Plus || (tariffs == Both && workdayRadio);
                const bool dayHours = hour >= 5 && hour <= 20;
                const long long normalLength = cityUnitSeconds(day, hour);
                // CityPlus: 90 s at 6 Pf; CityWeekend on the weekend radios: 240 s at 12 Pf.
                long long specialLength = normalLength, specialPrice = 12;
                // Cases that match neither branch keep the normal length at 12 Pf, so the special
                // column repeats the normal one and the savings are 0. That covers the night hours
                // and CityWeekend alone on a workday.
                if (plus && dayHours) {
                    specialLength = 90;
                    specialPrice = 6;
                } else if (!plus && !workdayRadio && dayHours) {
                    specialLength = 240;
                }
                forSweptDurations([&](long long s) {
                    // An eleventh of the seconds, and the edges of the units and online steps.
                    const auto atEdge = [s](long long length) { return s % length <= 1 || s % length == length - 1; };
                    // Keeps the last second of a unit, its full length and the second after, for
                    // example 179, 180 and 181 at 90 s, where the charge jumps. 11 shares no
                    // factor with these lengths, so the other samples fall on every position
                    // within a unit. The return skips this duration only.
                    if (s % 11 != 0 && !atEdge(60) && !atEdge(90) && !atEdge(150) && !atEdge(240))
                        return;
                    // The enums appear as numbers: "tariffs 2 day 3" is Both on Weihnachten.
                    SCOPED_TRACE("tariffs " + std::to_string(tariffs) + " day " + std::to_string(day) + " " +
                                 std::to_string(hour) + " h at " + std::to_string(s) + " s");
                    CityInput in;
                    in.day = day;
                    in.hour = hour;
                    in.minutes = static_cast<Longint>(s / 60);
                    in.seconds = static_cast<Longint>(s % 60);
                    in.cityPlus = tariffs != Weekend;
                    in.cityWeekend = tariffs != Plus;
                    // Every other second with the online box: 10 Pf for every 60 s begun.
                    in.online = s % 2 == 1;
                    const CityDisplay d = computeCity(in, defaultColors());
                    // At least 12 for any duration from 1 s on. The percentage below divides by
                    // it, so this body cannot take a duration of 0.
                    const long long cN = startedUnitsPfennig(s, normalLength, 12);
                    const long long cS = startedUnitsPfennig(s, specialLength, specialPrice);
                    // Added to both costs but left out of the savings and the percentage, which
                    // use cN and cS alone. 181 s begin four minutes, so 40 Pf.
                    const long long online = in.online ? startedUnitsPfennig(s, 60, 10) : 0;
                    EXPECT_EQ(d.normal.costText, dmText(cN + online));
                    EXPECT_EQ(d.special.costText, dmText(cS + online));
                    EXPECT_EQ(d.savingsText, dmText(cN - cS));
                    // In these modes the special cost is never above the normal one, so equality
                    // is enough to pick the colour. At 100 s in a 150 s band both come to 12 Pf,
                    // which is grey.
                    EXPECT_EQ(d.savingsColor, cN == cS ? Gray : Navy);
                    // The share saved, cut to whole per cent.
                    EXPECT_EQ(d.savingsPercent.value_or(-1), (cN - cS) * 100 / cN);
                });
            }
}

TEST(CityComparison, HoursAndDaysOutsideTheTablesAreRangeErrors)
{
    CityInput in;
    in.hour = 24;
    EXPECT_THROW(computeCity(in, defaultColors()), ERangeError);
    // Back to a valid hour first, so that the second throw can come only from the day.
    in.hour = 10;
    in.day = 4;
    EXPECT_THROW(computeCity(in, defaultColors()), ERangeError);
}

} // namespace
