#include "calculators/calcframe_display.h"

#include "platform/core/format.h"
#include "tariff/tarifdat.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

CostDisplay costDisplay(Real48 cost, const CalculatorColors &colors)
{
    CostDisplay d;
    d.text = FormatFloat("0.00", cost) + " DM";
    d.color = cost >= colors.warnAmount ? colors.warnColor : CostNormalColor;
    return d;
}

std::string anyTimeText()
{
    return TarifzeitJederzeit(0) + "!";
}

std::string unitLengthText(long double unitLength)
{
    return "Einheitenlänge: " + FormatFloat("0.##", unitLength) + " Sek.";
}

Longint durationSeconds(Longint minutes, Longint seconds)
{
    return CheckedAdd<Longint>(CheckedMul<Longint>(minutes, 60), seconds);
}

Real48 unitsCost(long double units)
{
    // The product is formed with the full 0.12 of the extended type and only
    // rounded to the 48-bit format as it is passed, as is the step.
    return AufEinheitenRunden(units * 0.12L, 0.12L);
}

void chargeByUnits(CalculatorDisplay &d, Longint seconds, long double unitLength, bool gaugeVisible,
                   const CalculatorColors &colors)
{
    // The units keep the full precision of the extended type; only the cost
    // is held in the 48-bit format.
    const long double u = static_cast<long double>(seconds) / unitLength;
    d.units = unitsDisplay(usedPercent(u), seconds, u, gaugeVisible, colors.bands);
    d.cost = unitsCost(u);
    d.costText = costDisplay(d.cost, colors);
}

CalculatorDisplay chargeAtUnitLength(std::string tariffText, Real48 unitLength, Longint seconds,
                                     bool gaugeVisible, const CalculatorColors &colors)
{
    CalculatorDisplay d;
    d.tariffText = std::move(tariffText);
    d.unitLengthText = unitLengthText(unitLength);
    chargeByUnits(d, seconds, unitLength.value(), gaugeVisible, colors);
    return d;
}

Real48 onlineSurcharge(Longint seconds, Word stepSeconds, Word stepPfennig)
{
    // The options window never lets either be 0; a hand-edited settings file
    // could, and a step of 0 s would divide by zero.
    if (stepSeconds == 0 || stepPfennig == 0)
        return 0;
    const long double amount = static_cast<long double>(seconds) / stepSeconds * stepPfennig / 100;
    return AufEinheitenRunden(amount, static_cast<long double>(stepPfennig) / 100);
}

std::optional<int> hourFromText(std::string_view text, char separator)
{
    const std::size_t sep = text.find(separator);
    if (sep == std::string_view::npos)
        return std::nullopt;
    Longint hour = 0;
    if (!TryStrToInt(text.substr(0, sep), hour) || hour < 0 || hour > 23)
        return std::nullopt;
    return hour;
}

} // namespace qb
