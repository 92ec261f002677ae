#pragma once
// Naming of the call-log files and the folder routine. No window here: the
// main window's menu lines that show the name are set by ProtokollDateiName
// (fprotkol_fenster.h).
#include <cstdint>
#include <string>
#include "platform/core/datetime.h"

namespace qb {

// The date Year-Month-Day; a day the month lacks becomes the month's last day
// (February the 29th, or the 28th; April, June, September, November the 30th;
// the other months the 31st).
TDateTime TagImMonat(std::int16_t Year, std::int16_t Month, std::int16_t Day);

// Path with a final "/" (an empty path gives "/").
std::string PfadMitBackslash(const std::string &Path);

// The base name of the log file by scheme Mode: 0 "", 1 "ZQ" + yyyymm of
// today, 2 "QUOR" + DateiNummer in four digits (the numbered scheme reads and
// writes [Protokoll] "Protokoll" items 13 and 15), 3 and any other mode Name
// itself.
std::string ProtokollNameErmitteln(std::int16_t Mode, const std::string &Name);

// ProtokollPfad with its "/", the base name (DateiName unless given), ".", DateiEndung.
std::string ProtokollDateiPfad();
std::string ProtokollDateiPfad(const std::string &Name);

// The fixed name and the extension must stay inside the log folder: a part
// holding "/" or a NUL, or one that is "." or "..", is refused.
bool DateinamenteilGueltig(const std::string &teil);

} // namespace qb
