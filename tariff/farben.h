#pragma once
// Colour and warning settings of the counter gauge ([Farben] "Balken") and of
// the calculators ([Farben] "Rechner"), and the units display of a calculator.
#include <array>
#include <cstdint>
#include "platform/core/real48.h"
#include "platform/ui/colors.h"
#include "tariff/einheitenanzeige.h"

namespace qb {

class TGauge;
class TLabel;

// Counter gauge colour for 0-20, 21-40, 41-60, 61-80 and 81-100 per cent.
extern std::array<TColor, 5> BalkenFarbe;
extern TColor WarnFarbeZaehler;
extern Real48 WarnBetragZaehler;   // DM
extern bool WarnfarbeFuerAlle;     // the warning colour applies to all three displays
extern bool WarnLEDAnzeigen;       // also [Optionen] "Warn-LED" item 0
// Calculator pie colour for the same five bands.
extern std::array<TColor, 5> RechnerFarbe;
extern TColor WarnFarbeRechner;
extern Real48 WarnBetragRechner;   // DM

// A stored colour outside the colour type's range raises ERangeError at that
// item; the items read before it keep their new values.
void BalkenFarbenLesen();
void BalkenFarbenSchreiben();
void RechnerFarbenLesen();
void RechnerFarbenSchreiben();
void resetFarben();

// Shows seconds, units and the use of the last unit (pct, from
// usedPercent(units)) in a calculator; lastPct := the corrected pct.
void EinheitenAnzeigen(std::int16_t &pct, std::int16_t &lastPct, std::int32_t seconds,
                       long double units, TGauge &gauge, TLabel &labelSekunden,
                       TLabel &labelEinheiten);

// Puts a computed units display on its controls. lastPct is the percentage
// shown before: a shrinking bar moves before it changes colour, a growing one
// after, so it never shows a wide bar in the colour of a narrow one.
void showUnitsDisplay(const UnitsDisplay &d, std::int16_t lastPct, TGauge &gauge,
                      TLabel &labelSekunden, TLabel &labelEinheiten);

} // namespace qb
