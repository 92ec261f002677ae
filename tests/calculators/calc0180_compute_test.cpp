// The 0180 computation as a table: 01802's one unit for any call, 01803 and
// 01805 by their time units, with whole multiples, the longest duration and
// the warning edge; what 01802 leaves of the gauge for the next display.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calculators/calc0180_compute.h"
#include "computetest.h"
#include "platform/core/errors.h"

using namespace qb;
using namespace qb::test;

namespace {

constexpr const char *Unlimited = "Einheitenlänge: unbegrenzt";

// One input with its expected display. The input is a nested aggregate, so its braces read
// service, minutes, seconds.
struct Row {
    const char *name;
    Service0180Input in; // service 0 for 01802, 1 for 01803, 2 for 01805, minutes, seconds
    Shown shown;
};

// Service 0 shows and charges one unit from the first second to the last, and at 0 s it writes
// zero counts where the timed services write "Keine Einheiten". For those, 75 s are 2.5 units of
// 30 s, charged as 3 (0.36 DM), or exactly 5 units of 15 s (0.60 DM). One second of 15 is 0.0667,
// shown as 0,07 and 7 percent. At the warning edge 615 s give 41 units and 4.92 DM; 616 s begin
// the 42nd and turn red at 5.04 DM.
const Row rows[] = {
    {"01802_0_00_charges_nothing", {0, 0, 0},
     {AnyTime, Unlimited, "0 Sekunden = ", "0,00 Einheiten", -1, 0, "0,00 DM", Navy}},
    {"01802_0_01_is_one_unit", {0, 0, 1},
     {AnyTime, Unlimited, "1 Sekunden = ", "1,00 Einheiten", -1, 0, "0,12 DM", Navy}},
    {"01802_9999_59_is_one_unit", {0, 9999, 59},
     {AnyTime, Unlimited, "599.999 Sekunden = ", "1,00 Einheiten", -1, 0, "0,12 DM", Navy}},
    {"01803_1_15_is_2_5_units", {1, 1, 15},
     {AnyTime, "Einheitenlänge: 30 Sek.", "75 Sekunden = ", "2,50 Einheiten", 50, Yellow, "0,36 DM", Navy}},
    {"01803_0_30_is_one_whole_unit", {1, 0, 30},
     {AnyTime, "Einheitenlänge: 30 Sek.", "30 Sekunden = ", "1,00 Einheiten", 100, Lime, "0,12 DM", Navy}},
    {"01803_0_00_charges_nothing", {1, 0, 0},
     {AnyTime, "Einheitenlänge: 30 Sek.", "Keine Einheiten", "berechnet!", -1, 0, "0,00 DM", Navy}},
    {"01805_1_15_is_5_whole_units", {2, 1, 15},
     {AnyTime, "Einheitenlänge: 15 Sek.", "75 Sekunden = ", "5,00 Einheiten", 100, Lime, "0,60 DM", Navy}},
    {"01805_0_01", {2, 0, 1},
     {AnyTime, "Einheitenlänge: 15 Sek.", "1 Sekunden = ", "0,07 Einheiten", 7, Red, "0,12 DM", Navy}},
    {"01805_10_15_is_41_units_below_warning", {2, 10, 15},
     {AnyTime, "Einheitenlänge: 15 Sek.", "615 Sekunden = ", "41,00 Einheiten", 100, Lime, "4,92 DM", Navy}},
    {"01805_10_16_is_42_units_warns", {2, 10, 16},
     {AnyTime, "Einheitenlänge: 15 Sek.", "616 Sekunden = ", "41,07 Einheiten", 7, Red, "5,04 DM", Red}},
    {"01805_9999_59", {2, 9999, 59},
     {AnyTime, "Einheitenlänge: 15 Sek.", "599.999 Sekunden = ", "39.999,93 Einheiten", 93, Lime,
      "4800,00 DM", Red}},
};

class Service0180Table : public ::testing::TestWithParam<Row> {};

TEST_P(Service0180Table, ShowsEveryValue)
{
    // The gauge is taken as visible, with a previous percentage of 0.
    expectShown(compute0180(GetParam().in, true, 0, defaultColors()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, Service0180Table, ::testing::ValuesIn(rows), RowName());

// Tests the exact edge: the warning amount equals the cost, first at one unit and then at zero.
// Either would count as reached for a timed service, yet service 0 stays navy.
TEST(Service0180Display, OneUnitNeverTakesTheWarningColour)
{
    CalculatorColors c = defaultColors();
    c.warnAmount = 0.12L;
    Service0180Input in;
    in.seconds = 1;
    EXPECT_EQ(compute0180(in, true, 0, c).costText.color, Navy);
    // Both cost and limit are now 0.
    c.warnAmount = 0;
    in.seconds = 0;
    EXPECT_EQ(compute0180(in, true, 0, c).costText.color, Navy);
    // 01803 at the same amount warns.
    in.service = 1;
    in.seconds = 1;
    // Set back to one unit's price, so that the only difference from the first check is the
    // service.
    c.warnAmount = 0.12L;
    EXPECT_EQ(compute0180(in, true, 0, c).costText.color, Red);
}

// 37 is an arbitrary mark. It must come back as the last percentage, while the progress stays
// empty: the value is carried along for the next display and not drawn.
TEST(Service0180Display, OneUnitHandsThePreviousGaugePercentageBack)
{
    Service0180Input in;
    in.seconds = 10;
    EXPECT_EQ(compute0180(in, true, 37, defaultColors()).units.lastPct, 37);
    EXPECT_FALSE(compute0180(in, true, 37, defaultColors()).units.gaugeProgress.has_value());
}

// Passing false stands for the state after service 0. The same timed service then brings the gauge
// back at 45 s but not at 0 s.
TEST(Service0180Display, BackFrom01802TheGaugeShowsAgainOnlyAboveZeroSeconds)
{
    // The gauge as 01802 left it: hidden.
    Service0180Input in;
    in.service = 1;
    in.seconds = 45;
    const CalculatorDisplay shown = compute0180(in, false, 0, defaultColors());
    EXPECT_TRUE(shown.units.gaugeVisible);
    // 45 s are 1.5 units of 30 s, so half of the current unit is used.
    EXPECT_EQ(shown.units.gaugeProgress.value_or(-1), 50);

    // At 0 s nothing is shown anew: the labels keep 01802's texts.
    in.seconds = 0;
    // Differs from the table's 0 s row for this service only in the hidden gauge: there the texts
    // are written, here they stay empty. The cost is set in both cases.
    const CalculatorDisplay kept = compute0180(in, false, 0, defaultColors());
    EXPECT_FALSE(kept.units.gaugeVisible);
    EXPECT_FALSE(kept.units.secondsText.has_value());
    EXPECT_FALSE(kept.units.unitsText.has_value());
    EXPECT_EQ(kept.costText.text, "0,00 DM");
}

TEST(Service0180Display, ChargesToThePfennigOnEveryService)
{
    forSweptDurations([](long long s) {
        SCOPED_TRACE(std::to_string(s) + " s");
        Service0180Input in;
        in.minutes = static_cast<Longint>(s / 60);
        in.seconds = static_cast<Longint>(s % 60);
        // The service is still at its default here, so every swept duration must cost the same
        // single unit of 12 Pfennig. The loop below then changes it for the timed services.
        const CalculatorDisplay one = compute0180(in, true, 0, defaultColors());
        EXPECT_EQ(one.costText.text, dmText(12));
        EXPECT_EQ(one.units.unitsText.value_or(""), "1,00 Einheiten");
        // 01803 at 30 s a unit, 01805 at 15 s.
        for (const auto &[service, centis] : {std::pair{1, 3000LL}, std::pair{2, 1500LL}}) {
            // The unit length is given in hundredths of a second, 3000 for 30 s and 1500 for 15 s,
            // which keeps the expected charge in whole numbers.
            in.service = service;
            expectExactCharge(compute0180(in, true, 0, defaultColors()), {s, centis});
        }
    });
}

// Checks the values next to both ends of the valid range 0 to 2: they must throw and not be
// treated as a neighbouring service.
TEST(Service0180Display, ServiceOutsideTheThreeIsARangeError)
{
    Service0180Input in;
    in.service = -1;
    EXPECT_THROW(compute0180(in, true, 0, defaultColors()), ERangeError);
    in.service = 3;
    EXPECT_THROW(compute0180(in, true, 0, defaultColors()), ERangeError);
}

} // namespace
