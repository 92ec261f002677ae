#include "calculators/calcwelt_compute.h"

#include "tariff/tarifdat.h"

namespace qb {

CalculatorDisplay computeWorld(const WorldInput &in, bool gaugeVisible, const CalculatorColors &colors)
{
    const int tag = in.day == ForeignDay::Werktag ? 0 : 1;
    const Real48 L = TarifWelt[in.hour][in.zone][tag];
    std::string tariff;
    if (in.day == ForeignDay::Jahreswechsel) {
        // The turn of the year has texts of its own: only Welt 1 has a
        // saving tariff, and it then holds round the clock.
        tariff = in.zone == 0 ? "Spartarif - 24 h" : "Standardtarif - 24 h";
    } else {
        tariff = TarifzeitWelt(in.hour, in.zone, tag);
    }
    CalculatorDisplay d;
    d.tariffText = std::move(tariff);
    d.unitLengthText = unitLengthText(L);
    chargeByUnits(d, durationSeconds(in.minutes, in.seconds), L.value(), gaugeVisible, colors);
    return d;
}

} // namespace qb
