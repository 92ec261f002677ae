#include "calculators/calcnati_compute.h"

#include "calculators/calcunits.h"
#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay computeNational(const NationalInput &in, bool gaugeVisible,
                                  const CalculatorColors &colors)
{
    const Longint s = durationSeconds(in.minutes, in.seconds);
    // The online surcharge is added to the units' cost and the sum held in
    // the 48-bit format.
    const Real48 online = in.online ? onlineSurcharge(s, in.onlineStepSeconds, in.onlineStepPfennig) : Real48(0);
    return unitsAtNationalPrice(TarifzeitNational(in.hour, in.day, in.zone),
                                TarifNational[in.hour][in.zone][in.day], s, gaugeVisible, colors,
                                online);
}

} // namespace qb
