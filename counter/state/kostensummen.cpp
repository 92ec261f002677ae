/*
 * Loads and stores the running cost totals as six items of one list key, with the item numbers in
 * both functions kept in step.
 */
#include "counter/state/kostensummen.h"

#include "tariff/inidatetime.h"
#include "tariff/iniutil.h"

namespace qb {

Kostensummen KostensummenLesen()
{
    Kostensummen k;
    // Without a stored date the totals count from today.
    k.seit = IniReadItemDateTime("Protokoll", "Kosten", 0, Date());
    k.einheitenKosten = IniReadItemAmount("Protokoll", "Kosten", 1, 0);
    k.tOnline = IniReadItemAmount("Protokoll", "Kosten", 2, 0);
    k.online = IniReadItemAmount("Protokoll", "Kosten", 3, 0);
    // The total is read from its own item, not added up from the parts.
    k.gesamt = IniReadItemAmount("Protokoll", "Kosten", 4, 0);
    k.einheiten = IniReadItemLongint("Protokoll", "Kosten", 5, 0);
    return k;
}

void KostensummenSchreiben(const Kostensummen &k)
{
    // Must live until the last item is written, so keep it at function scope.
    IniBatch batch; // the six items are one write of the settings file
    IniWriteItemFloat("Protokoll", "Kosten", 0, k.seit);
    IniWriteItemFloat("Protokoll", "Kosten", 1, k.einheitenKosten);
    IniWriteItemFloat("Protokoll", "Kosten", 2, k.tOnline);
    IniWriteItemFloat("Protokoll", "Kosten", 3, k.online);
    IniWriteItemFloat("Protokoll", "Kosten", 4, k.gesamt);
    IniWriteItemLongint("Protokoll", "Kosten", 5, k.einheiten);
}

} // namespace qb
