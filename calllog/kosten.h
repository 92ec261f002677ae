#pragma once
// The running cost totals, [Protokoll] "Kosten": start date (item 0), unit
// costs, T-Online and online-service surcharges, their total (items 1-4, DM)
// and the charged units (item 5, a 32-bit number), followed by the switches
// and the basic monthly fee of the cost overview (items 6-9).
#include <string>
#include "platform/core/datetime.h"
#include "platform/core/numbers.h"

namespace qb {

struct Kostensummen {
    TDateTime seit = 0;
    long double einheitenKosten = 0; // DM
    long double tOnline = 0;
    long double online = 0;
    long double gesamt = 0;
    Longint einheiten = 0;
};

// Items 0-5 with their defaults (item 0: today).
Kostensummen KostensummenLesen();

// The cost overview's texts.
std::string KostenDatumText(TDateTime datum);  // "Do., 05.12.1996"
std::string KostenBetragText(long double dm);  // "1.234,50 DM"
std::string KostenEinheitenText(Longint n);    // "1.234"
// "Telefonkostenübersicht über heute" when start and today are one day,
// otherwise the number of days with both counted ("... über 2 Tage").
std::string KostenTitel(TDateTime Start, TDateTime Heute);

} // namespace qb
