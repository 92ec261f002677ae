#pragma once
// The arithmetic of the counting engine that needs no window: seconds of a
// band, units, remaining time of a unit, gauge, and the texts of the title and
// of the log record. Integer steps are checked as the old program's were: a
// seconds count beyond 65,535 or a 32-bit sum that overflows throws
// EIntOverflow, a negative duration (a clock set back) EDivByZero.
#include <array>
#include <optional>
#include <string>
#include "platform/core/datetime.h"
#include "platform/core/numbers.h"

namespace qb {

// Whole seconds of the time of day of a duration, m * 60 + h * 3600 + s in
// unsigned 16-bit arithmetic: 18:12:15 is the most one band can hold.
Word SekundenAusDauer(TDateTime dauer);

// Units begun after `sekunden` at `laenge` s per unit: every begun unit
// counts, a quotient within 2^-32 of a whole number being that number (as
// AufEinheitenRunden takes it); with no time units (laenge 0) the call is one
// unit.
Longint EinheitenZahl(Longint sekunden, long double laenge);

// Seconds left of the current unit, from the band seconds of the previous
// tick (the display runs one tick behind the units). A unit of less than
// 0.01 s is taken as 0.01 s, so the remainder never divides by zero.
long double RestzeitBerechnen(Longint sekundenVorher, long double laenge);

// The gauge of the current unit (maximum: the unit length in hundredths of a
// second). A unit just completed shows full. farbe is the index into the five
// bar colours for the percentage, none when it falls outside 0-100 or the
// gauge has no range.
struct Balken {
    int fortschritt = 0;
    std::optional<int> farbe;
};
Balken BalkenStand(Longint sekunden, long double laenge, int maximum);

// Remaining time as the counter shows it: "00:01:30", or "90,00 Sek.".
std::string RestzeitStundenText(long double sekunden);
std::string RestzeitSekundenText(long double sekunden);
// The one or the other, as the remaining-time popup chose (stunden: "00:01:30").
std::string RestzeitAnzeigeText(long double sekunden, bool stunden);

// The title of the minimised program in layout 0-5; none for another layout
// (the title stays as it is). restzeit is the remaining-time text of layout 0.
std::optional<std::string> TitelText(int format, const std::string &restzeit,
                                     long double restSekunden, long double kosten,
                                     Longint einheiten, TDateTime dauer);

// Duration of a call for its log record: "00:12:15", or with zeitFormat 1 the
// minutes as a number, "12,25". A duration below zero (the clock was set back
// during the call) is written as 0.
std::string DauerText(TDateTime dauer, int zeitFormat);

// What the log record of a call is made of; ProtokollEintragTexte gives its
// twelve column texts in the order of the log file.
struct Anrufdaten {
    std::string ziel;
    std::string kostenstelle;
    std::string tarifname;
    TDateTime ende = 0;   // local time of the last tick
    TDateTime dauer = 0;
    int zeitFormat = 0;
    long double restzeit = 0; // s
    Longint einheiten = 0;    // all bands
    long double einheitenKosten = 0, onlineZuschlag = 0, tOnlineZuschlag = 0, gesamt = 0; // DM
};
std::array<std::string, 12> ProtokollEintragTexte(const Anrufdaten &a);

} // namespace qb
