#include "calculators/calcdays.h"

#include "counter/state/tarifregeln.h"
#include "tariff/tariffrules.h"

namespace qb {

ForeignDay foreignDayOf(TDateTime today, int tagesTyp)
{
    // The world tables' day is the weekend one exactly at the turn of the
    // year; the Europe tables' also on Saturdays, Sundays and holidays there.
    if (WeltTag(today) == 1)
        return ForeignDay::Jahreswechsel;
    return EuropaTag(today, tagesTyp) == 1 ? ForeignDay::Wochenende : ForeignDay::Werktag;
}

bool tonlineWeekendOf(int tagesTyp)
{
    // At midday the other times' surcharge holds only on the days it holds all day.
    return TOnlineNebenzeit(tagesTyp, 12);
}

} // namespace qb
