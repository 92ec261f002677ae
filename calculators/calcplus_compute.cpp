#include "calculators/calcplus_compute.h"

#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "tariff/tarifdat.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

const char *const CityBudgetWarning =
    "Das Einheiten-Budget für den Abrechnungszeitraum\rist bei 400 Einheiten aufgebraucht!";

namespace {

constexpr int City = 0;
// Columns of TarifCitySpezial.
constexpr int PlusSeconds = 0, WeekendSeconds = 1, PlusPfennig = 2, WeekendPfennig = 3;

// Units, gauge and unit length of one column. A call of no units shows
// "Keine Einheiten" with its gauge hidden; the unit length label shows the
// unit length in place of the units display's seconds.
void showUnits(CityColumn &c, Longint s, long double u, Real48 L, std::int16_t &lastPct,
               const CalculatorColors &colors)
{
    if (u == 0) {
        c.unitsText = "Keine Einheiten";
        c.gaugeVisible = false;
    } else {
        const UnitsDisplay shown = unitsDisplay(usedPercent(u), s, u, true, colors.bands);
        c.unitsText = shown.unitsText.value_or("");
        c.gaugeVisible = true;
        c.gaugeProgress = shown.gaugeProgress;
        c.gaugeColor = shown.gaugeColor;
        lastPct = shown.lastPct;
    }
    c.unitLengthText = unitLengthText(L);
}

// The cost without a warning colour: this window has none.
std::string costText(Real48 cost)
{
    return FormatFloat("0.00", cost) + " DM";
}

} // namespace

std::string unitPriceText(long double pfennig)
{
    return "zu " + FormatFloat("0", pfennig) + " Pf";
}

CityDisplay computeCity(const CityInput &in, const CalculatorColors &colors)
{
    CityDisplay d;
    d.lastPct = in.lastPct;
    if (!in.cityPlus && !in.cityWeekend) {
        d.savingsText = "Keine Daten";
        d.savingsColor = NoSavingsColor;
        return d;
    }
    d.compared = true;

    // With both tariffs CityPlus holds on the workday radios, CityWeekend on the others.
    const bool workdayRadio = in.day == 0 || in.day == 3;
    const bool plus = in.cityPlus && in.cityWeekend ? workdayRadio : in.cityPlus;
    const int h = in.hour;

    CityColumn &normal = d.normal;
    normal.caption = "Normaltarif";
    normal.tariffText = TarifzeitNational(h, in.day, City);
    const Real48 LN = TarifNational[h][City][in.day];
    normal.unitPriceText = unitPriceText(12);

    // The special tariffs hold from 5 to 21 h, CityWeekend on weekends and
    // holidays only; otherwise the column repeats the normal tariff.
    CityColumn &special = d.special;
    const bool dayHours = h >= 5 && h <= 20;
    Real48 LS = LN;
    if (plus && dayHours) {
        special.caption = "CityPlus";
        LS = TarifCitySpezial[h][PlusSeconds];
        special.tariffText = "CityPlus 5-21 Uhr";
    } else if (!plus && (in.day == 1 || in.day == 2) && dayHours) {
        special.caption = "CityWeekend";
        LS = TarifCitySpezial[h][WeekendSeconds];
        special.tariffText = "CityWeekend 5-21 Uhr";
    } else {
        special.caption = normal.caption;
        special.tariffText = normal.tariffText;
    }

    const Longint s = durationSeconds(in.minutes, in.seconds);
    // The units keep the full precision of the extended type.
    const long double uN = static_cast<long double>(s) / LN.value();
    const long double uS = static_cast<long double>(s) / LS.value();
    // The budget counts fractional units: the 400th need only be reached.
    d.budgetWarning = in.budgetArmed && special.caption == "CityPlus" && uS >= CityPlusBudgetUnits;

    // The special price follows the tariff of the mode even where the column
    // repeats the normal tariff: outside 5-21 h both prices are 12 Pf.
    const Real48 P = TarifCitySpezial[h][plus ? PlusPfennig : WeekendPfennig];
    special.unitPriceText = unitPriceText(P);

    showUnits(normal, s, uN, LN, d.lastPct, colors);
    showUnits(special, s, uS, LS, d.lastPct, colors);

    Real48 cN = unitsCost(uN);
    Real48 cS = AufEinheitenRunden(uS * P.value() / 100, P.value() / 100);

    d.savingsColor = cN == cS ? NoSavingsColor : SavingsColor;
    if (cN > 0) {
        // The share is held in the 48-bit format; a share within 2^-32 of a
        // whole per cent is that per cent, as the round-up counts exact
        // amounts: 0,18 DM against 0,24 DM saves 25 %, not 24 %.
        const Real48 share = (1 - cS.value() / cN.value()) * 100;
        d.savingsPercent = Trunc(snapToWhole(share.value()));
        d.savingsText = FormatFloat("0.00", cN.value() - cS.value()) + " DM";
        d.savingsGaugeVisible = true;
    } else {
        d.savingsText = "Keine Daten";
        d.savingsGaugeVisible = false;
    }

    // The online surcharge costs the same under both tariffs: the savings leave it out.
    if (in.online) {
        const Real48 online = onlineSurcharge(s, in.onlineStepSeconds, in.onlineStepPfennig);
        cN = cN.value() + online.value();
        cS = cS.value() + online.value();
    }
    normal.cost = cN;
    special.cost = cS;
    normal.costText = costText(cN);
    special.costText = costText(cS);
    return d;
}

} // namespace qb
