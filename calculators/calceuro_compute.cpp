#include "calculators/calceuro_compute.h"

#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"

namespace qb {

CalculatorDisplay computeEuro(const EuroInput &in, bool gaugeVisible, const CalculatorColors &colors)
{
    // The weekend column holds from 24 December to 1 January as on weekends.
    const int tag = in.day == ForeignDay::Werktag ? 0 : 1;
    Real48 L = TarifEuro[in.hour][in.zone][tag];
    std::string tariff;
    // The text names the standard tariff until 20 h also from 8 to 18 h,
    // when the unit is the table's own.
    if (in.bis20Uhr && Bis20UhrGilt(tag, in.hour, in.zone)) {
        L = Bis20UhrTakt(in.zone);
        tariff = "Standardtarif - 20 Uhr";
    } else {
        tariff = TarifzeitEuro(in.hour, in.zone, tag);
    }
    return chargeAtUnitLength(std::move(tariff), L, durationSeconds(in.minutes, in.seconds), gaugeVisible,
                              colors);
}

} // namespace qb
