// The day radio that the Europe, world and T-Online calculators check when
// they open, on the calendar's days: ordinary days, holidays on workdays and
// on weekends, Easter Sunday, the days around the turn of the year.
#include <gtest/gtest.h>

#include <string>

#include "calculators/calcdays.h"
#include "tariff/ostern.h"
#include "tariff/werkzeug.h"
#include "computetest.h"

using namespace qb;
using namespace qb::test;

namespace {

struct Row {
    const char *name;
    int y, m, d;
    bool holidaysOn;
    ForeignDay foreign;
    bool tonlineWeekend;
};

const Row rows[] = {
    {"wednesday", 1997, 5, 14, true, Werktag, false},
    {"saturday", 1997, 5, 17, true, Wochenende, true},
    {"sunday", 1997, 5, 18, true, Wochenende, true},
    {"labour_day_on_a_thursday", 1997, 5, 1, true, Werktag, true},
    {"labour_day_on_a_thursday_switched_off", 1997, 5, 1, false, Werktag, false},
    {"ascension_thursday", 1997, 5, 8, true, Werktag, true},
    {"easter_sunday", 1997, 3, 30, true, Wochenende, true},
    {"easter_sunday_switched_off", 1997, 3, 30, false, Wochenende, true},
    {"unity_day_on_a_saturday", 1998, 10, 3, true, Wochenende, true},
    {"labour_day_on_a_saturday", 1999, 5, 1, true, Wochenende, true},
    {"23_december_tuesday", 1997, 12, 23, true, Werktag, false},
    {"christmas_eve_wednesday", 1997, 12, 24, true, Jahreswechsel, true},
    {"christmas_eve_switched_off", 1997, 12, 24, false, Jahreswechsel, false},
    {"27_december_saturday", 1997, 12, 27, true, Jahreswechsel, true},
    {"28_december_sunday", 1997, 12, 28, true, Jahreswechsel, true},
    {"29_december_monday", 1997, 12, 29, true, Jahreswechsel, false},
    {"new_years_eve", 1997, 12, 31, true, Jahreswechsel, true},
    {"new_years_day", 1998, 1, 1, true, Jahreswechsel, true},
    {"2_january_friday", 1998, 1, 2, true, Werktag, false},
};

TEST(DayPreselection, OnTheCalendarsDays)
{
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        FeiertagAktiv.fill(r.holidaysOn);
        std::string names;
        // At 23:59: only the date counts.
        const TDateTime today = EncodeDate(r.y, r.m, r.d) + EncodeTime(23, 59, 0, 0);
        const int typ = TagesTyp(today, names);
        EXPECT_EQ(foreignDayOf(today, typ), r.foreign);
        EXPECT_EQ(tonlineWeekendOf(typ), r.tonlineWeekend);
    }
    FeiertagAktiv.fill(false);
}

} // namespace
