#pragma once
// The counting step of one tick of a call, without a window: the call so far,
// the time and the tariff in; the call after the tick and every text, colour
// and gauge value of the counter panels out. The main window's tick only
// shows them; a band change and the end of the CityPlus budget are steps of
// their own here, the windows' side of them (menus locked, box shown) stays
// with the window.
#include <cstdint>
#include <optional>
#include <string>
#include "counter/state/zaehlregeln.h"
#include "platform/core/numbers.h"
#include "platform/core/real48.h"

namespace qb {

// A CityPlus unit costs 6 Pf, every other unit 12 Pf (DM).
extern const Real48 CityPlusPreis;

// The call being counted: the call variables of mainstate.h, the window's
// remaining time and the CityPlus budget it draws on.
struct Zaehlstand {
    TDateTime startzeit = 0;        // UTC, start of the call minus one second
    TDateTime verbindungsdauer = 0;
    TDateTime tarifBeginn = 0;      // elapsed time at which the current band began
    TDateTime zeitImTarif = 0;
    Longint sekundenImTarif = 0;
    Longint einheiten = 0;          // units begun in the current band
    Longint einheitenVorher = 0;    // units of the earlier bands
    Real48 einheitenpreis = 0;      // DM per unit
    Real48 kostenVorher = 0;        // DM of the earlier bands
    Real48 onlineZuschlag = 0;      // DM
    Real48 tOnlineZuschlag = 0;     // DM
    Real48 gesamtkosten = 0;        // DM
    bool tarifGewechselt = false;
    Real48 restzeit = 0;            // s left of the current unit
    std::int16_t cityPlusBudget = 0; // remaining CityPlus units
    bool cityPlusAktiv = false;     // CityPlus was on when the last lookup began
};

// What the tick takes besides the call: the time, the tariff and the
// switches of the window that bear on the count.
struct Zaehleingabe {
    TDateTime jetztUtc = 0;
    long double einheitenlaenge = 0; // s per unit; 0 = one unit for the whole call
    int tarifart = 0;                // as Tarifart
    bool cityPlus = false;           // CityPlus box checked
    bool onlineZuschlag = false;     // online-service surcharge box checked
    std::uint16_t onlineTaktSekunden = 60; // s per online step
    std::uint16_t onlineTaktPfennig = 10;  // Pf per online step
    int balkenMaximum = 0;           // the gauge's range (hundredths of a second)
    int titelFormat = 0;             // TitelFormat
    bool restzeitStunden = true;     // remaining time as "00:01:30", else "90,00 Sek."
    long double warnBetrag = 0;      // DM from which the cost warning shows
};

// What the counter panels show after the tick.
struct Zaehlanzeige {
    std::string dauer;                   // PVerbindungsDauer; empty when the step failed before it
    std::optional<std::string> restzeit; // PRestzeit; none without time units
    std::optional<Balken> balken;        // the gauge; none without time units
    // With CityPlus: the budget left after this tick's units; below 0 it ran
    // out in this tick (the step has then booked the band and emptied it).
    std::optional<std::int16_t> budgetRest;
    std::string einheiten;               // PEinheiten, "12" or with CityPlus "12 (388)"
    std::string summe;                   // PSummeDM, "1,44 DM"
    std::optional<std::string> titel;    // the program's title; none: it stays
    bool warnung = false;                // the total has reached the warning amount
};

// One tick: ZaehlstandFortschreiben, then ZaehlTexteBilden. A division or
// overflow error of the checked steps (a clock set back, a band beyond
// 18:12:15, a count beyond 32 bits) throws as the old program's did; the
// state and the display then hold what was done before it, as a window
// showing it step by step would.
void Zaehlschritt(Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a);
// Its two halves. The first counts (and books the end of the CityPlus budget)
// and gives the duration, remaining time, gauge and budget left; the second
// the units, the total, the title and the warning of the call as it then
// stands. The window puts the box of the budget's end between them, and ticks
// that run while it waits change the call the second half sees.
void ZaehlstandFortschreiben(Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a);
void ZaehlTexteBilden(const Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a);

// A band change: the new band begins where the previous tick left the old
// one, whose units are booked at alterPreis (DM per unit).
void BandWechsel(Zaehlstand &s, long double alterPreis);

// The minute of a T-Online call that begins now costs proMinute (Pf).
void TOnlineMinute(Zaehlstand &s, long double proMinute);

// The call variables of mainstate.h as a Zaehlstand (restzeit given by the
// window), and back.
Zaehlstand ZaehlstandLesen(Real48 restzeit);
void ZaehlstandSchreiben(const Zaehlstand &s);

} // namespace qb
