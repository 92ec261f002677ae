/*
 * Checks how FormatDateTime turns a pattern and a TDateTime into German text. Rows of pattern,
 * value and expected text go through one shared check, first for whole patterns and then for
 * single fields and literals. Further tests cover durations, the separators of the shared regional
 * settings, and values that must raise an error instead of giving text.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thrown.h"

using namespace qb;

namespace {

// Sunday, 7 September 1997, 07:05:03.045
const TDateTime sunday = EncodeDate(1997, 9, 7) + EncodeTime(7, 5, 3, 45);
// 19:05 on the same Sunday, so that the twelve-hour patterns have an hour to fold: 19 becomes 7
// pm.
const TDateTime evening = EncodeDate(1997, 9, 7) + EncodeTime(19, 5, 3, 0);

struct Row {
    const char *name;
    const char *pattern;
    TDateTime value;
    const char *expected;
};

// The trace names the failing row, which the shared EXPECT line alone could not tell.
void check(const Row *begin, const Row *end)
{
    for (const Row *r = begin; r != end; ++r) {
        SCOPED_TRACE(r->name);
        EXPECT_EQ(FormatDateTime(r->pattern, r->value), r->expected);
    }
}

} // namespace

TEST(FormatDateTime, PatternsOfTheProgram)
{
    // The letter m depends on what stands before it: after an hour field it means minutes, so
    // hh:mm:ss gives 05, while in dd.mm.yy it is the month 09. A third h changes nothing, and c
    // leaves the time out when the value is a whole day.
    const Row rows[] = {
        {"log_date", "dd.mm.yy", sunday, "07.09.97"},
        {"log_time", "hh:nn:ss", sunday, "07:05:03"},
        {"duration", "hhh:mm:ss", sunday, "07:05:03"},
        {"clock", "hh:mm:ss", sunday, "07:05:03"},
        {"cost_overview_date", "ddd., dd.mm.yyyy", sunday, "So., 07.09.1997"},
        {"holiday_caption", "ddd., d.m.yy", sunday, "So., 7.9.97"},
        {"monthly_log_name", "yyyymm", sunday, "199709"},
        {"time_edit_date", "dd/mm/yy", sunday, "07.09.97"},
        {"short_time", "t", sunday, "07:05"},
        {"long_time", "tt", sunday, "07:05:03"},
        {"short_date", "ddddd", sunday, "07.09.1997"},
        {"long_date", "dddddd", sunday, "Sonntag, 7. September 1997"},
        {"date_and_time", "c", sunday, "07.09.1997 07:05:03"},
        {"date_without_time", "c", EncodeDate(1997, 9, 7), "07.09.1997"},
    };
    check(std::begin(rows), std::end(rows));
}

TEST(FormatDateTime, FieldsAndLiterals)
{
    // Quoted text does not break the link between h and a later m. The ampm marker takes its text
    // from the regional settings, which are empty here, so just the blank before it remains.
    const Row rows[] = {
        {"unpadded", "h:m:s", sunday, "7:5:3"},
        {"m_after_h_is_minutes_even_past_literals", "h 'Uhr' mm", sunday, "7 Uhr 05"},
        {"m_after_day_is_month", "d.m.", sunday, "7.9."},
        {"mm_first_is_month", "mm", sunday, "09"},
        {"short_month", "mmm", sunday, "Sep"},
        {"long_month", "mmmm", sunday, "September"},
        {"long_day", "dddd", sunday, "Sonntag"},
        {"milliseconds", "ss,zzz", sunday, "03,045"},
        {"milliseconds_unpadded", "z", sunday, "45"},
        {"quoted_text", "\"am\" dd.", sunday, "am 07."},
        {"twelve_hour_clock", "h:nn am/pm", evening, "7:05 pm"},
        {"twelve_hour_capitals", "hh:nn AM/PM", sunday, "07:05 AM"},
        {"a_p", "h a/p", evening, "7 p"},
        {"regional_markers_are_empty", "hh ampm", evening, "07 "},
        {"march", "mmmm mmm", EncodeDate(1997, 3, 1), "März Mrz"},
        {"year_2000_two_digits", "yy", EncodeDate(2000, 1, 1), "00"},
    };
    check(std::begin(rows), std::end(rows));
}

TEST(FormatDateTime, DurationsShowTheTimeOfDayOnly)
{
    // A duration is formatted like a time of day, so whole days drop out: one day plus 01:00:01
    // shows 01:00:01, not 25:00:01.
    const TDateTime start = EncodeDate(1997, 9, 7) + EncodeTime(23, 59, 30, 0);
    const Row rows[] = {
        {"twelve_minutes", "hhh:mm:ss", EncodeTime(0, 12, 15, 0), "00:12:15"},
        {"start_of_a_call", "hhh:mm:ss", 0, "00:00:00"},
        {"across_midnight", "hhh:mm:ss", (start + 31.0 / 86400) - start, "00:00:31"},
        {"more_than_a_day", "hhh:mm:ss", 1 + EncodeTime(1, 0, 1, 0), "01:00:01"},
    };
    check(std::begin(rows), std::end(rows));
}

TEST(FormatDateTime, ShortDayNamesHaveTwoLettersAndNoStop)
{
    const char *names[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // Day 729274 is a Sunday, so adding 0 to 6 walks through the names in the order of the array.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FormatDateTime("ddd", 729274.0 + i), names[i]);
    }
}

TEST(FormatDateTime, SeparatorsComeFromTheRegionalSettings)
{
    // Regional() is shared by the whole process; without the restore, later tests would format
    // with these separators.
    ScopedRegionalSettings restore;
    Regional().TimeSeparator = '.';
    Regional().DateSeparator = '-';
    EXPECT_EQ(FormatDateTime("hh:nn:ss", sunday), "07.05.03");
    EXPECT_EQ(FormatDateTime("dd/mm/yy", sunday), "07-09-97");
    EXPECT_EQ(FormatDateTime("dd.mm.yy", sunday), "07.09.97"); // "." is text
}

TEST(FormatDateTime, ANegativeDurationIsADivisionError)
{
    const TDateTime setBack = -1.0 / 24;
    EXPECT_EQ(thrownMessage<EDivByZero>([&] { FormatDateTime("hhh:mm:ss", setBack); }), "Division by zero");
}

TEST(FormatDateTime, AValueBeyondTheCalendarIsAConversionErrorWhateverThePattern)
{
    // The quoted pattern contains no date or time field and still throws, so the value is checked
    // whether or not the pattern uses it.
    for (const char *pattern : {"ddd., dd.mm.yyyy", "hh:nn", "'text only'"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(thrownMessage<EConvertError>([&] { FormatDateTime(pattern, 1.00005785039900E+0012); }),
                  "'1000057850399' is not a valid date and time");
        EXPECT_NE(thrownMessage<EConvertError>([&] { FormatDateTime(pattern, std::nan("")); }),
                  "<nothing thrown>");
    }
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy", LastDayNumber), "31.12.9999");
}
