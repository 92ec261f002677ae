#pragma once
// Which day radio a calculator checks when it opens, from today's date and
// its day type (TagesTyp: 0 workday, 1 Saturday or Sunday, 2 enabled holiday,
// 3 workday from 27 to 30 December). No Qt here.
#include "platform/core/datetime.h"

namespace qb {

// The day radios of the Europe and world calculators, whose tables know only
// workdays and the weekend tariff.
enum class ForeignDay {
    Werktag,       // OWerktag
    Wochenende,    // OSonntag
    Jahreswechsel, // OWeihnachtsTage: 24 December to 1 January
};

// From 24 to 31 December and on 1 January the days' radio; otherwise the
// weekend radio on Saturdays and Sundays, holidays among them (they cost the
// weekend tariff as any weekend day), and the workday radio on every other
// day, holidays on a workday and 27 to 30 December included - as the counter
// charges these calls.
ForeignDay foreignDayOf(TDateTime today, int tagesTyp);

// The T-Online calculator's "Sa., S&o., Feiertag" radio: on Saturdays,
// Sundays and every enabled holiday, the days on which the counter charges
// the surcharge of the other times all day.
bool tonlineWeekendOf(int tagesTyp);

} // namespace qb
