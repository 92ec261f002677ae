// The counter's arithmetic: band seconds in 16 bits, units, remaining time,
// gauge, remaining-time texts, title layouts and the log record's texts.
#include <gtest/gtest.h>

#include "counter/state/zaehlregeln.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/real48.h"

using namespace qb;

namespace {

// The long double divisor matters: with an integer 86400 every duration below one day would become
// 0.
TDateTime sek(long long s) { return s / 86400.0L; }
TDateTime hms(int h, int m, int s) { return EncodeTime(h, m, s, 0); }

// The result is a count of whole seconds that must fit an unsigned 16-bit value. What does not fit
// raises an error instead of wrapping round to a small number.
TEST(SekundenAusDauer, SixteenBitsOfOneBand)
{
    EXPECT_EQ(SekundenAusDauer(0), 0);
    EXPECT_EQ(SekundenAusDauer(sek(90)), 90);
    // A duration taken as the difference of two day numbers near 729000 is
    // off by microseconds; it still reads as whole seconds.
    const TDateTime t0 = EncodeDate(1997, 3, 3) + hms(10, 0, 0);
    // 31 s after t0 less 1 s before it makes 32 s; a difference that falls just short of that must
    // not be cut down to 31.
    EXPECT_EQ(SekundenAusDauer((t0 + sek(31)) - (t0 - sek(1))), 32);
    // The largest duration that fits: 18 * 3600 + 12 * 60 + 15 = 65535. One second more has to
    // throw.
    EXPECT_EQ(SekundenAusDauer(hms(18, 12, 15)), 65535);
    EXPECT_THROW(SekundenAusDauer(hms(18, 12, 16)), EIntOverflow);
    EXPECT_THROW(SekundenAusDauer(hms(19, 0, 0)), EIntOverflow); // 19 * 3600 alone
    // Whole days are dropped with the time of day.
    EXPECT_EQ(SekundenAusDauer(1 + hms(1, 0, 0)), 3600);
    // The clock was set back: the split fails as a division error.
    EXPECT_THROW(SekundenAusDauer(-sek(3599)), EDivByZero);
}

// The quotient is rounded up, but one that misses a whole number by a representation error counts
// as that number. 91 / 90 gives 2, while 563 / 5.63 stays 100. No seconds give 0 units, and length
// 0 means one unit for the call, however long it lasts.
TEST(EinheitenZahl, EveryBegunUnitCounts)
{
    // laenge is a long double so that a row can hold a Real48 value with its rounding error, which
    // a literal would not show.
    struct Row {
        const char *name;
        Longint sekunden;
        long double laenge;
        Longint einheiten;
    } rows[] = {
        {"first_tick_of_90", 2, 90, 1},       {"exactly_one_unit", 90, 90, 1},
        {"second_unit_begun", 91, 90, 2},     {"no_seconds", 0, 90, 0},
        {"no_time_units", 500, 0, 1},         {"0137_25s", 25, 20, 2},
        {"half_seconds_exact", 45, 22.5L, 2}, {"half_seconds_begun", 46, 22.5L, 3},
        {"world_2_31", 7, 2.31L, 4},
        // 563 / 5.63 (a 48-bit 5.63) is a little above 100: an exact multiple
        // all the same, as the calculators count it.
        {"euro2_exact_multiple_is_100", 563, Real48(5.63L), 100},
        {"euro2_one_second_more_begins_101", 564, Real48(5.63L), 101},
        // A personal tariff typed as 5,1 s and held as 5.09999999999854.
        {"personal_5_1s_51s_is_10", 51, 5.09999999999854L, 10},
        {"mobile_quotient_below_5", 27, Real48(5.4L), 5},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(EinheitenZahl(r.sekunden, r.laenge), r.einheiten);
    }
}

// The argument is the band's seconds at the previous tick, and the second now running is already
// taken off. At 23 s with units of 22.5 s, 0.5 s of the second unit are used; 22 s are left, less
// one gives 21. At exactly 90 s a new unit starts with 89.
TEST(RestzeitBerechnen, RunsOneTickBehindTheUnits)
{
    struct Row {
        const char *name;
        Longint vorher;
        long double laenge;
        long double rest;
    } rows[] = {
        {"start_of_call", 0, 90, 89},
        {"second_tick", 2, 90, 87},
        {"unit_just_full", 90, 90, 89},
        {"last_second", 89, 90, 0},
        {"half_second_unit_length", 23, 22.5L, 21},
        {"short_unit", 3, 2, 0},
        {"half_second_unit", 7, 0.5L, 0},
        // Below 0.01 s the unit counts as 0.01 s: no division by zero.
        {"unit_below_a_hundredth", 5, 0.005L, -0.98L},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Fractional lengths leave tiny errors in binary, hence a tolerance. The casts are there
        // because EXPECT_NEAR compares doubles.
        EXPECT_NEAR(static_cast<double>(RestzeitBerechnen(r.vorher, r.laenge)),
                    static_cast<double>(r.rest), 1e-12);
    }
}

// Progress is the part of the current unit in hundredths of a second, so 1 s gives 100. A unit
// just filled shows full: 90 of 90 s is 9000, and 91 s starts again at 100. The colour changes
// past each 20 per cent step, so 20 is still band 0 and 21 is band 1.
TEST(BalkenStand, ProgressAndColourBand)
{
    struct Row {
        const char *name;
        Longint sekunden;
        long double laenge;
        int maximum;
        int fortschritt;
        int farbe; // -1: colour unchanged
    } rows[] = {
        {"empty", 0, 90, 9000, 0, 0},
        {"one_second_of_90", 1, 90, 9000, 100, 0},
        {"22_per_cent", 20, 90, 9000, 2000, 1},
        {"half", 45, 90, 9000, 4500, 2},
        {"unit_just_full", 90, 90, 9000, 9000, 4},
        {"next_unit_begun", 91, 90, 9000, 100, 0},
        {"20_per_cent_is_first_band", 20, 100, 10000, 2000, 0},
        {"21_per_cent_is_second_band", 21, 100, 10000, 2100, 1},
        {"81_per_cent_is_last_band", 81, 100, 10000, 8100, 4},
        {"gauge_without_range", 3, 0.004L, 0, 0, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const Balken b = BalkenStand(r.sekunden, r.laenge, r.maximum);
        EXPECT_EQ(b.fortschritt, r.fortschritt);
        // A gauge without range returns no colour at all; -1 keeps that apart from band 0.
        EXPECT_EQ(b.farbe.value_or(-1), r.farbe);
    }
}

TEST(RestzeitTexte, HoursMinutesSecondsOrSeconds)
{
    EXPECT_EQ(RestzeitStundenText(90), "00:01:30");
    // The fraction is cut off, not rounded, or this would read 00:01:29.
    EXPECT_EQ(RestzeitStundenText(88.63L), "00:01:28");
    EXPECT_EQ(RestzeitStundenText(240), "00:04:00");
    EXPECT_EQ(RestzeitStundenText(3661), "01:01:01");
    EXPECT_EQ(RestzeitStundenText(65535), "18:12:15");
    EXPECT_THROW(RestzeitStundenText(19 * 3600), EIntOverflow); // h * 3600 in 16 bits
    // A negative hour fails as a range error, unlike the overflow above.
    EXPECT_THROW(RestzeitStundenText(-3600), ERangeError);
    EXPECT_EQ(RestzeitSekundenText(90), "90,00 Sek.");
    // 0.125 is exact in binary, so this checks the rounding itself: a half goes up to 0,13, not to
    // the even 0,12.
    EXPECT_EQ(RestzeitSekundenText(0.125L), "0,13 Sek.");
}

// Layout 0 takes the remaining time as the finished text, layouts 1 and 2 build it from the number
// of seconds.
TEST(TitelText, SixLayouts)
{
    const TDateTime d = hms(0, 1, 31);
    const struct {
        int format;
        const char *titel;
    } rows[] = {
        {0, "00:00:30 - 0,48 DM - 00:01:31"}, {1, "30 s - 2 Einh. - 0,48 DM"},
        {2, "0,48 DM - 30 s - 00:01:31"},     {3, "0,48 DM - 00:01:31 - 2 Einh."},
        {4, "00:01:31 - 0,48 DM - 2 Einh."},  {5, "2 Einh. - 0,48 DM - 00:01:31"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.format);
        // A missing title becomes "-", so the row fails with a readable difference instead of
        // reading an empty optional.
        EXPECT_EQ(TitelText(r.format, "00:00:30", 30, 0.48L, 2, d).value_or("-"), r.titel);
    }
    // The number of seconds gets decimals when it has a fraction: 30 reads "30 s", 21.25 reads
    // "21,25 s". The empty remaining-time text has no effect on this layout.
    EXPECT_EQ(TitelText(1, "", 21.25L, 0.12L, 1, d).value_or("-"), "21,25 s - 1 Einh. - 0,12 DM");
    EXPECT_FALSE(TitelText(6, "x", 30, 0.48L, 2, d).has_value());
    EXPECT_FALSE(TitelText(-1, "x", 30, 0.48L, 2, d).has_value());
}

// Format 0 is clock time, format 1 decimal minutes. A negative duration reads as zero here,
// whereas SekundenAusDauer throws for one.
TEST(DauerText, BothFormatsAndAClockSetBack)
{
    EXPECT_EQ(DauerText(hms(0, 12, 15), 0), "00:12:15");
    // 15 s are a quarter of a minute, so 12:15 becomes 12,25.
    EXPECT_EQ(DauerText(hms(0, 12, 15), 1), "12,25");
    EXPECT_EQ(DauerText(1 + hms(1, 0, 0), 0), "01:00:00"); // whole days dropped
    // Hours are folded into the minutes: 2 * 60 + 0.5 = 120.5.
    EXPECT_EQ(DauerText(hms(2, 0, 30), 1), "120,50");
    EXPECT_EQ(DauerText(-hms(0, 59, 50), 0), "00:00:00");
    EXPECT_EQ(DauerText(-hms(0, 59, 50), 1), "0,00");
}

TEST(ProtokollEintragTexte, TwelveColumnsInOrder)
{
    Anrufdaten a;
    a.ziel = "Oma";
    a.kostenstelle = "privat";
    a.tarifname = "Region 50";
    a.ende = EncodeDate(1997, 3, 3) + hms(18, 1, 0);
    a.dauer = hms(0, 1, 31);
    // The log holds whole seconds, so 29.6 has to come out as "30".
    a.restzeit = 29.6L;
    a.einheiten = 4;
    a.einheitenKosten = 0.48L;
    a.onlineZuschlag = 0.2L;
    a.tOnlineZuschlag = 0;
    a.gesamt = 0.68L;
    // Comparing whole arrays makes the order part of the check. The one value ende fills two
    // columns, date and time.
    const std::array<std::string, 12> erwartet = {
        "Oma", "privat", "Region 50", "03.03.97", "18:01:00", "00:01:31",
        "30",  "4",      "0,48",      "0,20",     "0,00",     "0,68"};
    EXPECT_EQ(ProtokollEintragTexte(a), erwartet);
    a.zeitFormat = 1;
    // Index 5 is the duration: 91 s / 60 = 1.5167 minutes, rounded to 1,52.
    EXPECT_EQ(ProtokollEintragTexte(a)[5], "1,52");
}

} // namespace
