/*
 * Reads the running cost totals from the items of one settings entry and formats dates, amounts,
 * unit counts and the title for display.
 */
#include "calllog/kosten.h"

#include "platform/core/format.h"
#include "tariff/inidatetime.h"
#include "tariff/iniutil.h"

namespace qb {

Kostensummen KostensummenLesen()
{
    Kostensummen k;
    // With no stored start date the count begins today, for which KostenTitel gives "heute".
    k.seit = IniReadItemDateTime("Protokoll", "Kosten", 0, Date());
    k.einheitenKosten = IniReadItemFloat("Protokoll", "Kosten", 1, 0);
    k.tOnline = IniReadItemFloat("Protokoll", "Kosten", 2, 0);
    k.online = IniReadItemFloat("Protokoll", "Kosten", 3, 0);
    k.gesamt = IniReadItemFloat("Protokoll", "Kosten", 4, 0);
    k.einheiten = IniReadItemLongint("Protokoll", "Kosten", 5, 0);
    return k;
}

std::string KostenDatumText(TDateTime datum) { return FormatDateTime("ddd., dd.mm.yyyy", datum); }

std::string KostenBetragText(long double dm) { return FormatFloat("#,##0.00 DM", dm); }

std::string KostenEinheitenText(Longint n) { return FormatFloat("#,##0", n); }

std::string KostenTitel(TDateTime Start, TDateTime Heute)
{
    // The 1 counts the start day too: a start three days ago gives 4. Both values should be whole
    // dates, as a difference of 0.5 gives 1.5 and misses the test for today.
    const long double tage = static_cast<long double>(Heute) - Start + 1;
    std::string titel = "Telefonkostenübersicht über ";
    if (tage == 1)
        titel += "heute";
    else
        titel += FormatFloat("0", tage) + " Tage";
    return titel;
}

} // namespace qb
