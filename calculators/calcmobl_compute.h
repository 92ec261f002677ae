#pragma once
// The mobile calculator's computation as a pure function: from the network,
// the kind of day, the hour and the duration to every text, colour and gauge
// value the window shows.
#include "calculators/calcframe_display.h"

namespace qb {

struct MobileInput {
    bool weekend = false; // "Sa., S&o., Feiertag" checked rather than "&Werktag"
    int hour = 0;         // 0-23
    int network = 0;      // item of the network list: 0 D1, 1 D2, 2 E-Plus, 3 C-Netz
    Longint minutes = 0;
    Longint seconds = 0;
};

// The day radio checked at opening for today's day type: every day but a
// plain workday takes the weekend column, holidays and 27-30 December
// included, for the mobile table gives them all that column's tariff.
bool mobileWeekend(int tagesTyp);

// gaugeVisible is the gauge's own visibility flag before this display. An hour
// or network outside its range throws ERangeError, a duration beyond 32 bits
// EIntOverflow.
CalculatorDisplay computeMobile(const MobileInput &in, bool gaugeVisible,
                                const CalculatorColors &colors);

} // namespace qb
