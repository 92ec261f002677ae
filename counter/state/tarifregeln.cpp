/*
 * Pure date and hour rules that choose table columns and City offers; nothing is kept between
 * calls. The Europe and world rules share one season test, which comes before the day type and
 * overrides it. The national rule has its own December days instead.
 */
#include "counter/state/tarifregeln.h"

#include <cmath>

namespace qb {

namespace {

struct Tag {
    int jahr, monat, tag;
};

Tag zerlegt(TDateTime heute)
{
    Tag t{};
    DecodeDate(std::floor(heute), t.jahr, t.monat, t.tag);
    return t;
}

// 24 to 31 December and New Year's Day: the foreign tariffs' holiday season.
bool Jahreswechsel(TDateTime heute)
{
    const Tag t = zerlegt(heute);
    return (t.monat == 12 && t.tag >= 24) || (t.monat == 1 && t.tag == 1);
}

} // namespace

int NationalSpalte(TDateTime heute, int stunde, int tagesTyp, bool mitDezember)
{
    const int wochentag = DayOfWeek(heute); // 1 Sunday ... 7 Saturday
    if (mitDezember) {
        const Tag t = zerlegt(heute);
        // Returns before the hour test, so a Friday 28 December at 22 h gives 3, not 1.
        if (t.monat == 12 && t.tag >= 27 && t.tag <= 30)
            return (wochentag == 1 || wochentag == 7) ? 2 : 3;
    }
    if (stunde >= 21) {
        if (wochentag == 1)
            return 0;
        if (wochentag == 6)
            return 1;
    }
    return tagesTyp;
}

int EuropaTag(TDateTime heute, int tagesTyp)
{
    if (Jahreswechsel(heute))
        return 1;
    // A holiday on a Wednesday yields 0, one on a Sunday 1.
    if (tagesTyp == 2) {
        const int wochentag = DayOfWeek(heute);
        return (wochentag == 1 || wochentag == 7) ? 1 : 0;
    }
    return tagesTyp;
}

int WeltTag(TDateTime heute) { return Jahreswechsel(heute) ? 1 : 0; }

CityRegel CitySpezialtarife(int tagesTyp, int stunde, bool cityWeekendInGebrauch)
{
    // Hour 20 is still inside, so the offers last until 20:59.
    if (stunde < 5 || stunde > 20)
        return {false, false, false};
    const bool wochenende = tagesTyp == 1 || tagesTyp == 2;
    if (wochenende && cityWeekendInGebrauch)
        return {true, false, false};
    if (wochenende)
        return {false, true, true};
    return {false, true, false};
}

} // namespace qb
