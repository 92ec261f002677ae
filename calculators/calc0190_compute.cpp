/*
 * Turns a service digit and a duration into the 0190 window's display: Takt0190 gives the unit
 * length, and chargeByUnits completes the display from it.
 */
#include "calculators/calc0190_compute.h"

#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay compute0190(const Service0190Input &in, bool gaugeVisible,
                              const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = anyTimeText();
    const long double L = Takt0190[in.service];
    d.unitLengthText = unitLengthText(L);
    chargeByUnits(d, durationSeconds(in.minutes, in.seconds), L, gaugeVisible, colors);
    return d;
}

} // namespace qb
