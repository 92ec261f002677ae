#pragma once
// The start of QUORBAN: single-instance test, intro window, main window,
// message loop.
#include <functional>
#include <string>
#include "platform/core/real48.h"

namespace qb {

// The program version, 2.0, compared with [Systemwerte] "Version".
extern Real48 ProgrammVersion;

// Takes this run's share of the instance lock of the program folder, and tells
// whether another run of QUORBAN from the same folder, by the same user, holds
// one. The lock lives as long as the process (a crash releases it too).
bool AndereInstanzLaeuft();
// The lock file of the program folder (in the user's runtime folder).
std::string instanzSperrDatei();

// Single-instance test: false when this run must end (the message was shown).
bool EinzelInstanzPruefen();

// Sets ProgrammVersion and shows the intro window when the stored version is
// below it.
void VersionPruefen();

// The intro window (created with the application as owner, shown modally).
using IntroRoutine = std::function<void()>;
void setIntroRoutine(IntroRoutine routine); // empty: the program's own
void IntroZeigen();

// Shows the warning box of a settings write that failed (the first one of the
// run; the settings file reports it only once).
void SchreibfehlerMelden(const std::string &path, const std::string &reason);

// Steps after the unit initialisations: the instance test, the version
// comparison, the main window and the message loop. Needs the application
// object and the shared start-up. Returns the program's exit code.
int Hauptprogramm();

// Releases the instance lock and puts the unit back to its start (tests).
void resetQuorban();

} // namespace qb
