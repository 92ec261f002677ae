#include "calculators/calcpers_compute.h"

namespace qb {

CalculatorDisplay computePersonal(const PersonalInput &in, bool gaugeVisible,
                                  const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = anyTimeText();
    Real48 L = in.unitLength;
    if (L > 0 && L < ShortestPersonalUnit)
        L = ShortestPersonalUnit;
    d.unitLengthText = unitLengthText(L);
    const Longint s = durationSeconds(in.minutes, in.seconds);
    if (L > 0) {
        chargeByUnits(d, s, L.value(), gaugeVisible, colors);
    } else {
        // No time units: no units, and the gauge of a call that has begun
        // shows full, as for a unit used to its end.
        d.units = unitsDisplay(0, s, 0, gaugeVisible, colors.bands);
        d.cost = 0;
        d.costText = costDisplay(d.cost, colors);
    }
    return d;
}

} // namespace qb
