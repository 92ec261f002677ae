#include "tariff/einheitenanzeige.h"

#include "platform/core/format.h"
#include "platform/core/numbers.h"

namespace qb {

UnitsDisplay unitsDisplay(std::int16_t pct, std::int32_t seconds, long double units,
                          bool gaugeVisible, const std::array<std::int32_t, 5> &bands)
{
    UnitsDisplay d;
    d.gaugeVisible = gaugeVisible;
    if (seconds == 0) {
        if (gaugeVisible) {
            d.gaugeVisible = false;
            d.secondsText = "Keine Einheiten";
            d.unitsText = "berechnet!";
        }
        d.lastPct = pct;
        return d;
    }
    if (pct == 0)
        pct = Frac(units) * 100 > 0 ? 1 : 100;
    d.gaugeProgress = pct;
    if (pct >= 0 && pct <= 100) {
        const int band = pct <= 20 ? 0 : pct <= 40 ? 1 : pct <= 60 ? 2 : pct <= 80 ? 3 : 4;
        d.gaugeColor = bands[static_cast<std::size_t>(band)];
    }
    d.gaugeVisible = true;
    d.secondsText = FormatFloat("#,##0", seconds) + " Sekunden = ";
    d.unitsText = FormatFloat("#,##0.00", units) + " Einheiten";
    d.lastPct = pct;
    return d;
}

} // namespace qb
