// Day columns of the national, Europe and world tables and the hours of the
// City special tariffs.
#include <gtest/gtest.h>

#include "counter/state/tarifregeln.h"
#include "platform/core/datetime.h"

using namespace qb;

namespace {

// Gives midnight of the day. The hour goes to NationalSpalte as an argument of its own, so a row's
// date carries no time.
TDateTime tag(int y, int m, int d) { return EncodeDate(y, m, d); }

// The column follows from the date, the hour, the calendar's day type and the December switch
// together. At 21 h an ordinary day moves on to the type of the day after it: Friday 7 March
// passes type 0 and gets column 1, Sunday 9 March passes type 1 and gets column 0. Late December
// is exempt: Monday the 30th stays in column 3 and Sunday the 29th in column 2.
TEST(NationalSpalte, DayRulesByDateAndHour)
{
    // 1996/97 calendar: 7 Mar 1997 Friday, 9 Mar Sunday, 28 Dec 1996
    // Saturday, 30 Dec 1996 Monday, 28 Mar 1997 Good Friday, 30 Mar Easter Sunday.
    ASSERT_EQ(DayOfWeek(tag(1997, 3, 7)), 6);
    // DayOfWeek counts from Sunday as 1. ASSERT ends the test here, because with a wrong weekday
    // the rows below would fail for a misleading reason.
    ASSERT_EQ(DayOfWeek(tag(1996, 12, 28)), 7);
    ASSERT_EQ(DayOfWeek(tag(1996, 12, 30)), 2);
    // tagesTyp and spalte share one code: 0 workday, 1 weekend, 2 holiday, 3 December workday.
    // Without mitDezember, Saturday 28 December stays 1 instead of becoming 2.
    struct Row {
        const char *name;
        TDateTime heute;
        int stunde, tagesTyp;
        bool mitDezember;
        int spalte;
    } rows[] = {
        {"friday_2130_weekend_column", tag(1997, 3, 7), 21, 0, true, 1},
        {"friday_2059_still_workday", tag(1997, 3, 7), 20, 0, true, 0},
        {"sunday_2130_workday_column", tag(1997, 3, 9), 21, 1, true, 0},
        {"sunday_10_weekend_column", tag(1997, 3, 9), 10, 1, true, 1},
        {"saturday_23_stays_weekend", tag(1997, 3, 8), 23, 1, true, 1},
        {"saturday_28_december_holiday_column", tag(1996, 12, 28), 10, 1, true, 2},
        {"monday_30_december_2130_december_column", tag(1996, 12, 30), 21, 3, true, 3},
        {"sunday_29_december_2130_holiday_column", tag(1996, 12, 29), 21, 1, true, 2},
        {"tonline_saturday_28_december_weekend", tag(1996, 12, 28), 10, 1, false, 1},
        {"tonline_monday_30_december_calendar_type", tag(1996, 12, 30), 10, 3, false, 3},
        {"tonline_monday_30_december_2130_calendar_type", tag(1996, 12, 30), 21, 3, false, 3},
        {"good_friday_10_holiday_column", tag(1997, 3, 28), 10, 2, true, 2},
        {"good_friday_21_weekend_column", tag(1997, 3, 28), 21, 2, true, 1},
        {"easter_sunday_21_workday_column", tag(1997, 3, 30), 21, 2, true, 0},
        {"wednesday_workday", tag(1997, 3, 5), 10, 0, true, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NationalSpalte(r.heute, r.stunde, r.tagesTyp, r.mitDezember), r.spalte);
    }
}

// EuropaTag weighs the day type against the weekday, while WeltTag knows the date alone. A
// Saturday is therefore weekend for Europe and workday for the world table; from 24 December and
// on New Year's Day both give 1, on 23 December and 2 January both give 0.
TEST(EuropaWeltTag, HolidaySeasonWeekendsAndHolidays)
{
    ASSERT_EQ(DayOfWeek(tag(1996, 5, 1)), 4); // Labour Day 1996, a Wednesday
    // Both holidays pass type 2, so the weekday alone must produce the different Europe results 0
    // and 1.
    ASSERT_EQ(DayOfWeek(tag(1998, 10, 3)), 7); // Unity Day 1998, a Saturday
    struct Row {
        const char *name;
        TDateTime heute;
        int tagesTyp;
        int europa, welt;
    } rows[] = {
        {"holiday_on_wednesday_is_workday", tag(1996, 5, 1), 2, 0, 0},
        {"holiday_on_saturday_is_weekend", tag(1998, 10, 3), 2, 1, 0},
        {"new_year", tag(1997, 1, 1), 2, 1, 1},
        {"second_january", tag(1997, 1, 2), 0, 0, 0},
        {"saturday_no_holiday", tag(1997, 3, 8), 1, 1, 0},
        {"world_saturday_in_june", tag(1997, 6, 7), 1, 1, 0},
        {"christmas_eve_workday", tag(1997, 12, 24), 2, 1, 1},
        {"23_december", tag(1997, 12, 23), 0, 0, 0},
        {"29_december_workday_type_3", tag(1997, 12, 29), 3, 1, 1},
        {"new_years_eve", tag(1997, 12, 31), 2, 1, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(EuropaTag(r.heute, r.tagesTyp), r.europa);
        EXPECT_EQ(WeltTag(r.heute), r.welt);
    }
}

// Hours 5 to 20 are inside, 4 and 21 outside, so the tariffs run until 20:59.
TEST(CitySpezialtarife, ByHourAndDay)
{
    // CityWeekend displaces CityPlus on types 1 and 2 when it is in use; if it is not, CityPlus is
    // offered there with plusZuerst set.
    struct Row {
        const char *name;
        int tagesTyp, stunde;
        bool weekendInGebrauch;
        bool aktiv, plus, plusZuerst;
    } rows[] = {
        {"workday_10_cityplus", 0, 10, true, false, true, false},
        {"december_workday_10_cityplus", 3, 10, true, false, true, false},
        {"sunday_10_cityweekend_in_use", 1, 10, true, true, false, false},
        {"holiday_10_cityweekend_in_use", 2, 10, true, true, false, false},
        {"sunday_10_without_cityweekend", 1, 10, false, false, true, true},
        {"workday_5_first_hour", 0, 5, false, false, true, false},
        {"sunday_20_last_hour", 1, 20, true, true, false, false},
        {"workday_21_none", 0, 21, true, false, false, false},
        {"sunday_4_none", 1, 4, true, false, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const CityRegel g = CitySpezialtarife(r.tagesTyp, r.stunde, r.weekendInGebrauch);
        EXPECT_EQ(g.weekendAktiv, r.aktiv);
        EXPECT_EQ(g.plusSichtbar, r.plus);
        EXPECT_EQ(g.plusZuerst, r.plusZuerst);
    }
}

} // namespace
