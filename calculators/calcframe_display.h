#pragma once
// What a calculator window shows, as pure functions of its inputs: the units
// display (seconds, units and the pie gauge), the cost display, the unit
// length text, the online-service surcharge and the hour read from a time
// text. Every calculator's computation builds a CalculatorDisplay from these;
// the window only puts it on its controls. No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/numbers.h"
#include "platform/core/real48.h"
#include "tariff/einheitenanzeige.h"

namespace qb {

// The online-service step of a computation that is given none (60 s at 10 Pf,
// the counter's start values).
constexpr std::uint16_t DefaultOnlineStepSeconds = 60;
constexpr std::uint16_t DefaultOnlineStepPfennig = 10;

// A Windows RGB colour value 0x00BBGGRR, or a negative system colour: the
// TColor of the window layer.
using ColorRef = std::int32_t;
// The cost's colour below the warning amount (clNavy).
constexpr ColorRef CostNormalColor = 0x800000;

// The calculator colour settings ([Farben] "Rechner").
struct CalculatorColors {
    std::array<ColorRef, 5> bands{}; // pie colour for 0-20, 21-40, 41-60, 61-80, 81-100 %
    ColorRef warnColor = 0;          // the cost's colour from the warning amount on
    Real48 warnAmount = 0;           // DM
};

struct CostDisplay {
    std::string text; // "0,24 DM": two decimals, no thousands separator
    ColorRef color = CostNormalColor;
};

// The warning colour from the warning amount on, else navy.
CostDisplay costDisplay(Real48 cost, const CalculatorColors &colors);

// Everything one computation of a calculator shows.
struct CalculatorDisplay {
    std::string tariffText;     // LTarif: the tariff period
    std::string unitLengthText; // LDauer
    UnitsDisplay units;
    Real48 cost = 0; // DM
    CostDisplay costText;
};

// "Tarif gilt zu jeder Zeit!": the period text of the tariffs that hold at any
// hour of any day.
std::string anyTimeText();

// "Einheitenlänge: 22,5 Sek."
std::string unitLengthText(long double unitLength);

// The duration of the spin edits in seconds, 32-bit checked (EIntOverflow).
Longint durationSeconds(Longint minutes, Longint seconds);

// The price of the started units: u x 0.12 DM rounded up to whole 0.12 DM.
Real48 unitsCost(long double units);

// The units display and the cost of s seconds at `unitLength` s per unit
// (above 0): the units s / L in full precision, the used part of the last unit
// from them, the started units at 0.12 DM and the cost's colour. gaugeVisible
// is the gauge's own visibility flag before this display.
void chargeByUnits(CalculatorDisplay &d, Longint seconds, long double unitLength, bool gaugeVisible,
                   const CalculatorColors &colors);

// The display of s seconds at `unitLength` s per unit: the tariff text, the
// unit length text, the units display and the cost (chargeByUnits).
CalculatorDisplay chargeAtUnitLength(std::string tariffText, Real48 unitLength, Longint seconds,
                                     bool gaugeVisible, const CalculatorColors &colors);

// The online-service surcharge for s seconds: each started step costs its
// price (s / step s x price Pf / 100, rounded up to whole price / 100 DM).
// A step of 0 s or a price of 0 Pf defines no surcharge and adds nothing.
Real48 onlineSurcharge(Longint seconds, Word stepSeconds, Word stepPfennig);

// The hour of a time text: the characters before the first separator as a
// decimal number. nullopt when there is none to read (no separator, no
// number before it, or no hour of a day, 0-23): the calculators then keep
// what they show.
std::optional<int> hourFromText(std::string_view text, char separator);

} // namespace qb
