/*
 * Answers tariff questions from the arguments alone, except for the unit length, which is read
 * from TarifEuro.
 */
#include "tariff/tariffrules.h"

#include "tariff/tarifdat.h"

namespace qb {

int MobilfunkSpalte(int netz)
{
    switch (netz) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return netz;
    }
}

bool Bis20UhrGilt(int tag, int stunde, int zone)
{
    return tag == 0 && stunde >= 8 && stunde <= 19 && Bis20UhrZone(zone);
}

bool Bis20UhrZone(int zone) { return zone == 0 || zone == 2; }

// Zone 0 gives 7.5 s and zone 2 gives 8.6 s; a zone outside 0 to 2 throws ERangeError.
Real48 Bis20UhrTakt(int zone) { return TarifEuro[17][zone][0]; }

bool TOnlineNebenzeit(int tagesTyp, int stunde)
{
    return tagesTyp == 1 || tagesTyp == 2 || stunde >= 18 || stunde < 8;
}

} // namespace qb
