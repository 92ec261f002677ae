/*
 * Turns a call's duration and one unit length into units, a gauge percentage and a cost.
 * unitsAtNationalPrice works out the units once and feeds that same value to the gauge and to the
 * price.
 */
#include "calculators/calcunits.h"

#include "platform/core/numbers.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

long double callUnits(Longint seconds, Real48 unitLength)
{
    return snapToWhole(static_cast<long double>(seconds) / unitLength.value());
}

std::int16_t lastUnitPercent(long double units)
{
    // 2.25 units leave 0.25 and give 25; a whole count such as 15 gives 0.
    return RangeCast<std::int16_t>(Round(Frac(units) * 100));
}

CalculatorDisplay unitsAtNationalPrice(std::string tariffText, Real48 unitLength, Longint seconds,
                                       bool gaugeVisible, const CalculatorColors &colors,
                                       Real48 surcharge)
{
    CalculatorDisplay d;
    d.tariffText = std::move(tariffText);
    d.unitLengthText = unitLengthText(unitLength);
    const long double u = callUnits(seconds, unitLength);
    d.units = unitsDisplay(lastUnitPercent(u), seconds, u, gaugeVisible, colors.bands);
    d.cost = unitsCost(u) + surcharge.value();
    d.costText = costDisplay(d.cost, colors);
    return d;
}

} // namespace qb
