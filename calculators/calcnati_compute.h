#pragma once
// The national calculator's computation as a pure function: from the zone,
// the kind of day, the hour, the duration and the online box to every text,
// colour and gauge value the window shows.
#include <cstdint>

#include "calculators/calcframe_display.h"

namespace qb {

struct NationalInput {
    int day = 0;  // column of the table: 0 workday, 1 Saturday or Sunday, 2 holiday, 3 27-30 December
    int hour = 0; // 0-23
    int zone = 0; // 0 City, 1 Region 50, 2 Region 200, 3 Fern
    Longint minutes = 0;
    Longint seconds = 0;
    bool online = false; // the online-service surcharge is added
    Word onlineStepSeconds = DefaultOnlineStepSeconds;
    Word onlineStepPfennig = DefaultOnlineStepPfennig;
};

// gaugeVisible is the gauge's own visibility flag before this display. An hour, day or zone
// outside its range throws ERangeError, a duration beyond 32 bits EIntOverflow.
CalculatorDisplay computeNational(const NationalInput &in, bool gaugeVisible,
                                  const CalculatorColors &colors);

} // namespace qb
