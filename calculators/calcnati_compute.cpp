#include "calculators/calcnati_compute.h"

#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay computeNational(const NationalInput &in, bool gaugeVisible,
                                  const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = TarifzeitNational(in.hour, in.day, in.zone);
    const Real48 L = TarifNational[in.hour][in.zone][in.day];
    d.unitLengthText = unitLengthText(L);
    const Longint s = durationSeconds(in.minutes, in.seconds);
    // The units keep the full precision of the extended type; only the cost
    // is held in the 48-bit format.
    const long double u = static_cast<long double>(s) / L.value();
    const std::int16_t pct = RangeCast<std::int16_t>(Round(Frac(u) * 100));
    d.units = unitsDisplay(pct, s, u, gaugeVisible, colors.bands);
    Real48 cost = unitsCost(u);
    if (in.online)
        cost = cost + onlineSurcharge(s, in.onlineStepSeconds, in.onlineStepPfennig);
    d.cost = cost;
    d.costText = costDisplay(cost, colors);
    return d;
}

} // namespace qb
