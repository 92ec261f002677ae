#include "counter/state/mainstate.h"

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
const Real48 PreisJeEinheit = 0.12L;

std::array<bool, 10> RechnerOffen;

void resetFhaupt()
{
    AutoStart = false;
    StartAlsSymbol = false;
    MenueSichtbar = true;
    TitelFormat = 0;
    SchriftfarbeNormal = 0x000000;
    StartknopfFarbeAus = 0x800000;
    StartknopfFarbeEin = 0x0000FF;
    DatumHintergrund = 0xE8FFFF;
    LEDAnzeigen = true;
    LEDFarbeEin = 0x00FF00;
    LEDFarbeAus = 0x004000;
    LEDBlinkzeit = 500;
    WarnLEDFarbeEin = 0x0000FF;
    WarnLEDFarbeAus = 0x000040;
    WarnLEDBlinkzeit = 250;
    GleitSchritte = {3, 3, 3, 3};
    GleitAnimation = {true, true, true, true};
    TOnlineZuschlagTag = 6;
    TOnlineZuschlagRest = 2;
    BtxPlusZuschlag = 7;
    InternetZuschlag = 5;
    OnlineTaktSekunden = 60;
    OnlineTaktPfennig = 10;
    TOnlineNutzung = false;
    OnlineNutzung = false;
    CityPlusBudget = 400;
    AbrechnungsTag = 21;
    TageVorAbrechnung = 3;
    AbrechnungsHinweis = false;
    HinweisAuchOhneBudget = false;
    AbzugNachfragen = false;
    PersTarifTakt = {};
    for (int i = 1; i <= 4; ++i)
        PersTarifName[i] = QStringLiteral("Mein Tarif %1").arg(i);
    Tarifart = 0;
    MeinTarifNr = 0;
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

    Startzeit = Jetzt = Verbindungsdauer = TarifBeginn = ZeitImTarif = 0;
    SekundenImTarif = Einheiten = EinheitenVorher = 0;
    Einheitenpreis = KostenVorher = OnlineZuschlag = TOnlineZuschlag = Gesamtkosten = 0;
    TarifGewechselt = false;
    RechnerOffen = {};
}

namespace {
struct StartValues {
    StartValues() { resetFhaupt(); }
} startValues;
} // namespace

} // namespace qb
