#include "calculators/calc0180_compute.h"

#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay compute0180(const Service0180Input &in, bool gaugeVisible, std::int16_t lastPct,
                              const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = anyTimeText();
    const Longint s = durationSeconds(in.minutes, in.seconds);
    if (in.service == 0) {
        // One unit for the whole call, whatever its length. The cost keeps
        // navy even where one unit reaches the warning amount.
        d.unitLengthText = "Einheitenlänge: unbegrenzt";
        const int units = s == 0 ? 0 : 1;
        d.units.gaugeVisible = false;
        d.units.secondsText = secondsLabelText(s);
        d.units.unitsText = unitsLabelText(units);
        d.units.lastPct = lastPct;
        d.cost = units * 0.12L;
        d.costText = costDisplay(d.cost, colors);
        d.costText.color = CostNormalColor;
        return d;
    }
    const long double L = Takt0180[in.service];
    d.unitLengthText = unitLengthText(L);
    chargeByUnits(d, s, L, gaugeVisible, colors);
    return d;
}

} // namespace qb
