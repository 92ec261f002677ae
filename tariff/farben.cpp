/*
 * Keeps the colour and warning settings in globals, moves them between memory and the settings
 * file, and puts a units display on its controls. Counter and calculator share readSet and
 * writeSet, each with its own key and defaults. EinheitenAnzeigen has unitsDisplay compute the
 * result from RechnerFarbe, then passes it to showUnitsDisplay, so newly read colours take effect
 * at the next display.
 */
#include "tariff/farben.h"

#include <QString>

#include "platform/core/errors.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "tariff/iniutil.h"

namespace qb {

std::array<TColor, 5> BalkenFarbe;
TColor WarnFarbeZaehler;
Real48 WarnBetragZaehler;
bool WarnfarbeFuerAlle;
bool WarnLEDAnzeigen;
std::array<TColor, 5> RechnerFarbe;
TColor WarnFarbeRechner;
Real48 WarnBetragRechner;

namespace {
constexpr std::array<TColor, 5> BalkenStandard{clLime, clAqua, clYellow, clFuchsia, clRed};
constexpr std::array<TColor, 5> RechnerStandard{clRed, clFuchsia, clYellow, clAqua, clLime};
const char *const Farben = "Farben";

TColor readColor(const char *key, int index, TColor def)
{
    // A missing item gives def, but text without a number reads as 0 and goes through the same
    // check as a stored colour.
    const std::int32_t c = IniReadItemLongint(Farben, key, index, def);
    if (!isValidColor(c))
        throw ERangeError();
    return c;
}

// Items 0-4 the bands, 5 the warning colour, 6 the warning amount.
void readSet(const char *key, std::array<TColor, 5> &bands, const std::array<TColor, 5> &defaults,
             TColor &warnColor, Real48 &warnAmount)
{
    for (int i = 0; i < 5; ++i)
        bands[static_cast<size_t>(i)] = readColor(key, i, defaults[static_cast<size_t>(i)]);
    warnColor = readColor(key, 5, clRed);
    warnAmount = IniReadItemFloat(Farben, key, 6, 5.0L);
}

void writeSet(const char *key, const std::array<TColor, 5> &bands, TColor warnColor,
              const Real48 &warnAmount)
{
    // Each item write reads the list again and replaces one entry, so items beyond 6, such as the
    // two flags of "Balken", survive.
    for (int i = 0; i < 5; ++i)
        IniWriteItemLongint(Farben, key, i, bands[static_cast<size_t>(i)]);
    IniWriteItemLongint(Farben, key, 5, warnColor);
    IniWriteItemFloat(Farben, key, 6, warnAmount);
}
} // namespace

void resetFarben()
{
    BalkenFarbe = BalkenStandard;
    WarnFarbeZaehler = clRed;
    WarnBetragZaehler = 5.0L;
    WarnfarbeFuerAlle = true;
    WarnLEDAnzeigen = true;
    RechnerFarbe = RechnerStandard;
    WarnFarbeRechner = clRed;
    WarnBetragRechner = 5.0L;
}

namespace {
// Sets the defaults during static initialisation. It has to stand below the globals: within one
// source file they are initialised in order, so their own initialisation is over before
// resetFarben assigns to them.
struct FarbenInit {
    FarbenInit() { resetFarben(); }
} farbenInit;
} // namespace

void BalkenFarbenLesen()
{
    readSet("Balken", BalkenFarbe, BalkenStandard, WarnFarbeZaehler, WarnBetragZaehler);
    // The two flags follow the seven items of readSet in the same list, so their indexes must
    // match those in BalkenFarbenSchreiben.
    WarnfarbeFuerAlle = IniReadItemBool(Farben, "Balken", "Nein", "Ja", 7, true);
    WarnLEDAnzeigen = IniReadItemBool(Farben, "Balken", "Nein", "Ja", 8, true);
}

void BalkenFarbenSchreiben()
{
    writeSet("Balken", BalkenFarbe, WarnFarbeZaehler, WarnBetragZaehler);
    IniWriteItemBool(Farben, "Balken", "Nein", "Ja", 7, WarnfarbeFuerAlle);
    IniWriteItemBool(Farben, "Balken", "Nein", "Ja", 8, WarnLEDAnzeigen);
}

void RechnerFarbenLesen()
{
    readSet("Rechner", RechnerFarbe, RechnerStandard, WarnFarbeRechner, WarnBetragRechner);
}

void RechnerFarbenSchreiben()
{
    writeSet("Rechner", RechnerFarbe, WarnFarbeRechner, WarnBetragRechner);
}

void showUnitsDisplay(const UnitsDisplay &d, std::int16_t lastPct, TGauge &gauge,
                      TLabel &labelSekunden, TLabel &labelEinheiten)
{
    // From 80 down to 15 the progress is set first, then the colour; from 15 up to 80 the colour
    // comes first. Without a new progress value, as at 0 seconds, neither setProgress call runs.
    const bool shrinking = d.gaugeProgress && lastPct > *d.gaugeProgress;
    if (shrinking)
        gauge.setProgress(*d.gaugeProgress);
    if (d.gaugeColor)
        gauge.setForeColor(*d.gaugeColor);
    if (d.gaugeProgress && !shrinking)
        gauge.setProgress(*d.gaugeProgress);
    gauge.setVisible(d.gaugeVisible);
    if (d.secondsText)
        labelSekunden.setCaption(QString::fromStdString(*d.secondsText));
    if (d.unitsText)
        labelEinheiten.setCaption(QString::fromStdString(*d.unitsText));
}

void EinheitenAnzeigen(std::int16_t &pct, std::int16_t &lastPct, std::int32_t seconds,
                       long double units, TGauge &gauge, TLabel &labelSekunden,
                       TLabel &labelEinheiten)
{
    // RechnerFarbe is handed over by reference and the gauge's state is read before
    // showUnitsDisplay changes it.
    const UnitsDisplay d = unitsDisplay(pct, seconds, units, !gauge.isHidden(), RechnerFarbe);
    showUnitsDisplay(d, lastPct, gauge, labelSekunden, labelEinheiten);
    // lastPct still held the previous percentage for the comparison above, so it is replaced only
    // now; the caller's pct takes the corrected value too, for example 100 in place of 0.
    pct = d.lastPct;
    lastPct = d.lastPct;
}

} // namespace qb
