/*
 * Defines the main window's shared state as globals and gives it its start values. resetFhaupt
 * first lets the settings table set the variables it has rows for outside [Protokoll], then sets
 * the remaining ones by hand. A static object at the end runs it once at program start, and later
 * calls repeat the same reset.
 */
#include "counter/state/mainstate.h"

#include "counter/state/einstellungen.h"

namespace qb {

// Their start values are those of resetFhaupt, which runs at program start.
bool AutoStart;
bool StartAlsSymbol;
bool MenueSichtbar;
std::int16_t TitelFormat;
TColor SchriftfarbeNormal;
TColor StartknopfFarbeAus;
TColor StartknopfFarbeEin;
TColor DatumHintergrund;
bool LEDAnzeigen;
TColor LEDFarbeEin;
TColor LEDFarbeAus;
std::uint16_t LEDBlinkzeit;
TColor WarnLEDFarbeEin;
TColor WarnLEDFarbeAus;
std::uint16_t WarnLEDBlinkzeit;
std::array<std::uint16_t, 4> GleitSchritte;
std::array<bool, 4> GleitAnimation;
std::uint16_t TOnlineZuschlagTag;
std::uint16_t TOnlineZuschlagRest;
std::uint16_t BtxPlusZuschlag;
std::uint16_t InternetZuschlag;
std::uint16_t OnlineTaktSekunden;
std::uint16_t OnlineTaktPfennig;
bool TOnlineNutzung;
bool OnlineNutzung;
std::int16_t CityPlusBudget;
std::int32_t AbrechnungsTag;
std::uint16_t TageVorAbrechnung;
bool AbrechnungsHinweis;
bool HinweisAuchOhneBudget;
bool AbzugNachfragen;
std::array<Real48, 5> PersTarifTakt;
std::array<QString, 5> PersTarifName;
std::uint8_t Tarifart;
std::uint8_t MeinTarifNr;
bool ErsteNachricht;

TColor BalkenHintergrund;
TFont SchriftZaehler;
TColor ZaehlerHintergrund;
TFont SchriftInfo;
TColor InfoHintergrund;
TFont SchriftDatumWerktag;
TFont SchriftDatumSonntag;
TFont SchriftUhrzeit;
bool ImVordergrund;
bool SymbolleisteZeigen;
bool Mausinfo;
bool MausinfoSymbolleiste;
bool FensterSpeichern;
bool RestzeitStunden;
bool Oldstyle;
bool TarifbereichOffen;
bool Signaltoene;
bool NurEineInstanz;
bool FensterPlatzGelesen;
IniRect FensterPlatz;
std::int16_t TarifTab;
std::array<std::int16_t, 7> ZonenAuswahl;
bool CityWeekendNutzung;
bool CityPlusNutzung;
TColor CityWeekendFarbe;
TColor CityAbdeckungFarbe;
bool OnlineZuschlagNutzung;
bool OnlineZuschlagAn;
bool ProtokollSymbolZeigen;

Real48 Einheitenlaenge;
QString Bereichsname;
QString Tarifname;
std::uint8_t TagesTypHeute;
Real48 TOnlineZuschlagBasis;
Real48 TOnlineZuschlagProMinute;
bool CityPlusAktiv;
bool TarifSperre;
std::uint16_t AktuelleStunde;

TDateTime Startzeit;
TDateTime Jetzt;
TDateTime Verbindungsdauer;
TDateTime TarifBeginn;
TDateTime ZeitImTarif;
std::int32_t SekundenImTarif;
std::int32_t Einheiten;
std::int32_t EinheitenVorher;
Real48 Einheitenpreis;
Real48 KostenVorher;
Real48 OnlineZuschlag;
Real48 TOnlineZuschlag;
Real48 Gesamtkosten;
bool TarifGewechselt;
// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to its source file.
const Real48 PreisJeEinheit = 0.12L;

std::array<bool, 10> RechnerOffen;

void resetFhaupt()
{
    // The settings start at the defaults of their table.
    EinstellungenStandard(false);
    // OnlineNutzung has no row in the table, so it has to be reset here. The same holds for a new
    // variable without a row.
    OnlineNutzung = false;
    // The table's rows cover tariffs 1 to 4 only, so the unused index 0 is cleared separately.
    PersTarifTakt[0] = 0;
    PersTarifName[0].clear();
    ErsteNachricht = false;

    Einheitenlaenge = 0;
    Bereichsname.clear();
    Tarifname.clear();
    TagesTypHeute = 0;
    TOnlineZuschlagBasis = 0;
    TOnlineZuschlagProMinute = 0;
    CityPlusAktiv = false;
    TarifSperre = false;
    AktuelleStunde = 0;

    // A zero Startzeit and Jetzt go with a zero Verbindungsdauer, their difference, so the call
    // values agree with each other from the start.
    Startzeit = Jetzt = Verbindungsdauer = TarifBeginn = ZeitImTarif = 0;
    SekundenImTarif = Einheiten = EinheitenVorher = 0;
    Einheitenpreis = KostenVorher = OnlineZuschlag = TOnlineZuschlag = Gesamtkosten = 0;
    TarifGewechselt = false;
    // The empty braces set all ten flags to false.
    RechnerOffen = {};
}

namespace {
// Has to remain below the variables. Within a source file they are constructed in order of
// definition, so fonts and strings defined further down would be assigned before they exist, and
// their constructors would then undo the start values.
struct StartValues {
    StartValues() { resetFhaupt(); }
} startValues;
} // namespace

} // namespace qb
