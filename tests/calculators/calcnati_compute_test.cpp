// The national computation as a table: for each zone and day column at the
// edges of the tariff bands, durations from 0:00 to 9999:59, whole multiples
// of the unit length, with and without the online-service surcharge, every
// text, colour and gauge value the window shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculators/calcnati_compute.h"
#include "platform/core/errors.h"

using namespace qb;

namespace {

// The calculator colours as a settings file without [Farben] gives them.
constexpr ColorRef Red = 0x0000FF, Fuchsia = 0xFF00FF, Yellow = 0x00FFFF, Aqua = 0xFFFF00,
                   Lime = 0x00FF00, Navy = 0x800000;

// The rows below fit the bands in this order, from the least use of the last unit to the most: 8 %
// is Red, 33 % Fuchsia, 50 % Yellow, 79 % Aqua and 92 % Lime. Reordering them changes the expected
// gauge colours.
CalculatorColors defaults()
{
    CalculatorColors c;
    c.bands = {Red, Fuchsia, Yellow, Aqua, Lime};
    c.warnColor = Red;
    // In DM and inclusive. With units of 12 Pf, 41 units cost 4,92 DM and stay Navy, while 42
    // units cost 5,04 DM and warn. The sweep has the same limit written as 500 Pf, so both must
    // change together.
    c.warnAmount = 5.0L;
    return c;
}

// The enumerators are passed on as plain integers, so their order is the zone index the
// computation expects, 0 to 3.
enum Zone { City, Region50, Region200, Fern };
// These values are day column indexes in the same way; 4 is already a range error.
enum Day { Werktag = 0, Wochenende = 1, Feiertag = 2, Weihnachten = 3 };

// One case of the table: the input first, then what the display must hold. The rows fill it by
// position, so a new field in the middle shifts every value after it.
struct Row {
    const char *name;
    Zone zone;
    Day day;
    // Only the full hour enters the computation; there is no field for the minutes of the start
    // time.
    int hour;
    int minutes, seconds;
    bool online;
    // expected
    const char *tariff;
    const char *unitLength;
    const char *secondsText; // nullptr: the gauge is hidden and "Keine Einheiten" shown
    const char *unitsText;
    // Compared with both the gauge position and the remembered percentage. Rows with a null
    // secondsText carry 0 here and in gauge, and neither is compared.
    int progress;
    ColorRef gauge;
    const char *cost;
    ColorRef costColor;
};

// The online rows leave the step at its default of 60 s and 10 Pf. 61 s in a 90 s unit is one
// unit, 12 Pf, plus two started steps, 20 Pf, which gives 0,32 DM. At 9999:59 with 12 s units,
// 599999 / 12 begins unit 50000, so 6000 DM, and 10000 online steps add 1000 DM. In the 240 s row
// the quotient 2499,996 rounds to 2.500,00, and the last unit, used for 239 s of 240, rounds to
// 100 %.
const Row rows[] = {
    // The window's own examples.
    {"city_workday_10h_3_00_is_2_whole_units", City, Werktag, 10, 3, 0, false,
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "180 Sekunden = ", "2,00 Einheiten", 100,
     Lime, "0,24 DM", Navy},
    {"city_workday_10h_3_01_begins_a_third_unit", City, Werktag, 10, 3, 1, false,
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "181 Sekunden = ", "2,01 Einheiten", 1, Red,
     "0,36 DM", Navy},
    {"fern_workday_12h_0_00_charges_nothing", Fern, Werktag, 12, 0, 0, false,
     "Nachmittagstarif: 12-18 Uhr", "Einheitenlänge: 13,5 Sek.", nullptr, nullptr, 0, 0, "0,00 DM", Navy},
    {"region200_27_30_december_10h", Region200, Weihnachten, 10, 1, 0, false,
     "Vormittagstarif: 9-12 Uhr", "Einheitenlänge: 36 Sek.", "60 Sekunden = ", "1,67 Einheiten", 67, Aqua,
     "0,24 DM", Navy},
    {"online_1_01_adds_two_started_steps", City, Werktag, 10, 1, 1, true, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "61 Sekunden = ", "0,68 Einheiten", 68, Aqua, "0,32 DM", Navy},
    {"online_off_1_01_units_only", City, Werktag, 10, 1, 1, false, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "61 Sekunden = ", "0,68 Einheiten", 68, Aqua, "0,12 DM", Navy},
    {"online_0_00_adds_nothing", City, Werktag, 10, 0, 0, true, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", nullptr, nullptr, 0, 0, "0,00 DM", Navy},
    // Hours at the edges of the bands, workday.
    {"city_workday_8h_leisure", City, Werktag, 8, 5, 0, false, "Freizeittarif: 5-9 Uhr",
     "Einheitenlänge: 150 Sek.", "300 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"city_workday_9h_morning", City, Werktag, 9, 5, 0, false, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "300 Sekunden = ", "3,33 Einheiten", 33, Fuchsia, "0,48 DM", Navy},
    {"region50_workday_11h_morning", Region50, Werktag, 11, 1, 0, false, "Vormittagstarif: 9-12 Uhr",
     "Einheitenlänge: 26 Sek.", "60 Sekunden = ", "2,31 Einheiten", 31, Fuchsia, "0,36 DM", Navy},
    {"region50_workday_12h_afternoon", Region50, Werktag, 12, 1, 0, false, "Nachmittagstarif: 12-18 Uhr",
     "Einheitenlänge: 30 Sek.", "60 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"region200_workday_17h_afternoon", Region200, Werktag, 17, 1, 0, false, "Nachmittagstarif: 12-18 Uhr",
     "Einheitenlänge: 14 Sek.", "60 Sekunden = ", "4,29 Einheiten", 29, Fuchsia, "0,60 DM", Navy},
    {"region200_workday_18h_leisure", Region200, Werktag, 18, 1, 0, false, "Freizeittarif: 18- 21 Uhr",
     "Einheitenlänge: 22,5 Sek.", "60 Sekunden = ", "2,67 Einheiten", 67, Aqua, "0,36 DM", Navy},
    {"fern_workday_20h_leisure", Fern, Werktag, 20, 1, 0, false, "Freizeittarif: 18- 21 Uhr",
     "Einheitenlänge: 21,5 Sek.", "60 Sekunden = ", "2,79 Einheiten", 79, Aqua, "0,36 DM", Navy},
    {"fern_workday_21h_moonshine", Fern, Werktag, 21, 1, 0, false, "Mondscheintarif: 21-2 Uhr",
     "Einheitenlänge: 30 Sek.", "60 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"city_workday_23h_moonshine", City, Werktag, 23, 4, 0, false, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 240 Sek.", "240 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,12 DM", Navy},
    {"region50_workday_1h_moonshine", Region50, Werktag, 1, 1, 0, false, "Mondscheintarif: 21-2 Uhr",
     "Einheitenlänge: 60 Sek.", "60 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,12 DM", Navy},
    {"region50_workday_2h_night", Region50, Werktag, 2, 1, 0, false, "Nachttarif: 21-5 Uhr",
     "Einheitenlänge: 120 Sek.", "60 Sekunden = ", "0,50 Einheiten", 50, Yellow, "0,12 DM", Navy},
    {"fern_workday_4h_night", Fern, Werktag, 4, 1, 0, false, "Nachttarif: 21-5 Uhr",
     "Einheitenlänge: 120 Sek.", "60 Sekunden = ", "0,50 Einheiten", 50, Yellow, "0,12 DM", Navy},
    {"fern_workday_5h_leisure", Fern, Werktag, 5, 1, 0, false, "Freizeittarif: 5-9 Uhr",
     "Einheitenlänge: 21,5 Sek.", "60 Sekunden = ", "2,79 Einheiten", 79, Aqua, "0,36 DM", Navy},
    // The other day columns.
    {"fern_weekend_10h_leisure_whole", Fern, Wochenende, 10, 0, 43, false, "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 21,5 Sek.", "43 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"fern_weekend_4h_night_column", Fern, Wochenende, 4, 1, 0, false, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 30 Sek.", "60 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"region50_weekend_20h_leisure", Region50, Wochenende, 20, 1, 30, false, "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 45 Sek.", "90 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"fern_holiday_10h", Fern, Feiertag, 10, 1, 0, false, "Freizeittarif: 5-21 Uhr", "Einheitenlänge: 36 Sek.",
     "60 Sekunden = ", "1,67 Einheiten", 67, Aqua, "0,24 DM", Navy},
    {"fern_holiday_21h", Fern, Feiertag, 21, 1, 0, false, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 36 Sek.", "60 Sekunden = ", "1,67 Einheiten", 67, Aqua, "0,24 DM", Navy},
    {"city_holiday_2h_night", City, Feiertag, 2, 8, 0, false, "Mondscheintarif: 21-5 Uhr",
     "Einheitenlänge: 240 Sek.", "480 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"city_27_30_december_12h", City, Weihnachten, 12, 3, 0, false, "Nachmittagstarif: 12-18 Uhr",
     "Einheitenlänge: 90 Sek.", "180 Sekunden = ", "2,00 Einheiten", 100, Lime, "0,24 DM", Navy},
    {"region50_27_30_december_3h_night", Region50, Weihnachten, 3, 2, 0, false, "Nachttarif: 21-5 Uhr",
     "Einheitenlänge: 120 Sek.", "120 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,12 DM", Navy},
    // Shortest and longest durations, whole multiples, the warning colour.
    {"fern_workday_10h_0_01", Fern, Werktag, 10, 0, 1, false, "Vormittagstarif: 9-12 Uhr",
     "Einheitenlänge: 12 Sek.", "1 Sekunden = ", "0,08 Einheiten", 8, Red, "0,12 DM", Navy},
    {"fern_weekend_71_40_is_200_whole_units", Fern, Wochenende, 10, 71, 40, false, "Freizeittarif: 5-21 Uhr",
     "Einheitenlänge: 21,5 Sek.", "4.300 Sekunden = ", "200,00 Einheiten", 100, Lime, "24,00 DM", Red},
    {"city_workday_61_30_is_41_units_below_warning", City, Werktag, 10, 61, 30, false,
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 90 Sek.", "3.690 Sekunden = ", "41,00 Einheiten", 100,
     Lime, "4,92 DM", Navy},
    {"city_workday_61_31_is_42_units_warns", City, Werktag, 10, 61, 31, false, "Vormittagstarif: 9-18 Uhr",
     "Einheitenlänge: 90 Sek.", "3.691 Sekunden = ", "41,01 Einheiten", 1, Red, "5,04 DM", Red},
    {"fern_workday_9999_59", Fern, Werktag, 10, 9999, 59, false, "Vormittagstarif: 9-12 Uhr",
     "Einheitenlänge: 12 Sek.", "599.999 Sekunden = ", "49.999,92 Einheiten", 92, Lime, "6000,00 DM", Red},
    {"fern_workday_9999_59_online", Fern, Werktag, 10, 9999, 59, true, "Vormittagstarif: 9-12 Uhr",
     "Einheitenlänge: 12 Sek.", "599.999 Sekunden = ", "49.999,92 Einheiten", 92, Lime, "7000,00 DM", Red},
    {"city_moonshine_9999_59_units_round_to_2500", City, Werktag, 22, 9999, 59, false,
     "Mondscheintarif: 21-5 Uhr", "Einheitenlänge: 240 Sek.", "599.999 Sekunden = ", "2.500,00 Einheiten",
     100, Lime, "300,00 DM", Red},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.name;
}

// The fixture holds no state; it exists to hand one Row to each run of the test.
class NationalTable : public ::testing::TestWithParam<Row> {};

TEST_P(NationalTable, ShowsEveryValue)
{
    const Row &r = GetParam();
    NationalInput in;
    in.zone = r.zone;
    in.day = r.day;
    in.hour = r.hour;
    in.minutes = r.minutes;
    in.seconds = r.seconds;
    in.online = r.online;
    // The gauge as the previous display left it: shown.
    const CalculatorDisplay d = computeNational(in, true, defaults());

    EXPECT_EQ(d.tariffText, r.tariff);
    EXPECT_EQ(d.unitLengthText, r.unitLength);
    // A null secondsText selects the other branch, so unitsText, which is null in the same rows,
    // is never turned into a string there.
    if (r.secondsText) {
        EXPECT_TRUE(d.units.gaugeVisible);
        EXPECT_EQ(d.units.secondsText.value_or("<unchanged>"), r.secondsText);
        EXPECT_EQ(d.units.unitsText.value_or("<unchanged>"), r.unitsText);
        // No percentage and no colour in the table is -1, so a missing value cannot pass as an
        // expected one here or in the colour check.
        EXPECT_EQ(d.units.gaugeProgress.value_or(-1), r.progress);
        EXPECT_EQ(d.units.gaugeColor.value_or(-1), r.gauge);
        EXPECT_EQ(d.units.lastPct, r.progress);
    } else {
        EXPECT_FALSE(d.units.gaugeVisible);
        EXPECT_EQ(d.units.secondsText.value_or("<unchanged>"), "Keine Einheiten");
        EXPECT_EQ(d.units.unitsText.value_or("<unchanged>"), "berechnet!");
        // With no units there is no percentage to show, so the gauge is hidden and its position is
        // left alone rather than set to 0.
        EXPECT_FALSE(d.units.gaugeProgress.has_value());
    }
    EXPECT_EQ(d.costText.text, r.cost);
    EXPECT_EQ(d.costText.color, r.costColor);
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, NationalTable, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

// The second argument says whether the gauge is showing now. When it is already hidden, a zero
// duration has nothing to switch over and both texts stay empty optionals; the cost is still
// delivered.
TEST(NationalDisplay, ZeroSecondsWithTheGaugeHiddenShowsNothingAnew)
{
    NationalInput in;
    const CalculatorDisplay d = computeNational(in, false, defaults());
    EXPECT_FALSE(d.units.gaugeVisible);
    EXPECT_FALSE(d.units.secondsText.has_value());
    EXPECT_FALSE(d.units.unitsText.has_value());
    EXPECT_FALSE(d.units.gaugeColor.has_value());
    EXPECT_EQ(d.units.lastPct, 0);
    EXPECT_EQ(d.costText.text, "0,00 DM");
}

TEST(NationalDisplay, CostEqualToTheWarningAmountWarns)
{
    CalculatorColors c = defaults();
    // The test sits exactly on the limit, so the literal is a long double. A plain 0.24 is rounded
    // to double first and, where long double is wider, would be a slightly different number.
    c.warnAmount = 0.24L;
    c.warnColor = Fuchsia;
    NationalInput in;
    in.hour = 10;   // City, workday: 90 s units
    in.minutes = 3; // 2 units = 0,24 DM
    EXPECT_EQ(computeNational(in, true, c).costText.color, Fuchsia);
    in.minutes = 1; // 1 unit = 0,12 DM
    EXPECT_EQ(computeNational(in, true, c).costText.color, Navy);

    // 5 units (0,60 DM) and 44 online steps of 10 s at 10 Pf (4,40 DM) at
    // 7:15 make exactly the default 5 DM.
    in.minutes = 7;
    // 7:15 is 435 s. 435 / 90 = 4,83 begins the fifth unit and 435 / 10 = 43,5 begins the 44th
    // step, which gives 60 + 440 = 500 Pf.
    in.seconds = 15;
    in.online = true;
    in.onlineStepSeconds = 10;
    in.onlineStepPfennig = 10;
    // Takes fresh defaults instead of c, whose limit and colour were changed above; hence Red and
    // not Fuchsia.
    const CalculatorDisplay d = computeNational(in, true, defaults());
    EXPECT_EQ(d.costText.text, "5,00 DM");
    EXPECT_EQ(d.costText.color, Red);
}

// A step length of zero would make the number of started steps a division by zero. It has to count
// as no surcharge, as does a price of zero.
TEST(NationalDisplay, OnlineStepOfZeroAddsNothing)
{
    NationalInput in;
    in.hour = 10;
    in.minutes = 1;
    in.seconds = 1;
    in.online = true;
    in.onlineStepSeconds = 0;
    // 61 s lie within one 90 s unit, so 12 Pf remain when the surcharge drops out.
    EXPECT_EQ(computeNational(in, true, defaults()).costText.text, "0,12 DM");
    in.onlineStepSeconds = 60;
    in.onlineStepPfennig = 0;
    EXPECT_EQ(computeNational(in, true, defaults()).costText.text, "0,12 DM");
    // 12 Pf for the unit and 2 x 15 Pf for the steps make 42 Pf.
    in.onlineStepPfennig = 15; // 2 started steps at 15 Pf
    EXPECT_EQ(computeNational(in, true, defaults()).costText.text, "0,42 DM");
}

// Each value lies just outside its range: one past the last hour, one before the first zone, one
// past the last day column. The value tried before is put back first, so each call has a single
// cause for its exception.
TEST(NationalDisplay, InputsOutsideTheTablesAreRangeErrors)
{
    NationalInput in;
    in.hour = 24;
    EXPECT_THROW(computeNational(in, true, defaults()), ERangeError);
    in.hour = 10;
    in.zone = -1;
    EXPECT_THROW(computeNational(in, true, defaults()), ERangeError);
    in.zone = 0;
    in.day = 4;
    EXPECT_THROW(computeNational(in, true, defaults()), ERangeError);
}

// --- every zone, day column and hour against whole-number arithmetic --------

// Thousands separators for a whole number: 599999 -> "599.999".
std::string grouped(long long v)
{
    // Expects a value of zero or more; a minus sign would be counted as a digit.
    const std::string digits = std::to_string(v);
    std::string s;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits still to come are a multiple of three. For 599999 that is
        // i = 3 with three digits left; i > 0 keeps a dot from leading the number.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            s += '.';
        s += digits[i];
    }
    return s;
}

// Writes hundredths with a decimal comma: 1205 becomes 12,05. The unit count is shown with
// thousands separators and the cost without, as in 49.999,92 Einheiten and 6000,00 DM, so the
// caller chooses.
std::string cents(long long c, bool thousands)
{
    const std::string two = (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
    return (thousands ? grouped(c / 100) : std::to_string(c / 100)) + "," + two;
}

// Expected values are worked out in integers, so no rounding of floating-point numbers can hide a
// difference. The unit length is read back from the displayed text: the sweep proves that units,
// cost and gauge agree with the length shown, while the table above checks the lengths themselves.
TEST(NationalSweep, UnitsAndCostAreTheStartedUnitsForEveryZoneDayAndHour)
{
    const CalculatorColors colors = defaults();
    for (int zone = 0; zone < 4; ++zone)
        for (int day = 0; day < 4; ++day)
            for (int hour = 0; hour < 24; ++hour) {
                // The duration stays at its default of zero, because the unit length text depends
                // on zone, day and hour and is delivered even when nothing is charged.
                NationalInput probe;
                probe.zone = zone;
                probe.day = day;
                probe.hour = hour;
                // Every unit length of the table is a whole number of half seconds.
                const std::string lengthText = computeNational(probe, true, colors).unitLengthText;
                // Cuts the number out of the text: "Einheitenlänge: 13,5 Sek." gives "13,5", then
                // "13.5". In the default C locale std::stold would stop at the comma and return
                // 13.
                const long double L = [&] {
                    std::string t = lengthText.substr(lengthText.find(": ") + 2);
                    t = t.substr(0, t.find(' '));
                    for (char &ch : t)
                        if (ch == ',')
                            ch = '.';
                    return std::stold(t);
                }();
                // From here on lengths are counted in half seconds, 27 for 13,5 s, which keeps the
                // divisions below in integers.
                const long long L2 = static_cast<long long>(L * 2);
                // Stops the whole sweep when a length is no multiple of half a second, since every
                // expected value below rests on L2 being exact.
                ASSERT_EQ(static_cast<long double>(L2) / 2, L) << lengthText;

                // 59, 60 and 61 surround the edge of an online step; 599999 s is 9999:59.
                std::vector<long long> durations = {1, 2, 59, 60, 61, 599999};
                // Adds whole multiples of the unit with the seconds on either side, where the
                // count of started units changes. For 21,5 s, k = 1 is 43 half seconds and is
                // skipped; k = 2 gives 43 s, with 44 s and 42 s.
                for (long long k : {1LL, 2LL, 3LL, 7LL, 40LL, 100LL, 1000LL, 4999LL}) {
                    const long long whole = k * L2; // k x L2 half seconds: k x L s when L2 is even
                    if (whole % 2 == 0) {
                        durations.push_back(whole / 2);
                        durations.push_back(whole / 2 + 1);
                        durations.push_back(whole / 2 - 1);
                    }
                }
                for (long long s : durations) {
                    // Large multiples can pass the longest duration: 4999 x 150 s is 749850 s.
                    if (s < 0 || s > 599999)
                        continue;
                    for (bool online : {false, true}) {
                        NationalInput in = probe;
                        in.minutes = static_cast<Longint>(s / 60);
                        in.seconds = static_cast<Longint>(s % 60);
                        in.online = online;
                        // All combinations share one test, so the trace is what tells which of
                        // them failed.
                        SCOPED_TRACE("zone " + std::to_string(zone) + " day " + std::to_string(day) +
                                     " hour " + std::to_string(hour) + " s " + std::to_string(s) +
                                     (online ? " online" : ""));
                        const CalculatorDisplay d = computeNational(in, true, colors);
                        // Adding L2 - 1 rounds up: 14 s at 13,5 s gives (28 + 27 - 1) / 27 = 2,
                        // while an exact multiple begins no further unit.
                        const long long units = (2 * s + L2 - 1) / L2;  // started units
                        const long long steps = online ? (s + 59) / 60 : 0; // started online steps
                        // The 60 s above and the 10 Pf here mirror the defaults of NationalInput,
                        // which this test leaves unset.
                        const long long total = units * 12 + steps * 10;   // Pf
                        EXPECT_EQ(d.costText.text, cents(total, false) + " DM");
                        EXPECT_EQ(d.costText.color, total >= 500 ? Red : Navy);
                        EXPECT_EQ(d.units.secondsText.value_or(""), grouped(s) + " Sekunden = ");
                        // 100 s / L to two decimals, halves up.
                        const long long hundredths = (2 * 200 * s + L2) / (2 * L2);
                        // 181 s at 90 s gives (72400 + 180) / 360 = 201 in integer division, shown
                        // as 2,01.
                        EXPECT_EQ(d.units.unitsText.value_or(""), cents(hundredths, true) + " Einheiten");
                        // The use of the last unit: a whole unit shows full, a begun one at least 1 %.
                        const long long rest = (2 * s) % L2;
                        // A gauge without a position becomes -1 and fails in whichever branch
                        // follows.
                        const int pct = d.units.gaugeProgress.value_or(-1);
                        if (rest == 0) {
                            EXPECT_EQ(pct, 100);
                        } else if (200 * rest < L2) {
                            // Below half a per cent the value would round to 0. One second of 240
                            // s is 0,42 % and must still show as 1.
                            EXPECT_EQ(pct, 1) << "a unit only just begun";
                        } else {
                            EXPECT_GE(pct, 1);
                            const long long exact2 = 200 * rest; // 2 x 100 x rest / L2, to compare
                            // Both sides are multiplied by 2 x L2 to avoid a division. 61 s at 90
                            // s has rest 122 and shows 68: 24480 - 24400 = 80, within 180. An
                            // exact half may round either way.
                            EXPECT_LE(std::llabs(2 * pct * L2 - exact2), L2) << "within half a per cent";
                        }
                    }
                }
            }
}

} // namespace
