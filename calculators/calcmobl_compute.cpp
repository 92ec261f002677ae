/*
 * Works out the mobile display from plain values, without access to any window.
 */
#include "calculators/calcmobl_compute.h"

#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"

namespace qb {

bool mobileWeekend(int tagesTyp)
{
    return tagesTyp != 0;
}

CalculatorDisplay computeMobile(const MobileInput &in, bool gaugeVisible,
                                const CalculatorColors &colors)
{
    const int day = in.weekend ? 1 : 0;
    CalculatorDisplay d;
    d.tariffText = TarifzeitMobil(in.hour, day);
    // Seconds per unit for this hour, network and day; at 20 s, a 60 s call takes 3 units, 0.36
    // DM.
    const Real48 L = TarifMobilfunk[in.hour][MobilfunkSpalte(in.network)][day];
    d.unitLengthText = unitLengthText(L);
    chargeByUnits(d, durationSeconds(in.minutes, in.seconds), L.value(), gaugeVisible, colors);
    return d;
}

} // namespace qb
