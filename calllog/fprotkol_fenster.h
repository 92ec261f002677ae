#pragma once
// Naming and creating the call-log file where windows take part: the name is
// shown in the main window's log-symbol menu, and a forced creation asks
// before it overwrites a file.
#include <cstdint>
#include <string>

class QWidget;

namespace qb {

class TForm3D;

// ProtokollNameErmitteln, then the main window's menu lines MPopUpProtokollName
// (the name + "." + DateiEndung) and MPopUpProtokollPfad (ProtokollPfad).
std::string ProtokollDateiName(std::int16_t Mode, const std::string &Name);

// Name := ProtokollDateiName(Mode, Name); the file is created with its header
// when it is missing, or, when Force is set, after the question whether the
// existing file is to be emptied. The question is asked over Fenster (the log
// definition window; the main window when none is given), which leaves
// stay-on-top for it and takes the main window's setting again on Yes, when
// OkKnopf is enabled too. False when the question is answered No or the file
// cannot be created (Grund then receives the system's reason). Nothing here
// reaches the application's error report.
bool ProtokollDateiAnlegen(bool Force, std::int16_t Mode, std::string &Name,
                           TForm3D *Fenster = nullptr, QWidget *OkKnopf = nullptr,
                           std::string *Grund = nullptr);

} // namespace qb
