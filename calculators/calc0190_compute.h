#pragma once
// The 0190 calculator's computation as a pure function: from the service
// number's fifth digit and the duration to every text, colour and gauge value
// the window shows.
#include "calculators/calcframe_display.h"

namespace qb {

struct Service0190Input {
    int service = 0; // 0 for 01901 ... 8 for 01909
    Longint minutes = 0;
    Longint seconds = 0;
};

// gaugeVisible is the gauge's own visibility flag before this display. A
// service outside 0-8 throws ERangeError, a duration beyond 32 bits
// EIntOverflow.
CalculatorDisplay compute0190(const Service0190Input &in, bool gaugeVisible,
                              const CalculatorColors &colors);

} // namespace qb
