#pragma once
// The day and hour rules of the current tariff that need no window: which
// day column of the tables applies, which T-Online surcharge, and when the two
// City special tariffs are offered.
#include "platform/core/datetime.h"

namespace qb {

// Day column of TarifNational (0 workday, 1 Saturday/Sunday, 2 holiday,
// 3 workday 27-30 December), also the day type of its period text, for today
// at the hour `stunde`, the calendar giving `tagesTyp`.
// mitDezember (national calls): from 27 to 30 December column 2 on a
// Saturday or Sunday, else 3, whatever the hour. Otherwise (and always for
// T-Online): from 21 h on a Sunday counts as a workday and a Friday as
// weekend, as the night tariff of the next day begins then; other days take
// the calendar's type.
int NationalSpalte(TDateTime heute, int stunde, int tagesTyp, bool mitDezember);

// Day of the Europe tables: 1 (weekend tariff) from 24 to 31 December and on
// 1 January; a holiday counts as weekend only on a Saturday or Sunday.
int EuropaTag(TDateTime heute, int tagesTyp);
// Day of the world tables: 1 only from 24 to 31 December and on 1 January;
// Saturdays, Sundays and holidays are workdays there.
int WeltTag(TDateTime heute);

// What the City special tariffs do at an hour: CityWeekend active (its cover
// hidden) and the CityPlus box offered, and in which order the two switches
// are made (the CityPlus switch can uncheck the box, which looks the tariff
// up again).
struct CityRegel {
    bool weekendAktiv;
    bool plusSichtbar;
    bool plusZuerst; // CityPlus is switched before CityWeekend
};
// From 5 to 20 h: on Saturdays, Sundays and holidays CityWeekend when it is in
// use, else CityPlus; on other days CityPlus. At night neither.
CityRegel CitySpezialtarife(int tagesTyp, int stunde, bool cityWeekendInGebrauch);

} // namespace qb
