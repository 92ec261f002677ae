/*
 * Checks the date arithmetic in which a TDateTime holds the day number before the point and the
 * time of day behind it, with day 1 being 1 January of year 1. Encoding and decoding are compared
 * with fixed days and with the standard calendar, then tried on values that rounding, subtraction
 * or damaged data can produce. Impossible fields and values outside the calendar must end in
 * EConvertError, and a negative time in EDivByZero.
 */
#include "platform/core/datetime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "thrown.h"

using namespace qb;
namespace chr = std::chrono;

namespace {

// The day number by the standard calendar: days since 1970 + 719163.
long long chronoDay(int y, unsigned m, unsigned d)
{
    return chr::sys_days(chr::year(y) / chr::month(m) / chr::day(d)).time_since_epoch().count() + 719163;
}

} // namespace

TEST(DayNumbers, FixedDays)
{
    // The weekday column counts from 0 for Sunday, as WeekDay does; DayOfWeek counts the same days
    // from 1, hence the added one in its check.
    struct Row {
        const char *name;
        int y, m, d;
        long long day;
        int weekday;
    } rows[] = {
        {"first_day", 1, 1, 1, 1, 1},
        {"prize_draw_end_sunday", 1997, 9, 7, 729274, 0},
        {"unix_epoch_thursday", 1970, 1, 1, 719163, 4},
        {"leap_day_2000_tuesday", 2000, 2, 29, 730179, 2},
        {"new_year_2000_saturday", 2000, 1, 1, 730120, 6},
        {"last_day", 9999, 12, 31, 3652059, 5},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(EncodeDate(r.y, r.m, r.d), static_cast<double>(r.day));
        // The added 0.75 is 18:00 on that day; the time of day must not shift the weekday.
        EXPECT_EQ(WeekDay(static_cast<double>(r.day) + 0.75), r.weekday);
        EXPECT_EQ(DayOfWeek(static_cast<double>(r.day)), r.weekday + 1);
    }
}

TEST(DayNumbers, EveryDayOfEveryYearAgreesWithTheStandardCalendar)
{
    // ASSERT rather than EXPECT stops at the first wrong day, since one slip in the leap year rule
    // would otherwise report a failure for a large part of the 3652059 days.
    for (int y = 1; y <= 9999; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const int days = DaysInMonth(y, static_cast<int>(m));
            ASSERT_EQ(days, static_cast<int>(static_cast<unsigned>(
                                (chr::year(y) / chr::month(m) / chr::last).day())))
                << y << "-" << m;
            for (int d = 1; d <= days; ++d) {
                const TDateTime n = EncodeDate(y, static_cast<int>(m), d);
                ASSERT_EQ(static_cast<long long>(n), chronoDay(y, m, static_cast<unsigned>(d)))
                    << y << "-" << m << "-" << d;
                int yy = 0, mm = 0, dd = 0;
                // Decoding at noon shows that the fraction is ignored when the date is taken
                // apart.
                DecodeDate(n + 0.5, yy, mm, dd);
                ASSERT_EQ(yy, y);
                ASSERT_EQ(mm, static_cast<int>(m));
                ASSERT_EQ(dd, d);
            }
        }
    }
}

TEST(DayNumbers, LeapYears)
{
    EXPECT_TRUE(IsLeapYear(1996));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(1997));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    // The gap from 28 February to 1 March is one day in 1997 but two in 1996, where 29 February
    // lies between.
    EXPECT_EQ(EncodeDate(1997, 3, 1) - EncodeDate(1997, 2, 28), 1.0);
    EXPECT_EQ(EncodeDate(1996, 3, 1) - EncodeDate(1996, 2, 28), 2.0);
}

TEST(DayNumbers, ImpossibleDatesAndTimesAreConversionErrors)
{
    const int dates[][3] = {{1900, 2, 29}, {1997, 4, 31}, {1997, 13, 1}, {1997, 0, 1},
                            {1997, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto &d : dates) {
        SCOPED_TRACE(testing::Message() << d[0] << "-" << d[1] << "-" << d[2]);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { EncodeDate(d[0], d[1], d[2]); }),
                  "Invalid argument to date encode");
    }
    const int times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const auto &t : times) {
        SCOPED_TRACE(testing::Message() << t[0] << ":" << t[1] << ":" << t[2] << "." << t[3]);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { EncodeTime(t[0], t[1], t[2], t[3]); }),
                  "Invalid argument to time encode");
    }
}

TEST(DecodeTime, EveryWholeSecondSurvivesTheSubtractionOfTwoDateTimes)
{
    // A call's duration is now - start, two values near day 729274 where a
    // double resolves about 10 microseconds; the split must still give
    // the whole second, though the raw fraction often lies just below it.
    const TDateTime start = EncodeDate(1997, 9, 7) + EncodeTime(6, 59, 59, 0);
    // Counts the seconds that a plain floor of duration * 86400 gets wrong, so that the test also
    // shows that its inputs are hard ones.
    int naiveMisses = 0;
    // Runs from 07:00:00 to the last second of the day, 61200 steps. The start lies one second
    // earlier, so sec 0 must already decode as a duration of 1 second.
    for (int sec = 0; sec < 86400 - 7 * 3600; ++sec) {
        const TDateTime now = EncodeDate(1997, 9, 7) + EncodeTime(7 + sec / 3600, sec / 60 % 60, sec % 60, 0);
        const TDateTime duration = now - start;
        int h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(duration, h, m, s, ms);
        const int expected = sec + 1;
        ASSERT_EQ(h * 3600 + m * 60 + s, expected) << "second " << sec;
        ASSERT_EQ(ms, 0) << "second " << sec;
        if (static_cast<int>(std::floor(duration * 86400.0)) != expected)
            ++naiveMisses;
    }
    EXPECT_GT(naiveMisses, 0); // the trap the rounding avoids is real
}

TEST(DecodeTime, MillisecondsRoundAndMidnightCarriesIntoTheNextDay)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(EncodeTime(10, 20, 30, 456), h, m, s, ms);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(m, 20);
    EXPECT_EQ(s, 30);
    EXPECT_EQ(ms, 456);

    // This is 0.4 ms before midnight, which rounds to 0 ms of the next day. DecodeTime, DecodeDate
    // and WeekDay must round alike: if just the time rolled over, 00:00:00 would be paired with 7
    // September, a full day too early.
    const TDateTime almostMidnight = 729274.0 + (86400000.0 - 0.4) / 86400000.0;
    DecodeTime(almostMidnight, h, m, s, ms);
    EXPECT_EQ(h * 3600000 + m * 60000 + s * 1000 + ms, 0);
    int y = 0, mo = 0, d = 0;
    DecodeDate(almostMidnight, y, mo, d);
    EXPECT_EQ(y * 10000 + mo * 100 + d, 19970908);
    EXPECT_EQ(WeekDay(almostMidnight), 1);

    // Whole days are not part of the time of day.
    DecodeTime(1.0 + EncodeTime(1, 0, 1, 0), h, m, s, ms);
    EXPECT_EQ(h * 3600 + m * 60 + s, 3601);
}

TEST(DecodeTime, NegativeTimesAreADivisionError)
{
    int h = 0, m = 0, s = 0, ms = 0;
    // 09:00 minus 10:00 on the same day gives -1/24, the duration seen when the clock is put back
    // during a call.
    const TDateTime setBack = (EncodeDate(1997, 9, 7) + EncodeTime(9, 0, 0, 0)) -
                              (EncodeDate(1997, 9, 7) + EncodeTime(10, 0, 0, 0));
    EXPECT_EQ(thrownMessage<EDivByZero>([&] { DecodeTime(setBack, h, m, s, ms); }), "Division by zero");
}

TEST(DecodeDate, ValuesBeforeDayOneHaveNoDate)
{
    // Starting from -1 shows that the zeros are written by DecodeDate and are not left over from
    // the caller.
    int y = -1, m = -1, d = -1;
    DecodeDate(0.5, y, m, d);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
}

TEST(ClockReadings, NowDateAndTimeComeFromTheInstalledClock)
{
    const TDateTime t = EncodeDate(1997, 9, 7) + EncodeTime(17, 59, 30, 0);
    ScopedFakeClock fake(t);
    EXPECT_EQ(Now(), t);
    EXPECT_EQ(Date(), 729274.0);
    EXPECT_EQ(Time(), t - 729274.0);
}

// Day numbers that no calendar date has: a damaged settings file can hold
// them, and the decoding must refuse them instead of looping or overflowing.
TEST(DecodeDate, ValuesBeyondTheCalendarAreAConversionError)
{
    // A null message means that only the throwing is checked, not the wording. That row lies about
    // 9 microseconds before the end of 31 December 9999; it is still below the next day number,
    // but rounding to milliseconds carries it into the year 10000, which has no date.
    const struct Row {
        const char *name;
        TDateTime value;
        const char *message;
    } rows[] = {
        {"year_beyond_an_int", 1.00005785039900E+0012, "'1000057850399' is not a valid date and time"},
        {"first_day_of_10000", LastDayNumber + 1, "'3652060' is not a valid date and time"},
        {"last_moment_rounds_into_10000", LastDayNumber + 0.9999999999, nullptr},
        {"beyond_2_63", 1e300, "'1e+300' is not a valid date and time"},
        {"far_before_day_one", -1e19, "'-1e+19' is not a valid date and time"},
        {"nan", std::nan(""), "'nan' is not a valid date and time"},
        {"infinity", HUGE_VAL, "'inf' is not a valid date and time"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        int y = 0, m = 0, d = 0;
        const std::string message = thrownMessage<EConvertError>([&] { DecodeDate(r.value, y, m, d); });
        if (r.message)
            EXPECT_EQ(message, r.message);
        else
            EXPECT_NE(message, "<nothing thrown>");
        // The predicate answers false for these values, NaN and infinity included, without
        // throwing, so it can be asked before decoding.
        EXPECT_FALSE(IsValidDateTime(r.value));
    }
    // The time and weekday functions must refuse such values as well, even though they return no
    // date.
    int h = 0, n = 0, s = 0, ms = 0;
    EXPECT_NE(thrownMessage<EConvertError>([&] { DecodeTime(1e300, h, n, s, ms); }), "<nothing thrown>");
    EXPECT_NE(thrownMessage<EConvertError>([&] { WeekDay(std::nan("")); }), "<nothing thrown>");
}

TEST(IsValidDateTime, FromTheFirstMomentOfYearOneToTheLastOfYear9999)
{
    // The valid range starts at exactly 1 and ends before LastDayNumber + 1. The last whole
    // millisecond of 9999 still belongs to it, while 0.999 falls on day 0.
    EXPECT_TRUE(IsValidDateTime(1));
    EXPECT_TRUE(IsValidDateTime(LastDayNumber + EncodeTime(23, 59, 59, 999)));
    EXPECT_TRUE(IsValidDateTime(EncodeDate(1996, 12, 5) + 0.5));
    EXPECT_FALSE(IsValidDateTime(0.999));
    EXPECT_FALSE(IsValidDateTime(-5));
    EXPECT_FALSE(IsValidDateTime(LastDayNumber + 1));
}
