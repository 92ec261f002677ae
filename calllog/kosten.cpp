#include "calllog/kosten.h"

#include "platform/core/format.h"

namespace qb {

std::string KostenDatumText(TDateTime datum) { return FormatDateTime("ddd., dd.mm.yyyy", datum); }

std::string KostenBetragText(long double dm) { return FormatFloat("#,##0.00 DM", dm); }

std::string KostenEinheitenText(Longint n) { return FormatFloat("#,##0", n); }

std::string KostenTitel(TDateTime Start, TDateTime Heute)
{
    const long double tage = static_cast<long double>(Heute) - Start + 1;
    std::string titel = "Telefonkostenübersicht über ";
    if (tage == 1)
        titel += "heute";
    else
        titel += FormatFloat("0", tage) + " Tage";
    return titel;
}

} // namespace qb
