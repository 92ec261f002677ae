/*
 * Prices a T-Online connection in two parts: the units of the national City tariff, and a
 * surcharge for every started minute. The surcharge is added to the cost in the finished display,
 * whose cost text is then written anew.
 */
#include "calculators/tonline_compute.h"

#include "platform/core/format.h"
#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

TOnlineDisplay computeTOnline(const TOnlineInput &in, bool gaugeVisible, const CalculatorColors &colors)
{
    constexpr int City = 0;
    const int tag = in.weekend ? 1 : 0;
    // The surcharge sum is held in 32 bits: hand-edited surcharges up to
    // 65535 Pf each cannot overflow it.
    Longint z = TOnlineNebenzeit(tag, in.hour) ? in.zuschlagRest : in.zuschlagTag;
    if (in.btxPlus)
        z += in.btxPlusZuschlag;
    else if (in.internet)
        z += in.internetZuschlag;

    TOnlineDisplay t;
    t.surcharge = z;
    t.surchargeText = "+ " + FormatFloat("0.00", z) + " Pf/ Min. Zuschlag";
    const Longint s = durationSeconds(in.minutes, in.seconds);
    // Every started minute costs the surcharge.
    const Real48 minutes = AufEinheitenRunden(static_cast<long double>(s) / 60, 1);
    // Dividing by 100 turns Pfennig into marks: 61 seconds count as 2 minutes, which at 6 Pf make
    // 0.12 DM.
    const Real48 surcharge = minutes.value() * z / 100;
    t.display = chargeAtUnitLength(TarifzeitNational(in.hour, tag, City), TarifNational[in.hour][City][tag], s,
                                   gaugeVisible, colors);
    CalculatorDisplay &d = t.display;
    d.cost = d.cost + surcharge.value();
    d.costText = costDisplay(d.cost, colors);
    return t;
}

} // namespace qb
