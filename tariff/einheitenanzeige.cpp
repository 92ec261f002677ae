/*
 * Turns a call's seconds and units into texts, a percentage and a band colour without touching a
 * control. The percentage from usedPercent comes back as pct to unitsDisplay, which consults
 * unitFraction again when it is 0.
 */
#include "tariff/einheitenanzeige.h"

#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

long double unitFraction(long double units)
{
    return Frac(snapToWhole(units));
}

std::int16_t usedPercent(long double units)
{
    return RangeCast<std::int16_t>(Round(unitFraction(units) * 100));
}

std::string secondsLabelText(std::int32_t seconds)
{
    return FormatFloat("#,##0", seconds) + " Sekunden = ";
}

std::string unitsLabelText(long double units)
{
    return FormatFloat("#,##0.00", units) + " Einheiten";
}

UnitsDisplay unitsDisplay(std::int16_t pct, std::int32_t seconds, long double units,
                          bool gaugeVisible, const std::array<std::int32_t, 5> &bands)
{
    UnitsDisplay d;
    d.gaugeVisible = gaugeVisible;
    // The notice goes out only while the gauge is still visible; hiding it keeps repeated calls
    // from setting the labels again.
    if (seconds == 0) {
        if (gaugeVisible) {
            d.gaugeVisible = false;
            d.secondsText = "Keine Einheiten";
            d.unitsText = "berechnet!";
        }
        d.lastPct = pct;
        return d;
    }
    // A rounded 0 is ambiguous: 15.001 units leave 0.1 per cent and give 1, exactly 15 leave
    // nothing and give 100.
    if (pct == 0)
        pct = unitFraction(units) * 100 > 0 ? 1 : 100;
    d.gaugeProgress = pct;
    if (pct >= 0 && pct <= 100) {
        const int band = pct <= 20 ? 0 : pct <= 40 ? 1 : pct <= 60 ? 2 : pct <= 80 ? 3 : 4;
        d.gaugeColor = bands[static_cast<std::size_t>(band)];
    }
    d.gaugeVisible = true;
    d.secondsText = secondsLabelText(seconds);
    d.unitsText = unitsLabelText(units);
    d.lastPct = pct;
    return d;
}

} // namespace qb
