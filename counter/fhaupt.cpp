// The main window: creation, settings, switches of the tariff panel, closing,
// and the application-wide error report.
#include "counter/fhaupt.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include "counter/logsettings.h"
#include "counter/quorban.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/slots.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/tabset.h"
#include "platform/ui/timer.h"
#include "tariff/iniutil.h"
#include "tariff/schriften.h"
#include "tariff/werkzeug.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// --- shared state --------------------------------------------------------------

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

TFMain *FMain = nullptr;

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

// --- helpers ---------------------------------------------------------------------

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// A colour read from the file: outside the colour type it is a range error.
TColor farbe(long long v)
{
    if (!isValidColor(v))
        throw ERangeError();
    return static_cast<TColor>(v);
}

// Slide steps and blink intervals: a value below 1 would stop a slide loop or
// the blinking, so it is read as 1.
std::uint16_t mindestensEins(long long v)
{
    return v < 1 ? 1 : RangeCast<std::uint16_t>(v);
}

// A float stored into a 6-byte real: beyond its range it is a range error.
Real48 real48(long double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1.7e38L)
        throw ERangeError();
    return v;
}

std::string texte(const std::string &section, const std::string &key, const std::string &def)
{
    std::string s;
    IniReadString(section, key, def, s, 256);
    return s;
}

std::string item(const std::string &section, const std::string &key, int index,
                 const std::string &def)
{
    std::string s;
    IniReadItemString(section, key, index, def, s, 255);
    return s;
}

bool itemBool(const char *key, int index, bool def, const char *section = "Optionen")
{
    return IniReadItemBool(section, key, Nein, Ja, index, def);
}

bool extra(const char *key, bool def) { return IniReadBool("Extras", key, Nein, Ja, def); }

} // namespace

// The reading of the settings at creation: each setting on its own, so that
// one value that does not fit its variable keeps only that setting at its
// default. The first such error is reported when the reading has ended.
class Lesung {
public:
    template <typename F>
    void operator()(F &&f)
    {
        try {
            f();
        } catch (const EAbort &) {
        } catch (...) {
            if (!m_fehler)
                m_fehler = std::current_exception();
        }
    }
    void melden(TFMain *fenster)
    {
        if (!m_fehler)
            return;
        try {
            std::rethrow_exception(m_fehler);
        } catch (const std::exception &e) {
            fenster->AppException(fenster, e);
        } catch (...) {
            handleCurrentException();
        }
    }

private:
    std::exception_ptr m_fehler;
};

// --- the window ----------------------------------------------------------------

TFMain::TFMain(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FMain"));
    FMain = this;
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu | biMinimize);
    applyFont(this, TFont(u("MS Sans Serif"), 8));
    buildControls();
    buildMenus();
    // As designed: stay-on-top, the tariff panel cut off below the main panel.
    setStayOnTop(this, true);
    setClientWidth(PSymbol->width());
    setClientHeight(PSymbol->height() + PHaupt->height());

    OnCreate = [this] { FormCreate(this); };
    OnShow = [this] { FormShow(this); };
    OnCloseQuery = [this](bool &CanClose) { FormCloseQuery(this, CanClose); };
    OnClose = [this](CloseAction &) { FormClose(this); };

    TabSet->OnChange = [this](QObject *Sender, int NewTab, bool &AllowChange) {
        TabSetChange(Sender, NewTab, AllowChange);
    };
    CBCityPlus->OnClick = [this](QObject *Sender) { CBCityPlusClick(Sender); };
    CBCityPlusTOnline->OnClick = [this](QObject *Sender) { CBCityPlusTOnlineClick(Sender); };
    CBOnlineZuschlag->OnClick = [this](QObject *Sender) { CBOnlineZuschlagClick(Sender); };
    connectGuarded(ButtonStart, &QPushButton::clicked, this, [this] { ButtonStartClick(ButtonStart); });
    MZaehlerstarten->OnClick = [this](QObject *Sender) { ButtonStartClick(Sender); };
    Timer1->setOnTimer([this] { Timer1Timer(Timer1); });
    TimerTOnline->setOnTimer([this] { TimerTOnlineTimer(TimerTOnline); });
    tarifwahlVerbinden();
    anzeigeVerbinden();
    menuesVerbinden();
    befehleOhneFensterSperren();

    DoCreate();
}

TFMain::~TFMain()
{
    rechnerSchliessen();
    DoDestroy();
    setExceptionHandler({});
    TApplication &app = application();
    if (app.MainForm() == this) {
        app.OnMinimize = nullptr;
        app.OnRestore = nullptr;
        app.setMainForm(nullptr);
    }
    if (FMain == this)
        FMain = nullptr;
}

int TFMain::ClientHeight() const { return m_client->height(); }
int TFMain::ClientWidth() const { return m_client->width(); }

void TFMain::setClientHeight(int h)
{
    m_client->setGeometry(0, menuBarHeight(), m_client->width(), h);
    TForm3D::setClientHeight(h);
}

void TFMain::setClientWidth(int w)
{
    m_client->setGeometry(0, menuBarHeight(), w, m_client->height());
    TForm3D::setClientWidth(w);
}

bool TFMain::zaehltGerade() const { return tagOf(ButtonStart) == 1; }

void TFMain::meldung(const QString &text, MsgDlgType typ)
{
    MessageDlgPos(text, typ, mbOK, 0, Left(), Top() + 115);
}

void TFMain::Schreibfehler(const QString &text)
{
    FensterImVordergrund(this, false);
    meldung(text, mtWarning);
    FensterImVordergrund(this, MImVordergrund->checked());
}

// --- creation ----------------------------------------------------------------------

void TFMain::FormCreate(QObject *)
{
    ErsteNachricht = true;
    setClientWidth(SpeedExit->x() + SpeedExit->width() + 2 * Trunc(logicalDpiX() / 40.0L) + 1);
    setCaption(u("Quorbis"));
    setExceptionHandler([](const std::exception &e) {
        if (FMain)
            FMain->AppException(nullptr, e);
        else
            showStandardErrorBox(e);
    });
    anwendungsEreignisseSetzen();
    if (Date() <= GewinnspielEnde) {
        MGewinnspielStrich->setVisible(true);
        MGewinnspiel->setVisible(true);
    }
    Lesung lies;
    einstellungenLesen(lies);
    if (m_zentriert)
        zentrieren();
    // The report of a bad setting, at the window's place: then it opens with
    // what was read.
    lies.melden(this);
}

void TFMain::zentrieren()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect r = s->availableGeometry();
    setLeft(r.x() + (r.width() - Width()) / 2);
    setTop(r.y() + (r.height() - Height()) / 2);
}

void TFMain::einstellungenLesen(Lesung &lies)
{
    lies([] { BalkenFarbenLesen(); });
    lies([this] { Gauge1->setBackColor(farbe(IniReadLongint("Farben", "Balkenhintergrund", 0xE8FFFF))); });

    // Fonts. The four counter panels share one font and one colour.
    lies([this] {
        TFont f;
        SchriftLaden("Schriften", "Schriften1", f, 0x000000);
        SchriftfarbeNormal = f.color();
        for (TPanel *p : zaehlerAnzeigen())
            applyFont(p, f);
    });
    lies([this] {
        const TColor c = farbe(IniReadItemLongint("Schriften", "Schriften1", 4, 0xE8FFFF));
        for (TPanel *p : zaehlerAnzeigen())
            p->setColor(c);
    });
    lies([this] {
        TFont f;
        SchriftLaden("Schriften", "Schriften2", f, 0x800000);
        applyFont(PInfo, f);
    });
    lies([this] { PInfo->setColor(farbe(IniReadItemLongint("Schriften", "Schriften2", 4, 0xE8FFFF))); });
    lies([this] {
        TFont f;
        SchriftLaden("Schriften", "Schriften3", f, 0x800000);
        DatumSchriftWerktag = f;
    });
    lies([this] {
        TFont f;
        SchriftLaden("Schriften", "Schriften4", f, 0x0000FF);
        DatumSchriftSonntag = f;
    });
    lies([this] {
        TFont f;
        SchriftLaden("Schriften", "Schriften5", f, 0x800000);
        applyFont(LTime, f);
    });
    lies([] { StartknopfFarbeAus = farbe(IniReadLongint("Schriften", "Schriften6", 0x800000)); });
    lies([] { StartknopfFarbeEin = farbe(IniReadLongint("Schriften", "Schriften7", 0x0000FF)); });
    lies([this] {
        DatumHintergrund = farbe(IniReadLongint("Schriften", "Schriften8", 0xE8FFFF));
        PDatumZeit->setColor(DatumHintergrund);
    });

    // Switches of the menus.
    lies([this] {
        setShowHint(extra("Mausinfo", true));
        MMausinfoZeigen->setChecked(ShowHint());
        qb::setShowHint(ButtonStart, ShowHint());
    });
    lies([this] {
        MMausinfobeiSymbolleiste->setChecked(extra("Mausinfo2", true));
        qb::setShowHint(PSymbol, MMausinfobeiSymbolleiste->checked());
    });
    lies([this] { MFensterSpeichern->setChecked(extra("Fenster speichern", true)); });
    lies([this] { MNurEineInstanz->setChecked(extra("Nur eine Instanz", false)); });
    lies([this] {
        AutoStart = extra("Auto", false);
        MAutostartfunktion->setChecked(AutoStart);
    });
    lies([this] {
        StartAlsSymbol = extra("Start", false);
        MStartalsSymbol->setChecked(StartAlsSymbol);
    });
    lies([this] { MSignaltoene->setChecked(extra("Töne", true)); });

    // City tariffs.
    lies([this] { PPCityWeekend->setVisible(itemBool("CityTarife", 0, false)); });
    lies([this] {
        const bool v = itemBool("CityTarife", 1, false);
        PPCityPlus->setVisible(v);
        PPCityPlusTOnline->setVisible(v);
        PopUpCityPlus->setVisible(v);
    });
    lies([] { AbrechnungsHinweis = itemBool("CityTarife", 2, false); });
    lies([] { AbzugNachfragen = itemBool("CityTarife", 3, false); });
    lies([this] {
        applyFontColor(PPCityWeekend, farbe(IniReadItemLongint("Optionen", "CityTarife", 4, 0x000080)));
    });
    lies([this] {
        const TColor c = farbe(IniReadItemLongint("Optionen", "CityTarife", 5, 0x5F5F5F));
        applyFontColor(PAbdeckungCityWeekend, c);
        applyFontColor(PPCityPlus, c);
        applyFontColor(PPCityPlusTOnline, c);
    });
    lies([] {
        CityPlusBudget = RangeCast<std::int16_t>(IniReadItemLongint("Optionen", "CityTarife", 6, 400));
    });
    lies([] { AbrechnungsTag = IniReadItemLongint("Optionen", "CityTarife", 7, 21); });
    lies([this] {
        const bool v = itemBool("CityTarife", 8, false);
        PPOnline->setVisible(v);
        MOnlineZuschlag->setVisible(v);
    });
    lies([] {
        TageVorAbrechnung = RangeCast<std::uint16_t>(IniReadItemLongint("Optionen", "CityTarife", 9, 3));
    });
    lies([] { HinweisAuchOhneBudget = itemBool("CityTarife", 10, false); });
    lies([this] { CitySpezialtarifePruefen(); });

    lies([this] { MImVordergrund->setChecked(extra("Vordergrund", false)); });
    lies([this] {
        const bool hms = extra("Restzeit", true);
        PopUp000400->setChecked(hms);
        PopUp240Sek->setChecked(!hms);
    });

    // Tariff family and zones, as a user's choice would set them.
    lies([this] {
        const int tab = IniReadItemInteger("Tarifbereich", "Bereich", 0, 0);
        TabSet->setTabIndex(tab);
        Notebook1->setPageIndex(TabSet->tabIndex());
    });
    TRadioGroup *const gruppen[] = {RGZoneNational, RGZoneMobil, RGZone0137, RGZone0180,
                                    RGZone0190, RGZoneEuro, RGZoneWelt};
    for (int i = 0; i < 7; ++i) {
        TRadioGroup *rg = gruppen[i];
        lies([rg, i] { rg->setItemIndex(IniReadItemInteger("Tarifbereich", "Bereich", i + 2, 0)); });
    }
    lies([] { MeinTarifNr = RangeCast<std::uint8_t>(IniReadItemInteger("Tarifbereich", "Bereich", 9, 0)); });
    lies([] { Tarifart = RangeCast<std::uint8_t>(IniReadItemInteger("Tarifbereich", "Bereich", 1, 0)); });

    // Tool bar and tariff panel: the window starts with the tariff panel cut off.
    lies([this] {
        const bool v = extra("Symbolleiste", true);
        MSymbolleiste->setChecked(v);
        PSymbol->setVisible(v);
    });
    {
        const int oben = visibleFlag(PSymbol) ? PSymbol->height() : 0;
        PHaupt->move(0, oben);
        PTarife->move(0, oben + PHaupt->height());
        setClientHeight(oben + PHaupt->height());
    }
    lies([this] {
        if (extra("Groß", false) && Tarifart != 8 && Tarifart != 9) {
            setClientHeight(ClientHeight() + PTarife->height());
            ButtonArrowUp->setVisible(true);
            ButtonArrowDown->setVisible(false);
            MTarifbereichzeigen->setChecked(true);
        }
    });
    lies([this] {
        PMErscheinungsbildOldstyle->setChecked(extra("Oldstyle", false));
        OldstyleAnwenden();
    });
    lies([] { MenueSichtbar = extra("Menü", true); });

    lies([this] {
        IniRect r;
        if (MFensterSpeichern->checked() && IniReadRect("Extras", "Fenster", r)) {
            m_zentriert = false;
            setLeft(r.Left);
            setTop(r.Top);
        }
    });

    // Lamps.
    lies([] { LEDAnzeigen = itemBool("LED", 0, true); });
    lies([] { LEDFarbeEin = farbe(IniReadItemLongint("Optionen", "LED", 1, 0x00FF00)); });
    lies([] { LEDFarbeAus = farbe(IniReadItemLongint("Optionen", "LED", 2, 0x004000)); });
    lies([] { LEDBlinkzeit = mindestensEins(IniReadItemLongint("Optionen", "LED", 3, 500)); });
    TimerLED->setInterval(LEDBlinkzeit);
    PLED->setVisible(LEDAnzeigen);
    PLED->setColor(LEDFarbeAus);
    lies([] { WarnLEDAnzeigen = itemBool("Warn-LED", 0, true); });
    lies([] { WarnLEDFarbeEin = farbe(IniReadItemLongint("Optionen", "Warn-LED", 1, 0x0000FF)); });
    lies([] { WarnLEDFarbeAus = farbe(IniReadItemLongint("Optionen", "Warn-LED", 2, 0x000040)); });
    lies([] { WarnLEDBlinkzeit = mindestensEins(IniReadItemLongint("Optionen", "Warn-LED", 3, 250)); });
    TimerWarnLED->setInterval(WarnLEDBlinkzeit);
    PWarnLED->setVisible(WarnLEDAnzeigen);
    PWarnLED->setColor(WarnLEDFarbeAus);

    // Title layout, surcharges, slides.
    lies([] { TitelFormat = IniReadInteger("Optionen", "Format", 0); });
    std::uint16_t *const zuschlaege[] = {&TOnlineZuschlagTag, &TOnlineZuschlagRest,
                                         &BtxPlusZuschlag,    &InternetZuschlag,
                                         &OnlineTaktSekunden, &OnlineTaktPfennig};
    static const std::int16_t zuschlagStandard[] = {6, 2, 7, 5, 60, 10};
    for (int i = 0; i < 6; ++i) {
        std::uint16_t *z = zuschlaege[i];
        lies([z, i] {
            *z = RangeCast<std::uint16_t>(
                IniReadItemInteger("Optionen", "Online Zuschläge", i, zuschlagStandard[i]));
        });
    }
    lies([this] {
        TOnlineNutzung = itemBool("Online Zuschläge", 6, false);
        MTOnline2->setVisible(TOnlineNutzung);
    });
    lies([this] { CBOnlineZuschlag->setChecked(itemBool("Online Zuschläge", 7, false)); });
    for (int i = 0; i < 4; ++i)
        lies([i] { GleitSchritte[i] = mindestensEins(IniReadItemInteger("Optionen", "Sliding", i, 3)); });
    for (int i = 0; i < 4; ++i)
        lies([i] { GleitAnimation[i] = itemBool("Sliding", i + 4, true); });

    // Personal tariffs.
    for (int n = 1; n <= 4; ++n)
        lies([n] { PersTarifTakt[n] = real48(IniReadItemFloat("Mein Tarif", "Mein Tarif", n - 1, 0)); });
    for (int n = 1; n <= 4; ++n) {
        lies([n] {
            const std::string key = "Mein Tarif " + std::to_string(n);
            PersTarifName[n] = q(texte("Mein Tarif", key, key));
        });
    }

    // Log settings.
    lies([] { DateiName = item("Protokoll", "Protokoll", 0, "QUORBAN"); });
    lies([] { DateiEndung = item("Protokoll", "Protokoll", 1, "TXT"); });
    lies([] { ProtokollPfad = item("Protokoll", "Protokoll", 2, QDir::currentPath().toStdString()); });
    MPopUpProtokollName->setCaption(q(DateiName + "." + DateiEndung));
    MPopUpProtokollPfad->setCaption(q(ProtokollPfad));
    lies([] {
        UserZeichen = static_cast<char>(
            RangeCast<std::uint8_t>(IniReadItemInteger("Protokoll", "Protokoll", 3, 9)));
    });
    lies([] { TrennzeichenArt = IniReadItemInteger("Protokoll", "Protokoll", 4, 0); });
    TrennzeichenAbleiten();
    lies([] { WechselTag = IniReadItemInteger("Protokoll", "Protokoll", 5, 1); });
    lies([] { ProtokollModus = IniReadItemInteger("Protokoll", "Protokoll", 6, 0); });
    lies([] { InfoModus = IniReadItemInteger("Protokoll", "Protokoll", 7, 0); });
    lies([] { ZeitFormat = IniReadItemInteger("Protokoll", "Protokoll", 8, 0); });
    lies([] { MitTOnlinekosten = itemBool("Protokoll", 9, false, "Protokoll"); });
    lies([] { MitOnlinekosten = itemBool("Protokoll", 10, false, "Protokoll"); });
    lies([] { MitKostenstelle = itemBool("Protokoll", 11, true, "Protokoll"); });
    lies([] { MitVerbindungsziel = itemBool("Protokoll", 12, true, "Protokoll"); });
    lies([] { DateiNummer = IniReadItemInteger("Protokoll", "Protokoll", 13, 1); });
    lies([this] { MProtokollsymbol->setChecked(itemBool("Protokoll", 14, false, "Protokoll")); });
    lies([this] { ProtokollSymbolAktualisieren(); });
    MInfoKeine->setChecked(InfoModus == 0);
    MInfoBeiGespraechsende->setChecked(InfoModus == 1);
    MInofZuGespraechsbeginn->setChecked(InfoModus == 2);
    lies([] { KostenFensterBeiProgrammEnde = itemBool("Kosten", 6, false, "Protokoll"); });
    lies([] { KostenFensterNachVerbindung = itemBool("Kosten", 9, false, "Protokoll"); });

    // Start-button glyphs, by their bare names (the current folder), only as a pair.
    lies([this] {
        if (!QFile::exists(u("phoneup.bmp")) || !QFile::exists(u("phonedwn.bmp")))
            return;
        QImage bild;
        if (bild.load(u("phonedwn.bmp")))
            PhoneDownBild = transparentGlyph(bild);
        if (bild.load(u("phoneup.bmp")))
            PhoneUpBild = transparentGlyph(bild);
        if (!PhoneUpBild.isNull())
            ButtonStart->setIcon(QIcon(PhoneUpBild));
    });
}

std::array<TPanel *, 4> TFMain::zaehlerAnzeigen() const
{
    return {PVerbindungsDauer, PRestzeit, PEinheiten, PSummeDM};
}

// --- showing ---------------------------------------------------------------------------

void TFMain::FormShow(QObject *)
{
    systemMenuesAnlegen();
    applyFontColor(ButtonStart, StartknopfFarbeAus);

    if (QFile::exists(q(IniPfad)) && IniReadFloat("Systemwerte", "Version", 1.2L) < ProgrammVersion)
        MessageDlg(u("Bitte lesen Sie die Datei \"QUORBAN.WRI\", um Informationen\rzu den neuen "
                     "Funktionen des Programmes zu erhalten!"),
                   mtInformation, mbOK);

    application().setTitle(u("Quorbis 2.0"));
    setCaption(u("Quorbis 2.0"));

    abrechnungsHinweis();

    MenueAnzeigen(MenueSichtbar);
    MainMenu->update();
    FensterImVordergrund(this, MImVordergrund->checked());

    {
        int h, m, s, ms;
        DecodeTime(Now(), h, m, s, ms);
        AktuelleStunde = static_cast<std::uint16_t>(h);
    }
    TarifBestimmen(true, true);

    if (AutoParameter(QCoreApplication::arguments()) || AutoStart)
        ButtonStartClick(ButtonStart);
    TarifSperre = false;

    aufloesungsHinweis();
}

bool TFMain::AutoParameter(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    QString p = arguments.at(1);
    for (QChar &c : p)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return p == u("/AUTO");
}

// Which day of the month (M of Y) the bill is made on; a short month bills on
// its last day.
static TDateTime abrechnungsDatum(int y, int m)
{
    const int tag = std::min<int>(AbrechnungsTag, DaysInMonth(y, m));
    return EncodeDate(y, m, tag);
}

int TFMain::tageBisAbrechnung(TDateTime heute)
{
    // A billing day outside 1-31 names no date of any month: no reminder.
    if (AbrechnungsTag < 1 || AbrechnungsTag > 31)
        return -1;
    int y, m, d;
    DecodeDate(heute, y, m, d);
    if (heute > abrechnungsDatum(y, m)) {
        if (++m == 13) {
            m = 1;
            ++y;
        }
    }
    return static_cast<int>(abrechnungsDatum(y, m) - heute);
}

void TFMain::abrechnungsHinweis()
{
    if (!AbrechnungsHinweis || !visibleFlag(PPCityPlus))
        return;
    const TDateTime heute = Date();
    if (std::floor(IniReadFloat("Systemwerte", "Last", 0)) == heute)
        return;
    const int n = tageBisAbrechnung(heute);
    if (n < 0 || n > TageVorAbrechnung)
        return;
    if (CityPlusBudget == 0 && !HinweisAuchOhneBudget)
        return;
    QString wann;
    if (n == 0)
        wann = u(" heute");
    else if (n == 1)
        wann = u(" morgen");
    else
        wann = u(" in ") + QString::number(n) + u(" Tagen");
    FensterImVordergrund(this, false);
    SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
    meldung(u("Der Abrechnungszeitraum für Ihr CityPlus Einheiten-Budget\rläuft ") + wann + u(" ab."));
    FensterImVordergrund(this, MImVordergrund->checked());
}

void TFMain::aufloesungsHinweis()
{
    const QScreen *s = screen();
    const int ppi = s ? qRound(s->logicalDotsPerInchY()) : 96;
    if (ppi <= 96 || IniReadBool("Optionen", "PixelHinweis", Nein, Ja, false))
        return;
    FensterImVordergrund(this, false);
    SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
    meldung(u("Diese Meldung wird nicht wiederholt:\rDieses Programm wurde für eine Auflösung "
              "von\r1024*768 bei 96 Pixel/Zoll entwickelt.\rIhr System ist auf ") +
            QString::number(ppi) + u(" Pixel/Zoll eingestellt.") + u("\r") +
            u("Die Programmausführung ist möglich, es kann jedoch zu") + u("\r") +
            u("unerwünschten Effekten kommen."));
    FensterImVordergrund(this, MImVordergrund->checked());
    IniWriteBool("Optionen", "PixelHinweis", Nein, Ja, true);
}

// --- saving ---------------------------------------------------------------------------

void EinstellungenSpeichern()
{
    TFMain *f = FMain;
    if (!f)
        return;

    BalkenFarbenSchreiben();
    IniWriteLongint("Farben", "Balkenhintergrund", f->Gauge1->backColor());

    // A warning colour of a running call is never stored.
    applyFontColor(f->PVerbindungsDauer, SchriftfarbeNormal);
    SchriftSpeichern("Schriften", "Schriften1", fontOf(f->PVerbindungsDauer));
    IniWriteItemLongint("Schriften", "Schriften1", 4, f->PVerbindungsDauer->color());
    SchriftSpeichern("Schriften", "Schriften2", fontOf(f->PInfo));
    IniWriteItemLongint("Schriften", "Schriften2", 4, f->PInfo->color());
    SchriftSpeichern("Schriften", "Schriften3", f->DatumSchriftWerktag);
    SchriftSpeichern("Schriften", "Schriften4", f->DatumSchriftSonntag);
    SchriftSpeichern("Schriften", "Schriften5", fontOf(f->LTime));
    IniWriteLongint("Schriften", "Schriften6", StartknopfFarbeAus);
    IniWriteLongint("Schriften", "Schriften7", StartknopfFarbeEin);
    IniWriteLongint("Schriften", "Schriften8", DatumHintergrund);

    auto extra = [](const char *key, bool v) { IniWriteBool("Extras", key, Nein, Ja, v); };
    extra("Vordergrund", f->MImVordergrund->checked());
    extra("Symbolleiste", f->MSymbolleiste->checked());
    extra("Mausinfo", f->MMausinfoZeigen->checked());
    extra("Mausinfo2", f->MMausinfobeiSymbolleiste->checked());
    extra("Fenster speichern", f->MFensterSpeichern->checked());
    extra("Restzeit", f->PopUp000400->checked());
    extra("Oldstyle", f->PMErscheinungsbildOldstyle->checked());
    extra("Menü", MenueSichtbar);

    const int bereich[10] = {f->TabSet->tabIndex(),         Tarifart,
                             f->RGZoneNational->itemIndex(), f->RGZoneMobil->itemIndex(),
                             f->RGZone0137->itemIndex(),     f->RGZone0180->itemIndex(),
                             f->RGZone0190->itemIndex(),     f->RGZoneEuro->itemIndex(),
                             f->RGZoneWelt->itemIndex(),     MeinTarifNr};
    for (int i = 0; i < 10; ++i)
        IniWriteItemInteger("Tarifbereich", "Bereich", i, static_cast<std::int16_t>(bereich[i]));

    extra("Groß", visibleFlag(f->ButtonArrowUp));
    extra("Auto", AutoStart);
    extra("Start", StartAlsSymbol);
    extra("Töne", f->MSignaltoene->checked());

    auto city = [](int i, bool v) { IniWriteItemBool("Optionen", "CityTarife", Nein, Ja, i, v); };
    auto cityZahl = [](int i, std::int32_t v) { IniWriteItemLongint("Optionen", "CityTarife", i, v); };
    city(0, visibleFlag(f->PPCityWeekend));
    city(1, visibleFlag(f->PPCityPlus));
    city(2, AbrechnungsHinweis);
    city(3, AbzugNachfragen);
    cityZahl(4, fontColorOf(f->PPCityWeekend));
    cityZahl(5, fontColorOf(f->PAbdeckungCityWeekend));
    cityZahl(6, CityPlusBudget);
    cityZahl(7, AbrechnungsTag);
    city(8, visibleFlag(f->PPOnline));
    cityZahl(9, TageVorAbrechnung);
    city(10, HinweisAuchOhneBudget);

    IniRect r;
    r.Left = static_cast<std::int16_t>(f->Left());
    r.Top = static_cast<std::int16_t>(f->Top());
    r.Right = static_cast<std::int16_t>(f->Left() + f->Width());
    r.Bottom = static_cast<std::int16_t>(f->Top() + f->Height());
    IniWriteRect("Extras", "Fenster", r);

    IniWriteItemBool("Optionen", "LED", Nein, Ja, 0, LEDAnzeigen);
    IniWriteItemLongint("Optionen", "LED", 1, LEDFarbeEin);
    IniWriteItemLongint("Optionen", "LED", 2, LEDFarbeAus);
    IniWriteItemLongint("Optionen", "LED", 3, LEDBlinkzeit);
    IniWriteItemBool("Optionen", "Warn-LED", Nein, Ja, 0, WarnLEDAnzeigen);
    IniWriteItemLongint("Optionen", "Warn-LED", 1, WarnLEDFarbeEin);
    IniWriteItemLongint("Optionen", "Warn-LED", 2, WarnLEDFarbeAus);
    IniWriteItemLongint("Optionen", "Warn-LED", 3, WarnLEDBlinkzeit);
    IniWriteInteger("Optionen", "Format", TitelFormat);
    const std::uint16_t zuschlaege[6] = {TOnlineZuschlagTag, TOnlineZuschlagRest, BtxPlusZuschlag,
                                         InternetZuschlag,   OnlineTaktSekunden,  OnlineTaktPfennig};
    for (int i = 0; i < 6; ++i)
        IniWriteItemLongint("Optionen", "Online Zuschläge", i, zuschlaege[i]);
    IniWriteItemBool("Optionen", "Online Zuschläge", Nein, Ja, 6, TOnlineNutzung);
    IniWriteItemBool("Optionen", "Online Zuschläge", Nein, Ja, 7, f->CBOnlineZuschlag->checked());
    for (int i = 0; i < 4; ++i)
        IniWriteItemLongint("Optionen", "Sliding", i, GleitSchritte[i]);
    for (int i = 0; i < 4; ++i)
        IniWriteItemBool("Optionen", "Sliding", Nein, Ja, i + 4, GleitAnimation[i]);

    IniWriteFloat("Systemwerte", "Last", Date());
    IniWriteFloat("Systemwerte", "Version", 2.0L);
    IniWriteFloat("Systemwerte", "iVersion", 2.0L);

    IniWriteItemString("Protokoll", "Protokoll", 0, DateiName);
    IniWriteItemString("Protokoll", "Protokoll", 1, DateiEndung);
    IniWriteItemString("Protokoll", "Protokoll", 2, ProtokollPfad);
    IniWriteItemInteger("Protokoll", "Protokoll", 3, static_cast<unsigned char>(UserZeichen));
    IniWriteItemInteger("Protokoll", "Protokoll", 4, TrennzeichenArt);
    IniWriteItemInteger("Protokoll", "Protokoll", 5, WechselTag);
    IniWriteItemInteger("Protokoll", "Protokoll", 6, ProtokollModus);
    IniWriteItemInteger("Protokoll", "Protokoll", 7, InfoModus);
    IniWriteItemInteger("Protokoll", "Protokoll", 8, ZeitFormat);
    IniWriteItemBool("Protokoll", "Protokoll", Nein, Ja, 9, MitTOnlinekosten);
    IniWriteItemBool("Protokoll", "Protokoll", Nein, Ja, 10, MitOnlinekosten);
    IniWriteItemBool("Protokoll", "Protokoll", Nein, Ja, 11, MitKostenstelle);
    IniWriteItemBool("Protokoll", "Protokoll", Nein, Ja, 12, MitVerbindungsziel);
    IniWriteItemInteger("Protokoll", "Protokoll", 13, DateiNummer);
    IniWriteItemBool("Protokoll", "Protokoll", Nein, Ja, 14, f->MProtokollsymbol->checked());
}

// --- closing -------------------------------------------------------------------------------

void TFMain::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = true;
    if (!zaehltGerade())
        return;
    FensterImVordergrund(this, false);
    SignalTon(MSignaltoene->checked(), MB_ICONQUESTION, 1);
    const int antwort = MessageDlgPos(u("Der Quorbis zählt noch!\rSoll der Zähler gestoppt werden, "
                                        "\rdamit das Programm beendet werden kann?"),
                                      mtConfirmation, mbYes | mbNo, 0, Left(), Top() + 115);
    if (antwort == mrYes) {
        ButtonStartClick(ButtonStart);
    } else {
        FensterImVordergrund(this, MImVordergrund->checked());
        CanClose = false;
    }
}

void TFMain::BeendenOhneFrage()
{
    if (zaehltGerade())
        ButtonStartClick(ButtonStart);
    close();
}

void TFMain::FormClose(QObject *)
{
    EinstellungenSpeichern();
    if (KostenFensterBeiProgrammEnde)
        MGesamtkostenbetrachten1Click(this);
    QCoreApplication::quit();
}

// --- tab, CityPlus and online switches ----------------------------------------------------

void TFMain::TabSetChange(QObject *, int NewTab, bool &AllowChange)
{
    if (CBCityPlus->checked() && NewTab != 0 && NewTab != 5)
        CBCityPlus->setChecked(false);
    MOnlineZuschlag->setEnabled(NewTab == 0);
    if (zaehltGerade() && NewTab == 5) {
        FensterImVordergrund(this, false);
        SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
        meldung(u("Sie können nicht zu T-Online wechseln,\rsolange der Zähler läuft!"));
        FensterImVordergrund(this, MImVordergrund->checked());
        AllowChange = false;
    } else {
        Tarifart = RangeCast<std::uint8_t>(NewTab);
        Notebook1->setPageIndex(NewTab);
    }
    TarifBestimmen(false, true);
}

void TFMain::CBCityPlusTOnlineClick(QObject *)
{
    CBCityPlus->setChecked(CBCityPlusTOnline->checked());
}

void TFMain::CBCityPlusClick(QObject *)
{
    CBCityPlusTOnline->setChecked(CBCityPlus->checked());
    if (CBCityPlus->checked()) {
        RGZoneNational->setItemIndex(0);
        PEinheiten->setHint(u("Anzahl der in Rechnung\rgestellten Einheiten\r(verbleibendes Budget)"));
    } else {
        PEinheiten->setHint(u("Anzahl der in Rechnung\rgestellten Einheiten"));
    }
    TarifBestimmen(false, !zaehltGerade());
    const QString einheiten = q(FormatFloat("0", Einheiten));
    if (CBCityPlus->checked()) {
        PEinheiten->setCaption(einheiten + u(" (") + QString::number(CityPlusBudget) + u(")"));
        PEinheiten->setGeometry(PRestzeit->x(), PEinheiten->y(), PRestzeit->width(),
                                PEinheiten->height());
    } else {
        PEinheiten->setCaption(einheiten);
        const int links = ILumo->x() + ILumo->width() + 3;
        PEinheiten->setGeometry(links, PEinheiten->y(), PRestzeit->x() + PRestzeit->width() - links,
                                PEinheiten->height());
    }
}

void TFMain::CBOnlineZuschlagClick(QObject *)
{
    if (CBOnlineZuschlag->checked()) {
        CBOnlineZuschlag->setHint(u("Der Online-Zuschlag beträgt:\r") +
                                  q(FormatFloat("#", OnlineTaktPfennig)) + u(" Pf pro ") +
                                  q(FormatFloat("#", OnlineTaktSekunden)) + u(" Sek."));
        qb::setShowHint(CBOnlineZuschlag, true);
    } else {
        qb::setShowHint(CBOnlineZuschlag, false);
    }
    MOnlineZuschlag->setChecked(CBOnlineZuschlag->checked());
}

// --- log controls ---------------------------------------------------------------------------

void TFMain::ProtokollSymbolAktualisieren()
{
    const bool an = ProtokollModus > 0;
    SpeedProtokoll->setEnabled(an);
    MProtokollBetrachten->setEnabled(an);
    PopUpProtokollbetrachten->setEnabled(an);
    MGespraechsinformationeneingeben->menuAction()->setEnabled(an);
    MProtokollsymbol->setEnabled(an);
    if (an) {
        ImageProtokollAnzeige->setVisible(MProtokollsymbol->checked());
    } else {
        ImageProtokollAnzeige->setVisible(false);
        MProtokollsymbol->setChecked(false);
    }
}

// --- error report ------------------------------------------------------------------------------

void TFMain::AppException(QObject *, const std::exception &E)
{
    // A report is never stacked on itself (a tick that fails again while the
    // boxes of the last failure wait).
    if (m_meldetFehler)
        return;
    m_meldetFehler = true;
    struct Ende {
        bool &flag;
        ~Ende() { flag = false; }
    } ende{m_meldetFehler};

    FensterImVordergrund(this, false);
    SignalTon(MSignaltoene->checked(), MB_ICONHAND, 1);
    meldung(u("Leider ist ein Fehler aufgetreten.\rWenn Sie gerade eine Eingabe gemacht haben, "
              "überprüfen Sie Ihre Eingabe bitte auf Korrektheit. "),
            mtError);
    meldung((u("Sofern der Fehler mitten im Programmablauf aufgetreten ist, können Sie alle Einträge") +
             u(" in der Datei ") + u("\"") + q(IniPfad) + u("\"") + u(" löschen.") + u("\r") +
             u("Starten Sie danach das Programm erneut."))
                .left(255),
            mtError);
    meldung(u("Tritt der Fehler dennoch wieder auf, notieren Sie bitte die folgende Fehlermeldung."),
            mtError);
    SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
    meldung((u("Sollte der Fehler die Programmausführung einschränken, schicken Sie bitte den Text der "
               "Fehlermeldung an die im Menüpunkt \"Hilfe - Informationen - Register Lumo\" "
               "angegebene Adresse.\r") +
             QString::fromUtf8(E.what()))
                .left(255));
    FensterImVordergrund(this, MImVordergrund->checked());
}

} // namespace qb
