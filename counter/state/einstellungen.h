#pragma once
// The main window's settings, declared once: one table of its keys (section,
// key or list item, type, default) that gives the start values, the reading
// and the saving. Reading fills the variables of mainstate.h and
// logsettings.h only; putting them on the controls is the window's (one apply
// per page of the options window), and so is taking the switches the user
// changes on the window back into the variables before they are saved.
#include <functional>
#include <string>
#include <vector>

namespace qb {

enum class EinstellungsArt {
    JaNein,         // "Ja"/"Nein"
    Zahl,           // an integer, range-checked into its variable
    MindestensEins, // an integer of which values below 1 are read as 1
    Farbe,          // a colour (range-checked)
    Gleitkomma,     // a float
    Text,
    Schrift,        // items 0-3: colour, name, size, style
    Fenster,        // the window's place, Left,Top,Right,Bottom
    Datum,          // written as the day of the save, never read here
    Eigen,          // a compound key its own unit reads and writes
};

struct Einstellung {
    std::string abschnitt;
    std::string schluessel;
    int eintrag = -1; // item of the key's list; -1: the key's whole value
    EinstellungsArt art = EinstellungsArt::Zahl;
    std::string standard;       // the default, as the table's reader sees it
    std::function<void()> aufStandard; // puts the variable to its start value (empty: its own unit does)
    std::function<void()> lesen;       // empty: the main window never reads it
    std::function<void()> schreiben;   // empty: the main window never writes it
};

// In the order in which the saving writes them (so that a new file takes the
// sections in that order).
const std::vector<Einstellung> &HauptfensterEinstellungen();

// The start values: of the keys of [Protokoll] (the log settings) or of all
// others.
void EinstellungenStandard(bool protokoll);

// Reads every key into its variable, each on its own through `einzeln`, which
// runs one reading and may catch its error: a value that does not fit its
// variable leaves only that variable as it was.
void EinstellungenEinlesen(const std::function<void(const std::function<void()> &)> &einzeln);

// Writes every key the main window saves from its variable.
void EinstellungenSchreiben();

} // namespace qb
