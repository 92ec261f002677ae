#pragma once
// The state of the counter's main window that needs no window: its settings,
// the current tariff, the call being counted and the calculator open flags.
// The main window, the call log and the calculators share it; it lives below
// all three so that none of them reaches into another's widgets.
#include <array>
#include <cstdint>
#include <QString>
#include "platform/core/datetime.h"
#include "platform/core/real48.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "tariff/iniutil.h"
#include "tariff/farben.h" // WarnLEDAnzeigen and the warning settings

namespace qb {

// ---------------------------------------------------------------------------
// Settings the main window holds (loaded at creation, saved when it closes).
extern bool AutoStart;             // [Extras] "Auto"
extern bool StartAlsSymbol;        // [Extras] "Start"
extern bool MenueSichtbar;         // [Extras] "Menü"
extern std::int16_t TitelFormat;   // [Optionen] "Format", 0-5
extern TColor SchriftfarbeNormal;   // font colour of the four counter panels without warning
extern TColor StartknopfFarbeAus;   // ButtonStart font colour while stopped
extern TColor StartknopfFarbeEin;   // ... while counting
extern TColor DatumHintergrund;     // colour of PDatumZeit
extern bool LEDAnzeigen;
extern TColor LEDFarbeEin;
extern TColor LEDFarbeAus;
extern std::uint16_t LEDBlinkzeit; // ms
extern TColor WarnLEDFarbeEin;
extern TColor WarnLEDFarbeAus;
extern std::uint16_t WarnLEDBlinkzeit; // ms
// Slides: 0 tariff panel in, 1 tariff panel out, 2 tool bar in, 3 tool bar out.
extern std::array<std::uint16_t, 4> GleitSchritte; // pixels per round, at least 1
extern std::array<bool, 4> GleitAnimation;
extern std::uint16_t TOnlineZuschlagTag;  // Pf per minute, workdays 8-18 h
extern std::uint16_t TOnlineZuschlagRest; // Pf per minute, other times
extern std::uint16_t BtxPlusZuschlag;     // Pf per minute on top
extern std::uint16_t InternetZuschlag;    // Pf per minute on top
extern std::uint16_t OnlineTaktSekunden;  // s per online-service step
extern std::uint16_t OnlineTaktPfennig;   // Pf per online-service step
extern bool TOnlineNutzung;
extern bool OnlineNutzung;                // not stored
extern std::int16_t CityPlusBudget;       // remaining CityPlus units
extern std::int32_t AbrechnungsTag;       // day of the month of the phone bill
extern std::uint16_t TageVorAbrechnung;
extern bool AbrechnungsHinweis;
extern bool HinweisAuchOhneBudget;
extern bool AbzugNachfragen;
// Personal tariffs 1-4 (index 0 unused): seconds per unit and names.
extern std::array<Real48, 5> PersTarifTakt;
extern std::array<QString, 5> PersTarifName;
// 0 Deutschland, 1 Mobilfunk, 2 0137/0138, 3 0180x, 4 0190x, 5 T-Online,
// 6 Europa, 7 Welt (the tab indexes), 8 personal tariff, 9 Komfortauskunft.
extern std::uint8_t Tarifart;
extern std::uint8_t MeinTarifNr;   // 1-4 with Tarifart 8
extern bool ErsteNachricht;        // cleared by the first application message

// Settings the window's controls show and the user changes there: read into
// these, put on the controls, and taken back from them before the saving.
extern TColor BalkenHintergrund;   // [Farben] "Balkenhintergrund", the gauge's background
extern TFont SchriftZaehler;       // [Schriften] "Schriften1": the four counter panels
extern TColor ZaehlerHintergrund;  // ... item 4, their background
extern TFont SchriftInfo;          // "Schriften2": PInfo
extern TColor InfoHintergrund;     // ... item 4
extern TFont SchriftDatumWerktag;  // "Schriften3"
extern TFont SchriftDatumSonntag;  // "Schriften4"
extern TFont SchriftUhrzeit;       // "Schriften5": LTime
// [Extras]
extern bool ImVordergrund;         // "Vordergrund"
extern bool SymbolleisteZeigen;    // "Symbolleiste"
extern bool Mausinfo;              // "Mausinfo": hints of the window
extern bool MausinfoSymbolleiste;  // "Mausinfo2": hints of the tool bar
extern bool FensterSpeichern;      // "Fenster speichern"
extern bool RestzeitStunden;       // "Restzeit": "00:01:30" rather than "90,00 Sek."
extern bool Oldstyle;              // "Oldstyle"
extern bool TarifbereichOffen;     // "Groß": the tariff panel shown
extern bool Signaltoene;           // "Töne"
extern bool NurEineInstanz;        // "Nur eine Instanz"
extern bool FensterPlatzGelesen;   // "Fenster" was in the file
extern IniRect FensterPlatz;       // "Fenster": Left, Top, Right, Bottom of the window
// [Tarifbereich] "Bereich" items 0 and 2-8 (items 1 and 9: Tarifart, MeinTarifNr)
extern std::int16_t TarifTab;
extern std::array<std::int16_t, 7> ZonenAuswahl; // national, mobile, 0137, 0180, 0190, Europe, world
// [Optionen] "CityTarife" items 0, 1, 4, 5, 8
extern bool CityWeekendNutzung;    // CityWeekend in use
extern bool CityPlusNutzung;       // CityPlus in use
extern TColor CityWeekendFarbe;    // font colour of the CityWeekend panel
extern TColor CityAbdeckungFarbe;  // ... of its cover and the CityPlus panels
extern bool OnlineZuschlagNutzung; // the online-service surcharge offered
// [Optionen] "Online Zuschläge" item 7: the surcharge box checked
extern bool OnlineZuschlagAn;
// [Protokoll] "Protokoll" item 14: the log symbol shown
extern bool ProtokollSymbolZeigen;

// ---------------------------------------------------------------------------
// Current tariff (written by the lookup, read by the engine and the menus).
extern Real48 Einheitenlaenge;     // s per unit now; 0 = one unit for the whole call
extern QString Bereichsname;       // area name, up to 255 characters
extern QString Tarifname;          // name for the log (types 8 and 9 set it in the lookup)
extern std::uint8_t TagesTypHeute; // day type of today (Europe and world: 0/1)
extern Real48 TOnlineZuschlagBasis;     // Pf per minute
extern Real48 TOnlineZuschlagProMinute; // Pf per minute, with Btx plus or Internet
extern bool CityPlusAktiv;         // CBCityPlus was checked when the last lookup began
extern bool TarifSperre;           // re-entry guard of TarifBestimmen
extern std::uint16_t AktuelleStunde; // hour of the last clock reading

// ---------------------------------------------------------------------------
// The call being counted.
extern TDateTime Startzeit;        // start of the call minus one second
extern TDateTime Jetzt;            // time of the latest tick
extern TDateTime Verbindungsdauer; // Jetzt - Startzeit
extern TDateTime TarifBeginn;      // elapsed time at which the current band began
extern TDateTime ZeitImTarif;      // time spent in the current band
extern std::int32_t SekundenImTarif;
extern std::int32_t Einheiten;         // units begun in the current band
extern std::int32_t EinheitenVorher;   // units of the earlier bands
extern Real48 Einheitenpreis;      // DM per unit
extern Real48 KostenVorher;        // DM of the earlier bands
extern Real48 OnlineZuschlag;      // DM
extern Real48 TOnlineZuschlag;     // DM
extern Real48 Gesamtkosten;        // DM
extern bool TarifGewechselt;       // a band change happened in this call
extern const Real48 PreisJeEinheit; // 0.12 DM

// ---------------------------------------------------------------------------
// Calculator windows: open flags and their windows (valid while the flag is set).
// 0 national, 1 Europe, 2 world, 3 0180x, 4 0190x, 5 0137/0138, 6 personal,
// 7 mobile, 8 T-Online, 9 City comparison.
extern std::array<bool, 10> RechnerOffen;

// Puts every variable of this unit back to its start value (tests). It also
// runs at program start, so the start values stand here only.
void resetFhaupt();

} // namespace qb
