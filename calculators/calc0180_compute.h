#pragma once
// The 0180 calculator's computation as a pure function: from the service
// number's fifth digit and the duration to every text, colour and gauge value
// the window shows. 01802 costs one unit for any call, 01803 and 01805 are
// charged by time units.
#include <cstdint>

#include "calculators/calcframe_display.h"

namespace qb {

struct Service0180Input {
    int service = 0; // 0 for 01802, 1 for 01803, 2 for 01805
    Longint minutes = 0;
    Longint seconds = 0;
};

// gaugeVisible is the gauge's own visibility flag before this display, lastPct
// the gauge percentage the previous display left: 01802 shows no gauge and
// hands it back unchanged. A service outside 0-2 throws ERangeError, a
// duration beyond 32 bits EIntOverflow.
CalculatorDisplay compute0180(const Service0180Input &in, bool gaugeVisible, std::int16_t lastPct,
                              const CalculatorColors &colors);

} // namespace qb
