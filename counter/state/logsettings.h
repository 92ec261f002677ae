#pragma once
// The log settings ([Protokoll] "Protokoll") and the values of the current
// call that the connection dialog hands over. The main window loads and saves
// them; the call-log unit and its windows work with them, and the counting
// engine reads them.
#include <cstdint>
#include <string>
#include "platform/core/datetime.h"

namespace qb {

// Items 0-15 of [Protokoll] "Protokoll"; texts are UTF-8.
extern std::string DateiName;      // 0: base name of the current log file, "QUORBAN"
extern std::string DateiEndung;    // 1: extension without the point, "TXT"
extern std::string ProtokollPfad;  // 2: folder of the log files, default the current folder
extern char UserZeichen;           // 3: separator chosen by the user (stored as its code), 9
extern std::int16_t TrennzeichenArt; // 4: 0 tabulator, 1 ";", 2 UserZeichen
extern std::int16_t WechselTag;    // 5: day of the month on which scheme 2 begins a new file, 1
extern std::int16_t ProtokollModus; // 6: 0 no log, 1 monthly, 2 numbered, 3 fixed name
extern std::int16_t InfoModus;     // 7: connection dialog 0 never, 1 after the call, 2 at its start
extern std::int16_t ZeitFormat;    // 8: duration 0 hh:mm:ss, 1 decimal minutes
extern bool MitTOnlinekosten;      // 9
extern bool MitOnlinekosten;       // 10
extern bool MitKostenstelle;       // 11
extern bool MitVerbindungsziel;    // 12
extern std::int16_t DateiNummer;   // 13: running number of scheme 2, 1
// item 14 is the check of the main window's MProtokollsymbol
extern TDateTime LetzterWechsel;   // 15: last change of DateiNummer (scheme 2 only)

// The separator in use, derived from TrennzeichenArt.
extern char Trennzeichen;
// 0 gives the tabulator, 1 ";", 2 UserZeichen; any other value leaves it as it was.
void TrennzeichenAbleiten();

// Handed over by the connection dialog for the record of the current call.
extern std::string VerbindungsZiel;
extern std::string VerbindungsKostenstelle;
extern bool KeinProtokolleintrag;

// [Protokoll] "Kosten" items 6 and 9: open the cost overview at program end /
// after every call.
extern bool KostenFensterBeiProgrammEnde;
extern bool KostenFensterNachVerbindung;

// Puts every value above back to its start value (tests).
void resetLogSettings();

} // namespace qb
