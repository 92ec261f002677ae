#pragma once
// The counter main window TFMain (its state without windows is in
// counter/state/mainstate.h). One class in several files by concern:
//   fhaupt.cpp          creation, settings, switches, closing, error report
//   fhaupt_controls.cpp the controls, menus and popups at their places
//   fhaupt_tarif.cpp    current tariff
//   fhaupt_zaehler.cpp  counting engine
//   fhaupt_layout.cpp   panels, slides, menu bar, system menus
//   fhaupt_menues.cpp   menus and openers
//   fhaupt_tarifwahl.cpp tariff choice by radio groups, boxes and popup
//   fhaupt_anzeige.cpp  fonts, colours, switches, lamps of the display
#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include "platform/core/datetime.h"
#include "platform/core/real48.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "counter/state/mainstate.h"
#include "tariff/farben.h" // BalkenFarbe, WarnLEDAnzeigen and the warning settings

class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSystemTrayIcon;
class QWidget;

namespace qb {

class TPanel;
class TLabel;
class TRadioGroup;
class TCheckBox;
class TTabSet;
class TNotebook;
class TGauge;
class TSpeedButton;
class TTimer;
class TImage;
class TMenuItem;
class Lesung;

// Writes every setting of the main window (FMain) back to the settings file.
void EinstellungenSpeichern();

class TFMain;
extern TFMain *FMain; // the main window while it exists

// System-command values of the two system menus.
enum : int {
    SC_TRENNER = 0xEFFF,
    SC_ZAEHLER = 0xEFFE,
    SC_BEREICH = 0xEFFD,
    SC_EINHEITENLAENGE = 0xEFFC,
    SC_EINSTELLUNGEN = 0xEFFB,
    SC_MENUE = 0xEFFA,
    SC_TONLINE_NUR = 0xEFF9,
    SC_TONLINE_BTX = 0xEFF8,
    SC_TONLINE_INTERNET = 0xEFF7,
    SC_TONLINE_TRENNER = 0xEFF6,
    SC_TONLINE_TITEL = 0xEFF5,
};

class TFMain : public TForm3D {
    Q_OBJECT
public:
    explicit TFMain(QWidget *parent = nullptr);
    ~TFMain() override;

    // --- lifecycle -------------------------------------------------------
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FormClose(QObject *Sender);
    // The end asked for by the session or a signal: as "Beenden" with the
    // close question answered yes.
    void BeendenOhneFrage();

    // --- error report ----------------------------------------------------
    void AppException(QObject *Sender, const std::exception &E);

    // --- tab, CityPlus and online switches -------------------------------
    void TabSetChange(QObject *Sender, int NewTab, bool &AllowChange);
    void CBCityPlusClick(QObject *Sender);
    void CBCityPlusTOnlineClick(QObject *Sender);
    void CBOnlineZuschlagClick(QObject *Sender);

    // --- current tariff (fhaupt_tarif.cpp) ------------------------------
    void DatumZeitAnzeigen();
    void TarifBestimmen(bool TarifwechselPruefen, bool RestzeitZeigen);
    bool ZoneBenennen(QString &Name);
    void CitySpezialtarifePruefen();
    void CityWeekendAktiv(bool Aktiv);
    void CityPlusSichtbar(bool Sichtbar);
    void CityPlusBudgetAnzeigen();
    void OnlineHinweisAnhaengen();

    // --- counting engine (fhaupt_zaehler.cpp) ----------------------------
    void ButtonStartClick(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void TimerTOnlineTimer(QObject *Sender);
    void Tarifwechsel(Real48 AlterPreis);
    void CityPlusBudgetAbziehen(std::int32_t Anzahl);
    // The window's side of the end of the CityPlus budget, which the counting
    // step found (Rest below 0) and booked: false then, true otherwise.
    bool CityPlusBudgetPruefen(std::int16_t Rest);
    void TarifMenueFreigeben(bool Frei);
    QString RestzeitText(Real48 Sekunden);

    // --- layout, slides, menu bar, system menus (fhaupt_layout.cpp) -------
    void OldstyleAnwenden();
    void PMErscheinungsbildOldstyleClick(QObject *Sender);
    void SymbolleisteSchieben();
    void TarifbereicheEinfahren();
    void TarifbereicheAusfahren();
    void TarifbereicheUmschalten();
    void MenueAnzeigen(bool Show);
    void AppMessage(int SystemBefehl, bool &Handled);
    void AppOnMinimize(QObject *Sender);
    void AppOnRestore(QObject *Sender);

    // --- system menus (fhaupt_layout.cpp) ----------------------------------
    // A command of either system menu, as the message loop hands it on: it is
    // queued, then goes through AppMessage and, unless handled there, to the
    // window's own processing (restore, move, minimise, close). Ignored while
    // a modal window is open.
    void SystemBefehl(int Befehl);
    // The tray icon that carries the application menu while the desktop
    // offers a tray; nullptr otherwise.
    QSystemTrayIcon *TrayIcon = nullptr;

    // --- log controls ----------------------------------------------------
    void ProtokollSymbolAktualisieren();

    // --- tariff choice (fhaupt_tarifwahl.cpp) -----------------------------
    void RGZoneNationalClick(QObject *Sender);
    void RGZoneEuroClick(QObject *Sender);
    void KBtxPlusClick(QObject *Sender);
    void KInternetClick(QObject *Sender);
    void KBis20UhrClick(QObject *Sender);
    void PopupMenuTarifWahlPopup(QObject *Sender);
    void MCityClick(QObject *Sender);
    void MRegion50Click(QObject *Sender);
    void MRegion200Click(QObject *Sender);
    void MFernClick(QObject *Sender);
    void PopUpCityPlusClick(QObject *Sender);
    void MOnlineZuschlagClick(QObject *Sender);
    void MTOnline2Click(QObject *Sender);
    void UMeinTarif1Click(QObject *Sender);
    void UMeinTarif2Click(QObject *Sender);
    void UMeinTarif3Click(QObject *Sender);
    void UMeinTarif4Click(QObject *Sender);
    void D1Click(QObject *Sender);
    void D2Click(QObject *Sender);
    void EPlus1Click(QObject *Sender);
    void CNetz1Click(QObject *Sender);
    void MKomfortauskunft1Click(QObject *Sender);
    void N01371Click(QObject *Sender);
    void N01381Click(QObject *Sender);
    void N01802Click(QObject *Sender);
    void N018031Click(QObject *Sender);
    void N018051Click(QObject *Sender);
    void N01901Click(QObject *Sender); // 01901, 01902, 01903, 01905
    void N01904Click(QObject *Sender); // 01904, 01906
    void N01907Click(QObject *Sender); // 01907, 01909
    void N01908Click(QObject *Sender); // 01908
    void Euro11Click(QObject *Sender);
    void Euro21Click(QObject *Sender);
    void MEuroCity1Click(QObject *Sender);
    void Welt11Click(QObject *Sender);
    void Welt21Click(QObject *Sender);
    void Welt31Click(QObject *Sender);
    void Welt41Click(QObject *Sender);

    // --- display customisation ------------------------------------------
    TColor FarbeWaehlen(TColor Farbwert);
    TFont SchriftWaehlen(const TFont &Schrift);
    void Schriftformatieren1Click(QObject *Sender);
    void Hintergrundfarbe1Click(QObject *Sender);
    void MPUSchriftfarbewennausClick(QObject *Sender);
    void MPUSchriftfarbewenneinClick(QObject *Sender);
    void PopUp000400Click(QObject *Sender);
    void PopUp240SekClick(QObject *Sender);
    void bis20Click(QObject *Sender);
    void bis40Click(QObject *Sender);
    void bis60Click(QObject *Sender);
    void bis80Click(QObject *Sender);
    void bis100Click(QObject *Sender);
    void HintergrundBalkenFarbeClick(QObject *Sender);
    void Schriftformatieren2Click(QObject *Sender);
    void Hintergrundfarbe2Click(QObject *Sender);
    void MenueleisteZeigenClick(QObject *Sender);
    void MSymbolleisteClick(QObject *Sender);
    void MSchriftDatumWerktagsClick(QObject *Sender);
    void MSchriftDatumSonntagsClick(QObject *Sender);
    void MSchriftUhrzeitClick(QObject *Sender);
    void PMDatumHintergrundfarbeClick(QObject *Sender);
    void ButtonBereicheClick(QObject *Sender);
    void MImVordergrundClick(QObject *Sender);
    void MSignaltoeneClick(QObject *Sender);
    void MAutostartfunktionClick(QObject *Sender);
    void MStartalsSymbolClick(QObject *Sender);
    void MFensterSpeichernClick(QObject *Sender);
    void MNurEineInstanzClick(QObject *Sender);
    void MMausinfoZeigenClick(QObject *Sender);
    void MMausinfobeiSymbolleisteClick(QObject *Sender);
    void PRestzeitDblClick(QObject *Sender);
    void TimerLEDTimer(QObject *Sender);
    void TimerWarnLEDTimer(QObject *Sender);
    void FormKeyUp(QObject *Sender, int &Key, TShiftState Shift);

    // --- window openers and log menu commands ------------------------------
    void MNationalClick(QObject *Sender);
    void MMobilfunkClick(QObject *Sender);
    void M0137Click(QObject *Sender);
    void M0180xClick(QObject *Sender);
    void M0190xClick(QObject *Sender);
    void MTOnlineClick(QObject *Sender);
    void MEuropaClick(QObject *Sender);
    void MWeltClick(QObject *Sender);
    void MPersnlicherTarifClick(QObject *Sender);
    void SpeedCityTarifeClick(QObject *Sender);
    void Optionen1Click(QObject *Sender);
    void SpeedInfoClick(QObject *Sender);
    void ILumoDblClick(QObject *Sender);
    void MFunkrufNetzeClick(QObject *Sender);
    void Anrufweiterschaltung1Click(QObject *Sender);
    void MISDNClick(QObject *Sender);
    void MDreierkonferenzClick(QObject *Sender);
    void MCityPlusundCityWeekendClick(QObject *Sender);
    void ButtonInfoEuroClick(QObject *Sender);
    void ButtonInfoWeltClick(QObject *Sender);
    void MGewinnspielClick(QObject *Sender);
    void MProtokollverwaltungClick(QObject *Sender);
    void MGesamtkostenbetrachten1Click(QObject *Sender);
    void MVerbindugnsInfoVerwaltenClick(QObject *Sender);
    void SpeedProtokollClick(QObject *Sender);
    void ButtonInfo0137Click(QObject *Sender);
    void MInlandsauskunftClick(QObject *Sender);
    void MKomfortauskunft2Click(QObject *Sender);
    void MAuslandsauskunftClick(QObject *Sender);
    void MAnmeldunghandvermittelterVerbindungen1Click(QObject *Sender);
    void MStoerungsannahmeClick(QObject *Sender);
    void MTelegrammaufnahmeClick(QObject *Sender);
    void MTelefonzellenClick(QObject *Sender);
    void MGebuehrenimpulsClick(QObject *Sender);
    void MEinzelverbindungsuebersichtClick(QObject *Sender);
    void M130Click(QObject *Sender);
    void MSeelsorgeClick(QObject *Sender);
    void MNotrufClick(QObject *Sender);
    void RechteMaustaste1Click(QObject *Sender);
    void MInfoKeineClick(QObject *Sender);
    void MInfoBeiGespraechsendeClick(QObject *Sender);
    void MInofZuGespraechsbeginnClick(QObject *Sender);
    void MProtokollsymbolClick(QObject *Sender);
    void MPopUpProtokollsymbolverbergen1Click(QObject *Sender);
    void SpeedExitClick(QObject *Sender);
    void Beenden1Click(QObject *Sender);

    // --- state kept by the window -----------------------------------------
    Real48 FRestzeit;            // s left in the current unit
    TFont DatumSchriftWerktag; // date font on workdays
    TFont DatumSchriftSonntag; // on Saturdays, Sundays and holidays
    QPixmap PhoneUpBild;         // start-button glyph while stopped (empty until loaded)
    QPixmap PhoneDownBild;       // ... while counting
    QMenu *AppSystemMenue = nullptr;     // the application's (task button's) menu
    QMenu *FensterSystemMenue = nullptr; // the window's own menu

    // --- controls ----------------------------------------------------------
    QMenuBar *MainMenu = nullptr;

    // tool bar
    TPanel *PSymbol = nullptr;
    TSpeedButton *SpeedNational = nullptr, *SpeedMobil = nullptr, *Speed0137 = nullptr,
                 *Speed0180 = nullptr, *Speed0190 = nullptr, *SpeedTOnline = nullptr,
                 *SpeedEuropa = nullptr, *SpeedWelt = nullptr, *SpeedMeinTarif = nullptr,
                 *SpeedCityTarife = nullptr, *SpeedButtonKosten = nullptr,
                 *SpeedProtokoll = nullptr, *SpeedButtonOptionen = nullptr,
                 *SpeedInfo = nullptr, *SpeedExit = nullptr;

    // main panel
    TPanel *PHaupt = nullptr;
    TPanel *PDatumZeit = nullptr;
    TLabel *LDatum = nullptr;
    TLabel *LTime = nullptr;
    TImage *ImageProtokollAnzeige = nullptr;
    TPanel *PInfo = nullptr;
    TPanel *Panel6 = nullptr; // frame of the gauge
    TGauge *Gauge1 = nullptr;
    TPanel *PRestzeit = nullptr, *PVerbindungsDauer = nullptr, *PEinheiten = nullptr,
           *PSummeDM = nullptr;
    TImage *ILumo = nullptr;
    QPushButton *ButtonStart = nullptr;
    QPushButton *ButtonArrowDown = nullptr, *ButtonArrowUp = nullptr;
    TPanel *PLED = nullptr, *PWarnLED = nullptr;

    // tariff panel
    TPanel *PTarife = nullptr;
    TNotebook *Notebook1 = nullptr;
    TTabSet *TabSet = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    TLabel *LTarifbezeichnung = nullptr, *LEinheitenlaenge = nullptr;
    TRadioGroup *RGZoneNational = nullptr, *RGZoneMobil = nullptr, *RGZone0137 = nullptr,
                *RGZone0180 = nullptr, *RGZone0190 = nullptr, *RGZoneEuro = nullptr,
                *RGZoneWelt = nullptr;
    TPanel *PPCityWeekend = nullptr, *PAbdeckungCityWeekend = nullptr;
    TPanel *PPCityPlus = nullptr, *PPCityPlusTOnline = nullptr, *PPOnline = nullptr;
    TCheckBox *CBCityPlus = nullptr, *CBCityPlusTOnline = nullptr, *CBOnlineZuschlag = nullptr;
    TCheckBox *KBtxPlus = nullptr, *KInternet = nullptr, *KBis20Uhr = nullptr;
    TLabel *LZuschlag = nullptr;
    QPushButton *ButtonInfo0137 = nullptr, *ButtonInfoEuro = nullptr, *ButtonInfoWelt = nullptr;

    // timers
    TTimer *Timer1 = nullptr;       // 1000 ms, always on
    TTimer *TimerLED = nullptr;     // operating lamp
    TTimer *TimerWarnLED = nullptr; // warning lamp
    TTimer *TimerTOnline = nullptr; // 60000 ms while a T-Online call is counted

    // main menu
    QMenu *MDatei = nullptr, *MGebhrenrechner = nullptr, *MInformationen = nullptr,
          *MExtras = nullptr, *MHilfe = nullptr;
    TMenuItem *MZaehlerstarten = nullptr;
    QMenu *MGespraechsinformationeneingeben = nullptr;
    TMenuItem *MInfoKeine = nullptr, *MInfoBeiGespraechsende = nullptr,
            *MInofZuGespraechsbeginn = nullptr, *MVerbindugnsInfoVerwalten = nullptr;
    TMenuItem *Protokollverwaltung1 = nullptr, *MProtokollBetrachten = nullptr,
            *Gesamtkostenbetrachten1 = nullptr, *Beenden1 = nullptr;
    TMenuItem *MNational = nullptr, *MMobilfunk = nullptr, *M0137 = nullptr, *M0180x = nullptr,
            *M0190x = nullptr, *MTOnline = nullptr, *MEuropa = nullptr, *MWelt = nullptr,
            *MPersnlicherTarif = nullptr, *MCityPlusundCityWeenkend = nullptr;
    QMenu *MTelekomdienste = nullptr, *MSonstige = nullptr;
    TMenuItem *MInlandsauskunft = nullptr, *MKomfortauskunft2 = nullptr,
            *MAuslandsauskunft = nullptr, *MAnmeldunghandvermittelterVerbindungen1 = nullptr,
            *MStoerungsannahme = nullptr, *MTelegrammaufnahme = nullptr,
            *MTelefonzellen = nullptr, *MGebuehrenimpuls = nullptr,
            *MEinzelverbindungsuebersicht = nullptr;
    TMenuItem *MFunkrufNetze = nullptr, *M130 = nullptr, *MSeelsorge = nullptr, *MNotruf = nullptr;
    TMenuItem *MCityPlusundCityWeekend = nullptr, *MISDN = nullptr,
            *Anrufweiterschaltung1 = nullptr, *MDreierkonferenz = nullptr;
    TMenuItem *MenueVerbergen = nullptr, *MSymbolleiste = nullptr, *MTarifbereichzeigen = nullptr,
            *MImVordergrund = nullptr, *MSignaltoene = nullptr, *MAutostartfunktion = nullptr,
            *MStartalsSymbol = nullptr, *MFensterSpeichern = nullptr,
            *MNurEineInstanz = nullptr, *MProtokollsymbol = nullptr, *Optionen1 = nullptr;
    TMenuItem *MMausinfoZeigen = nullptr, *MMausinfobeiSymbolleiste = nullptr,
            *RechteMaustaste1 = nullptr, *MInfo = nullptr, *MGewinnspielStrich = nullptr,
            *MGewinnspiel = nullptr;

    // tariff popup
    QMenu *PopupMenuTarifWahl = nullptr;
    TMenuItem *MTarifbereichwhlen = nullptr, *MCity = nullptr, *MRegion50 = nullptr,
            *MRegion200 = nullptr, *MFern = nullptr, *PopUpCityPlus = nullptr,
            *MOnlineZuschlag = nullptr, *MTOnline2 = nullptr;
    QMenu *MMeinTarif = nullptr, *MMobilfunk2 = nullptr, *MAndere = nullptr,
          *N013781 = nullptr, *N0180x1 = nullptr, *N0190x1 = nullptr, *Euro1 = nullptr,
          *Welt1 = nullptr;
    TMenuItem *UMeinTarif1 = nullptr, *UMeinTarif2 = nullptr, *UMeinTarif3 = nullptr,
            *UMeinTarif4 = nullptr;
    TMenuItem *D1 = nullptr, *D2 = nullptr, *EPlus1 = nullptr, *CNetz1 = nullptr;
    TMenuItem *MKomfortauskunft1 = nullptr, *N01371 = nullptr, *N01381 = nullptr;
    TMenuItem *N01802 = nullptr, *N018031 = nullptr, *N018051 = nullptr;
    std::array<TMenuItem *, 9> N0190 {}; // N01901 ... N01909
    TMenuItem *Euro11 = nullptr, *Euro21 = nullptr, *MEuroCity1 = nullptr;
    TMenuItem *Welt11 = nullptr, *Welt21 = nullptr, *Welt31 = nullptr, *Welt41 = nullptr;

    // display popups
    QMenu *PopupMenuSekunden = nullptr;
    TMenuItem *Schriftformatieren1 = nullptr, *Hintergrundfarbe1 = nullptr;
    QMenu *Startschalterformatieren1 = nullptr;
    TMenuItem *MPUSchriftfarbewennaus = nullptr, *MPUSchriftfarbewennein = nullptr;
    QMenu *MRestzeitanzeigeformatieren = nullptr;
    TMenuItem *PopUp000400 = nullptr, *PopUp240Sek = nullptr;
    QMenu *PopupMenuGauge = nullptr;
    QMenu *Farbendern1 = nullptr;
    TMenuItem *bis20 = nullptr, *bis40 = nullptr, *bis60 = nullptr, *bis80 = nullptr,
            *bis100 = nullptr, *HintergrundBalkenFarbe = nullptr;
    QMenu *PopupMenuTarifAnzeige = nullptr;
    TMenuItem *PopSchriftformatieren = nullptr, *PopMenuHintergrundfarbe = nullptr;
    QMenu *PopupMenuDatum = nullptr;
    TMenuItem *MenueleisteZeigen = nullptr, *MSymbolleisteanzeigen = nullptr,
            *MSchriftDatumWerktags = nullptr, *MSchriftDatumSonntags = nullptr,
            *MSchriftUhrzeit = nullptr, *PMDatumHintergrundfarbe = nullptr,
            *PMErscheinungsbildOldstyle = nullptr;
    QMenu *PopupMenuSymbol = nullptr;
    TMenuItem *Symbolleisteentfernen1 = nullptr;
    QMenu *PopupMenuProtokollSymbol = nullptr;
    TMenuItem *MPopUpProtokollName = nullptr, *MPopUpProtokollPfad = nullptr,
            *PopUpProtokollbetrachten = nullptr, *MPopUpProtokollsymbolverbergen1 = nullptr;

    // --- the client area below the menu bar --------------------------------
    // The panels sit in a client widget under the menu bar; these are its
    // size, the window growing or shrinking with the menu bar (VCL ClientHeight).
    // They hide the form's own, which know nothing of the client widget.
    int ClientHeight() const;
    int ClientWidth() const;
    void setClientHeight(int h);
    void setClientWidth(int w);
    QWidget *clientArea() const { return m_client; }

    // The run flag: the Tag of ButtonStart is 1 while a call is counted.
    bool zaehltGerade() const;
    // The four counter panels, PVerbindungsDauer first.
    std::array<TPanel *, 4> zaehlerAnzeigen() const;
    // The item of a system menu that carries the command value (nullptr: none).
    static void setSystemMenuCaption(QMenu *menu, int command, const QString &caption);
    // Days from today to the next billing day (0: today); -1 when the billing
    // day names no day of a month.
    static int tageBisAbrechnung(TDateTime heute);
    // Whether the command line asks for counting at once: its first parameter
    // is "/AUTO", letters a to z in any case.
    static bool AutoParameter(const QStringList &arguments);
    // A box at the window's Left and 115 pixels below its Top.
    void meldung(const QString &text, MsgDlgType typ = mtInformation);
    // The warning box of a settings write that failed.
    void Schreibfehler(const QString &text);
    // Whether a push button of the window has a click handler; one without
    // stays greyed.
    static bool hatKlickHandler(const QPushButton *b);

    // The settings of the pages of the options window put on the controls,
    // each on its own: the lamps, the fonts and colours of the display, the
    // City tariffs (in use, colours, then the rules of the hour), the online
    // services. The slides need none: they take their steps when they run.
    void LampenAnwenden();
    void FarbenAnwenden();
    void CityTarifeAnwenden();
    void OnlineDienstAnwenden();
    // The online page of the options window taken: the services offered,
    // and the online box unchecked. A call being counted keeps its online box
    // and panel until the stop, which takes the page then (unchecking the
    // box would drop the surcharge counted so far at the next tick).
    void OnlineDienstUebernehmen();
    void OnlineDienstNachStopp();
    // The switches and choices the user changes on the window (menu checks,
    // fonts, tariff choice, place) into their variables, for the saving.
    void einstellungenErfassen();

private:
    void buildControls();
    void buildMenus();
    void einstellungenLesen(Lesung &lies);
    void zentrieren();
    void abrechnungsHinweis();
    void aufloesungsHinweis();
    static QIcon pfeil(bool nachUnten);

    // fhaupt_layout.cpp
    void systemMenuesAnlegen();
    void standardBefehl(int Befehl);
    void anwendungsEreignisseSetzen();
    void panelsAusrichten(int symbolHoehe);
    void systemMenueZeigen(QMenu *menu, const QPoint &pos);
    // fhaupt_tarifwahl.cpp
    void tarifwahlVerbinden();
    void familieWaehlen(int tab, TRadioGroup *gruppe, int eintrag);
    void nationalWaehlen(int zone);
    void meinTarifWaehlen(int n);
    bool tOnlineVerweigern();
    // fhaupt_anzeige.cpp
    void anzeigeVerbinden();
    // fhaupt_menues.cpp
    void menuesVerbinden();
    void befehleOhneFensterSperren();
    // Connects a push button's click to its handler and marks it as handled.
    void knopfVerbinden(QPushButton *b, void (TFMain::*handler)(QObject *));
    // fhaupt_zaehler.cpp: the tariff locked from a band change to the stop
    void tarifSperren();
    void rechnerSchliessen();
    void hinweisZeigen(std::initializer_list<const char *> texte, bool mitTon = false);

    QString m_fensterTitel; // the caption while the task button shows the title
    QWidget *m_client = nullptr;
    bool m_zentriert = true;    // position mode: centred on the screen
    bool m_meldetFehler = false; // the error report's boxes are open
    bool m_onlineNachStopp = false; // the online page waits for the stop
};

} // namespace qb
