#pragma once
// The running cost totals, [Protokoll] "Kosten": start date (item 0), unit
// costs, T-Online and online-service surcharges, their total (items 1-4, DM)
// and the charged units (item 5, a 32-bit number). Items 6-9 are the switches
// and the basic monthly fee of the cost overview. This is their one reader
// and writer: the counting engine adds each call, the cost overview resets.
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
// Writes items 0-5.
void KostensummenSchreiben(const Kostensummen &k);

} // namespace qb
