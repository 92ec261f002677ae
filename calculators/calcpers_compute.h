#pragma once
// The personal-tariff calculator's computation as a pure function: from the
// chosen tariff's unit length and the duration to every text, colour and
// gauge value the window shows.
#include "calculators/calcframe_display.h"

namespace qb {

struct PersonalInput {
    // The chosen tariff's seconds per unit, as the main window holds it now;
    // 0 or below: a tariff without time units, which costs nothing here.
    Real48 unitLength = 0;
    Longint minutes = 0;
    Longint seconds = 0;
};

// The shortest unit length the calculator divides by (s). Only a settings
// file edited by hand holds a shorter one above 0; it is taken as this, as
// the counter takes it, so that the units stay within their range.
inline constexpr long double ShortestPersonalUnit = 0.01L;

// gaugeVisible is the gauge's own visibility flag before this display. A
// duration beyond 32 bits throws EIntOverflow.
CalculatorDisplay computePersonal(const PersonalInput &in, bool gaugeVisible,
                                  const CalculatorColors &colors);

} // namespace qb
