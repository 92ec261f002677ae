#pragma once
// The texts of the cost overview over the running cost totals.
#include <string>
#include "counter/state/kostensummen.h"

namespace qb {

// The cost overview's texts.
std::string KostenDatumText(TDateTime datum);  // "Do., 05.12.1996"
std::string KostenBetragText(long double dm);  // "1.234,50 DM"
std::string KostenEinheitenText(Longint n);    // "1.234"
// "Telefonkostenübersicht über heute" when start and today are one day,
// otherwise the number of days with both counted ("... über 2 Tage").
std::string KostenTitel(TDateTime Start, TDateTime Heute);

} // namespace qb
