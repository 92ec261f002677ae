/*
 * Looks up the unit length for hour, zone and day, turns the duration into charged units and adds
 * the online surcharge last.
 */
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
    chargeByUnits(d, s, L.value(), gaugeVisible, colors);
    if (in.online) {
        d.cost = d.cost + onlineSurcharge(s, in.onlineStepSeconds, in.onlineStepPfennig);
        // chargeByUnits ran before the surcharge, so the text is made again from the raised sum.
        d.costText = costDisplay(d.cost, colors);
    }
    return d;
}

} // namespace qb
