#pragma once
// The world calculator's computation as a pure function: from the zone, the
// day radio, the hour and the duration to every text, colour and gauge value
// the window shows.
#include "calculators/calcdays.h"
#include "calculators/calcframe_display.h"

namespace qb {

struct WorldInput {
    ForeignDay day = ForeignDay::Werktag;
    int hour = 0; // 0-23
    int zone = 0; // 0 Welt 1 ... 3 Welt 4
    Longint minutes = 0;
    Longint seconds = 0;
};

// An hour or zone outside its range throws ERangeError, a duration beyond
// 32 bits EIntOverflow.
CalculatorDisplay computeWorld(const WorldInput &in, bool gaugeVisible, const CalculatorColors &colors);

} // namespace qb
