/*
 * Works out the name of the log file and joins it with folder and extension. In the numbered
 * scheme, asking for the name can itself advance the number: the globals LetzterWechsel and
 * DateiNummer are reloaded from the settings, and a change is written back at once.
 * ProtokollDateiPfad without an argument takes DateiName as it stands and computes no name.
 */
#include "calllog/werkzeug_protokoll.h"

#include "counter/state/logsettings.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "tariff/inidatetime.h"
#include "tariff/iniutil.h"

namespace qb {

TDateTime TagImMonat(std::int16_t Year, std::int16_t Month, std::int16_t Day)
{
    if (IsValidDate(Year, Month, Day))
        return EncodeDate(Year, Month, Day);
    switch (Month) {
    case 2:
        // Trying the 29th first spares a leap year rule: 1996 gives the 29th, 1997 the 28th.
        return IsValidDate(Year, 2, 29) ? EncodeDate(Year, 2, 29) : EncodeDate(Year, 2, 28);
    case 4:
    case 6:
    case 9:
    case 11:
        return EncodeDate(Year, Month, 30);
    default:
        return EncodeDate(Year, Month, 31);
    }
}

std::string PfadMitBackslash(const std::string &Path)
{
    if (!Path.empty() && Path.back() == '/')
        return Path;
    return Path + "/";
}

namespace {

// The numbered scheme: the number changes at most once per computation, on
// the change day of the month after the last change; while it is still 1 the
// change day of the month of the last change already counts.
std::string nummerierterName()
{
    const TDateTime heute = Date();
    LetzterWechsel = IniReadItemDateTime("Protokoll", "Protokoll", 15, heute);
    DateiNummer = IniReadItemInteger("Protokoll", "Protokoll", 13, 1);
    // Written back even when unchanged: a missing date would otherwise default to the current day
    // on each call, and the change day would keep moving on.
    IniWriteItemFloat("Protokoll", "Protokoll", 15, LetzterWechsel);

    int y, m, d;
    DecodeDate(LetzterWechsel, y, m, d);
    TDateTime wechsel = TagImMonat(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), WechselTag);
    // Above number 1 the month of the last change is already used up. With change day 10, a last
    // change on 10 March and today 12 March, the next change moves to 10 April and the number
    // stays.
    if (heute >= wechsel && DateiNummer > 1) {
        if (++m > 12) {
            m = 1;
            ++y;
        }
        wechsel = TagImMonat(static_cast<std::int16_t>(y), static_cast<std::int16_t>(m), WechselTag);
    }
    // Missed months are not made up. After a last change on 10 March, a call on 20 June adds 1 and
    // stores 20 June, so the next change falls on 10 July.
    if (heute >= wechsel) {
        IniWriteItemFloat("Protokoll", "Protokoll", 15, heute);
        LetzterWechsel = heute;
        DateiNummer = CheckedAdd<Integer>(DateiNummer, 1);
        IniWriteItemInteger("Protokoll", "Protokoll", 13, DateiNummer);
    }
    return "QUOR" + FormatFloat("0000", DateiNummer);
}

} // namespace

std::string ProtokollNameErmitteln(std::int16_t Mode, const std::string &Name)
{
    switch (Mode) {
    case 0: return std::string();
    case 1: return "ZQ" + FormatDateTime("yyyymm", Date());
    case 2: return nummerierterName();
    default: return Name;
    }
}

std::string ProtokollDateiPfad(const std::string &Name)
{
    return PfadMitBackslash(ProtokollPfad) + Name + "." + DateiEndung;
}

std::string ProtokollDateiPfad() { return ProtokollDateiPfad(DateiName); }

bool DateinamenteilGueltig(const std::string &teil)
{
    // Only the whole part is compared: "a..b" passes, since without a "/" it is an ordinary name.
    // An empty part passes too.
    if (teil == "." || teil == "..")
        return false;
    return teil.find('/') == std::string::npos && teil.find('\0') == std::string::npos;
}

} // namespace qb
