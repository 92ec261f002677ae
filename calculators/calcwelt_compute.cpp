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
    return chargeAtUnitLength(std::move(tariff), L, durationSeconds(in.minutes, in.seconds), gaugeVisible,
                              colors);
}

} // namespace qb
