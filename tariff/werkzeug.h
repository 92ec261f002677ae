#pragma once
// Shared start-up of both programs: program folder, settings-file path,
// prize-draw end date and the holiday switches.
#include <array>
#include <string>
#include "platform/core/datetime.h"

namespace qb {

extern std::string ProgrammPfad;          // folder of the running program, with a final "/"
extern std::string IniPfad;               // ProgrammPfad + "QUORBAN.INI"
extern TDateTime GewinnspielEnde;         // 7 September 1997
extern std::array<bool, 13> FeiertagAktiv; // holiday switches, order of the calendar

// Runs once before any window exists. The program folder is that of the running
// executable unless a test set another with setProgramFolderForTests.
void GrundeinstellungenLaden();
void setProgramFolderForTests(const std::string &folderWithSlash); // "" = the executable's
void resetWerkzeug();

} // namespace qb
