#include "calculators/calc0137_compute.h"

#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay compute0137(Longint minutes, Longint seconds, bool gaugeVisible,
                              const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = TarifzeitJederzeit(0);
    d.unitLengthText = unitLengthText(Takt0137);
    const Longint s = durationSeconds(minutes, seconds);
    long double u = static_cast<long double>(s) / Takt0137;
    // The used part of the current 20 seconds, taken before the set-up units.
    const std::int16_t pct = usedPercent(u);
    // The set-up's two units cover the first 20 seconds; after them every
    // 20 seconds begun is one unit more.
    if (s >= 1 && s <= Takt0137)
        u = 2;
    else if (s > Takt0137)
        u = u + 1;
    d.units = unitsDisplay(pct, s, u, gaugeVisible, colors.bands);
    // At 0 s with the gauge already hidden the units display shows nothing
    // anew: the labels then keep the seconds and units written before it.
    if (!d.units.secondsText)
        d.units.secondsText = secondsLabelText(s);
    if (!d.units.unitsText)
        d.units.unitsText = unitsLabelText(u);
    d.cost = unitsCost(u);
    d.costText = costDisplay(d.cost, colors);
    return d;
}

} // namespace qb
