#pragma once
// Rules of the tariff tables that the counter's lookup and the calculators
// share: which row of the mobile table a network takes, the "bis 20 Uhr"
// rule of the Europe tariffs, and the hours of the lower T-Online surcharge.
#include "platform/core/real48.h"

namespace qb {

// Row of TarifMobilfunk for the item of the network list D1, D2, E-Plus,
// C-Netz: D1 and D2 share one row. Any other item stays as it is, so that no
// selection (-1) remains an index the table refuses.
int MobilfunkSpalte(int netz);

// "bis 20 Uhr": on a workday of the Europe tables (tag 0) the standard tariff
// of the day hours lasts until 20 h in the zones Euro 1 and Euro City (zones 0
// and 2) when the caller asks for it; from 8 to 19 h the unit is then that of
// Bis20UhrTakt.
bool Bis20UhrGilt(int tag, int stunde, int zone);
// The zones that know the rule (Euro 1 and Euro City): the "bis 20 Uhr" box
// is offered for them only.
bool Bis20UhrZone(int zone);
// The unit length (s) of the standard tariff of the zone, as at 17 h.
Real48 Bis20UhrTakt(int zone);

// True when the T-Online surcharge of the other times applies: Saturdays,
// Sundays and holidays, and every day before 8 h and from 18 h.
bool TOnlineNebenzeit(int tagesTyp, int stunde);

} // namespace qb
