#pragma once
// The units and the cost of a planned call at one unit length, as the
// calculators that charge the national unit price of 0.12 DM show them: the
// unit length text, the units display and the cost with its colour. No Qt here.
#include <string>

#include "calculators/calcframe_display.h"

namespace qb {

// The units of a call of s seconds at a unit length of L s, in the full
// precision of the extended type. A duration that is an exact multiple of the
// unit length counts as that whole number of units: the stored lengths
// (2.6 s, 5.63 s) are binary approximations, and 39 s at 2.6 s would
// otherwise begin a 16th unit on the gauge while the cost charges 15.
long double callUnits(Longint seconds, Real48 unitLength);

// Round(Frac(u) x 100), halves to even: the use of the last unit in per cent.
std::int16_t lastUnitPercent(long double units);

// The display of a call of s seconds at the unit length L: LDauer, the units
// display, and the cost of the started units at 0.12 DM plus `surcharge` (DM),
// held in the 48-bit format, with the warning colour from the warning amount.
// gaugeVisible is the gauge's own visibility flag before this display.
CalculatorDisplay unitsAtNationalPrice(std::string tariffText, Real48 unitLength, Longint seconds,
                                       bool gaugeVisible, const CalculatorColors &colors,
                                       Real48 surcharge = 0);

} // namespace qb
