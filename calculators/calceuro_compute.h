#pragma once
// The Europe calculator's computation as a pure function: from the zone, the
// day radio, the hour, the duration and the "bis 20 Uhr" box to every text,
// colour and gauge value the window shows.
#include "calculators/calcdays.h"
#include "calculators/calcframe_display.h"

namespace qb {

struct EuroInput {
    ForeignDay day = ForeignDay::Werktag;
    int hour = 0; // 0-23
    int zone = 0; // 0 Euro 1, 1 Euro 2, 2 Euro City
    Longint minutes = 0;
    Longint seconds = 0;
    // KBis20Uhr checked. It counts only with the workday radio and never for
    // Euro 2, whose box is disabled but keeps its check.
    bool bis20Uhr = false;
};

// An hour or zone outside its range throws ERangeError, a duration beyond
// 32 bits EIntOverflow.
CalculatorDisplay computeEuro(const EuroInput &in, bool gaugeVisible, const CalculatorColors &colors);

} // namespace qb
