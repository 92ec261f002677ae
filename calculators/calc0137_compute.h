#pragma once
// The 0137/0138 calculator's computation as a pure function: from the
// duration to every text, colour and gauge value the window shows. Televoting
// and teledialogue cost alike at any time: setting up the call costs two
// units, which cover its first 20 seconds, and every further 20 seconds begun
// one more.
#include "calculators/calcframe_display.h"

namespace qb {

// s per unit of 0137 and 0138 numbers.
inline constexpr int Takt0137 = 20;

// gaugeVisible is the gauge's own visibility flag before this display. A
// duration beyond 32 bits throws EIntOverflow.
CalculatorDisplay compute0137(Longint minutes, Longint seconds, bool gaugeVisible,
                              const CalculatorColors &colors);

} // namespace qb
