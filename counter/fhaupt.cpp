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
#include "counter/state/einstellungen.h"
#include "counter/state/logsettings.h"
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
#include "platform/ui/onscreen.h"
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

// Set at the start of the constructor and cleared by the destructor. The exception handler and
// EinstellungenSpeichern test it for null, because both can be called when no window exists.
TFMain *FMain = nullptr;

// --- helpers ---------------------------------------------------------------------

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

} // namespace

// The reading of the settings at creation: each setting on its own, so that
// one value that does not fit its variable keeps only that setting at its
// default. The first such error is reported when the reading has ended.
class Lesung {
public:
    // Runs one step at once. An exception skips the rest of that step but not the steps after it,
    // so what is put into one call is what is lost together. EAbort ends a step silently and is
    // not kept for the report.
    template <typename F>
    void operator()(F &&f)
    {
        try {
            f();
        } catch (const EAbort &) {
        } catch (...) {
            // A later error does not replace the first one.
            if (!m_fehler)
                m_fehler = std::current_exception();
        }
    }
    // Rethrows the kept error to learn its type: a std::exception goes to the window's own report,
    // anything else to handleCurrentException, which is called inside the catch block while the
    // exception is still the current one.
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
    // Keeps the exception object alive after its catch block has ended, until melden rethrows it.
    // Null means that no step has failed.
    std::exception_ptr m_fehler;
};

// --- the window ----------------------------------------------------------------

TFMain::TFMain(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FMain"));
    // Set before the controls are built, so that code reached during the construction through the
    // global already finds this window.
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
    // The close action is left as it comes in; FormClose ends the program itself.
    OnClose = [this](CloseAction &) { FormClose(this); };

    TabSet->OnChange = [this](QObject *Sender, int NewTab, bool &AllowChange) {
        TabSetChange(Sender, NewTab, AllowChange);
    };
    CBCityPlus->OnClick = [this](QObject *Sender) { CBCityPlusClick(Sender); };
    CBCityPlusTOnline->OnClick = [this](QObject *Sender) { CBCityPlusTOnlineClick(Sender); };
    CBOnlineZuschlag->OnClick = [this](QObject *Sender) { CBOnlineZuschlagClick(Sender); };
    knopfVerbinden(ButtonStart, &TFMain::ButtonStartClick);
    // The menu entry shares the button's handler, which both starts and stops the count, so the
    // two cannot drift apart.
    MZaehlerstarten->OnClick = [this](QObject *Sender) { ButtonStartClick(Sender); };
    Timer1->setOnTimer([this] { Timer1Timer(Timer1); });
    TimerTOnline->setOnTimer([this] { TimerTOnlineTimer(TimerTOnline); });
    tarifwahlVerbinden();
    anzeigeVerbinden();
    menuesVerbinden();
    befehleOhneFensterSperren();

    // Comes last, when the controls, the menus and the handlers above are in place, since
    // FormCreate works on all of them.
    DoCreate();
}

TFMain::~TFMain()
{
    rechnerSchliessen();
    DoDestroy();
    // The handler is taken away before FMain is cleared, so a later error is no longer led to a
    // window that is being destroyed.
    setExceptionHandler({});
    TApplication &app = application();
    // The application's events and its main form are released only if they belong to this window;
    // those of another main form stay untouched.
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

// Keeps the width and moves m_client to just below the menu bar, then hands the same height to the
// base class. The two must change together, as ClientHeight reads m_client and not the form.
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

// The running state lives in the tag of ButtonStart: 1 means that a count is running. Closing, tab
// changes and the online service all ask here.
bool TFMain::zaehltGerade() const { return tagOf(ButtonStart) == 1; }

// Opens the box at the window's left edge, 115 pixels below its top.
void TFMain::meldung(const QString &text, MsgDlgType typ)
{
    MessageDlgPos(text, typ, mbOK, 0, Left(), Top() + 115);
}

// Stay-on-top is off while the box is open and then follows the menu switch again, not the state
// before the call. The other messages of this window use the same bracket.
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
    // The width ends a little to the right of SpeedExit, with a margin that grows with the
    // screen's resolution: at 96 dpi 96 / 40 is cut to 2, which gives 2 * 2 + 1 = 5 pixels, at 120
    // dpi it is 7.
    setClientWidth(SpeedExit->x() + SpeedExit->width() + 2 * Trunc(logicalDpiX() / 40.0L) + 1);
    setCaption(u("Quorbis"));
    // The handler captures no window but looks up FMain at the time of the error, and falls back
    // to the standard box when there is none.
    setExceptionHandler([](const std::exception &e) {
        if (FMain)
            FMain->AppException(nullptr, e);
        else
            showStandardErrorBox(e);
    });
    anwendungsEreignisseSetzen();
    // The end date itself still counts, so the two entries are shown on that day too.
    if (Date() <= GewinnspielEnde) {
        MGewinnspielStrich->setVisible(true);
        MGewinnspiel->setVisible(true);
    }
    Lesung lies;
    einstellungenLesen(lies);
    // Must follow the reading: einstellungenLesen clears m_zentriert when it restores a stored
    // place, and the window's size, which the centring needs, is settled there.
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
    // The available area leaves out task bars and may start at a place other than 0, hence r.x()
    // and r.y() in the sums. With an area of 1920 * 1040 at 0, 0 and a window of 400 * 200 the
    // result is Left 760 and Top 420.
    const QRect r = s->availableGeometry();
    setLeft(r.x() + (r.width() - Width()) / 2);
    setTop(r.y() + (r.height() - Height()) / 2);
}

void TFMain::einstellungenLesen(Lesung &lies)
{
    // First every key into its variable, then the variables onto the
    // controls, in the order in which the controls' handlers expect them.
    EinstellungenEinlesen([&lies](const std::function<void()> &lesen) { lies(lesen); });
    TrennzeichenAbleiten();

    lies([this] { FarbenAnwenden(); });

    // Switches of the menus.
    lies([this] {
        setShowHint(Mausinfo);
        MMausinfoZeigen->setChecked(ShowHint());
        // The qualifier is needed because the form's own setShowHint hides the free function of
        // the same name.
        qb::setShowHint(ButtonStart, ShowHint());
    });
    lies([this] {
        MMausinfobeiSymbolleiste->setChecked(MausinfoSymbolleiste);
        qb::setShowHint(PSymbol, MMausinfobeiSymbolleiste->checked());
    });
    MFensterSpeichern->setChecked(FensterSpeichern);
    MNurEineInstanz->setChecked(NurEineInstanz);
    MAutostartfunktion->setChecked(AutoStart);
    MStartalsSymbol->setChecked(StartAlsSymbol);
    MSignaltoene->setChecked(Signaltoene);

    lies([this] { CityTarifeAnwenden(); });

    MImVordergrund->setChecked(ImVordergrund);
    // One setting drives two opposite entries; einstellungenErfassen reads back the first of them
    // alone.
    PopUp000400->setChecked(RestzeitStunden);
    PopUp240Sek->setChecked(!RestzeitStunden);

    // Tariff family and zones, as a user's choice would set them. The tab's
    // change handler takes its tab as the family; the stored family follows.
    const std::uint8_t tarifart = Tarifart;
    lies([this] {
        TabSet->setTabIndex(TarifTab);
        // Takes the index from the tab set rather than from TarifTab, so the page matches the tab
        // that was really accepted.
        Notebook1->setPageIndex(TabSet->tabIndex());
    });
    // The order of the groups is the order of ZonenAuswahl. einstellungenErfassen has the same
    // list, and both must be changed together, or stored zones land in the wrong group.
    TRadioGroup *const gruppen[] = {RGZoneNational, RGZoneMobil, RGZone0137, RGZone0180,
                                    RGZone0190, RGZoneEuro, RGZoneWelt};
    for (std::size_t i = 0; i < 7; ++i) {
        TRadioGroup *rg = gruppen[i];
        // One guarded step for each group: an index that does not fit leaves the other groups'
        // choices alone.
        lies([rg, i] { rg->setItemIndex(ZonenAuswahl[i]); });
    }
    // TabSetChange has put the tab's index into Tarifart. Putting the stored value back keeps a
    // family that differs from the tab, and the check for the open tariff panel below depends on
    // it.
    Tarifart = tarifart;

    // Tool bar and tariff panel: the window starts with the tariff panel cut off.
    MSymbolleiste->setChecked(SymbolleisteZeigen);
    PSymbol->setVisible(SymbolleisteZeigen);
    {
        // Asks for the panel's own visibility flag, because Qt's isVisible is false for a child as
        // long as its window is not shown.
        const int oben = visibleFlag(PSymbol) ? PSymbol->height() : 0;
        PHaupt->move(0, oben);
        PTarife->move(0, oben + PHaupt->height());
        // With a tool bar of 30 and a main panel of 120 pixels, PHaupt lies at 30 and PTarife at
        // 150, and the client area ends at 150, exactly where the tariff panel begins.
        setClientHeight(oben + PHaupt->height());
    }
    // Families 8 and 9 start with the tariff panel closed even if it was stored as open.
    if (TarifbereichOffen && Tarifart != 8 && Tarifart != 9) {
        setClientHeight(ClientHeight() + PTarife->height());
        // The visible one of the two arrows is also the record of the panel's state:
        // einstellungenErfassen takes TarifbereichOffen from ButtonArrowUp.
        ButtonArrowUp->setVisible(true);
        ButtonArrowDown->setVisible(false);
        MTarifbereichzeigen->setChecked(true);
    }
    lies([this] {
        PMErscheinungsbildOldstyle->setChecked(Oldstyle);
        OldstyleAnwenden();
    });

    // The stored place is used only if the switch is on, a place was read and the window would lie
    // on a screen there. The test takes the current size, not the stored right and bottom, so it
    // has to come after the layout above.
    if (MFensterSpeichern->checked() && FensterPlatzGelesen &&
        IsOnSomeScreen(FensterPlatz.Left, FensterPlatz.Top, Width(), Height())) {
        m_zentriert = false;
        setLeft(FensterPlatz.Left);
        setTop(FensterPlatz.Top);
    }

    LampenAnwenden();
    OnlineDienstAnwenden();
    lies([this] { CBOnlineZuschlag->setChecked(OnlineZuschlagAn); });

    // Log settings.
    MPopUpProtokollName->setCaption(q(DateiName + "." + DateiEndung));
    MPopUpProtokollPfad->setCaption(q(ProtokollPfad));
    lies([this] { MProtokollsymbol->setChecked(ProtokollSymbolZeigen); });
    lies([this] { ProtokollSymbolAktualisieren(); });
    // The three entries exclude one another; a mode outside 0 to 2 checks none of them.
    MInfoKeine->setChecked(InfoModus == 0);
    MInfoBeiGespraechsende->setChecked(InfoModus == 1);
    MInofZuGespraechsbeginn->setChecked(InfoModus == 2);

    // Start-button glyphs, by their bare names (the current folder), only as a pair.
    lies([this] {
        // If one of the two files is missing, neither is loaded, so the button never mixes a glyph
        // from a file with a built-in one for this reason.
        if (!QFile::exists(u("phoneup.bmp")) || !QFile::exists(u("phonedwn.bmp")))
            return;
        QImage bild;
        if (bild.load(u("phonedwn.bmp")))
            PhoneDownBild = transparentGlyph(bild);
        if (bild.load(u("phoneup.bmp")))
            PhoneUpBild = transparentGlyph(bild);
        // A file that exists but cannot be read as an image leaves its glyph as it was, so the
        // icon is set only when there is something to show.
        if (!PhoneUpBild.isNull())
            ButtonStart->setIcon(QIcon(PhoneUpBild));
    });
}

// --- the pages of the options window, each put on the controls on its own -------------

void TFMain::FarbenAnwenden()
{
    Gauge1->setBackColor(BalkenHintergrund);
    // The four counter panels share one font and one background, which is why the saving can read
    // both from PVerbindungsDauer alone.
    for (TPanel *p : zaehlerAnzeigen()) {
        applyFont(p, SchriftZaehler);
        p->setColor(ZaehlerHintergrund);
    }
    applyFont(PInfo, SchriftInfo);
    PInfo->setColor(InfoHintergrund);
    // The two date fonts are kept in variables of the window instead of being put on a control,
    // and the saving reads them back from there.
    DatumSchriftWerktag = SchriftDatumWerktag;
    DatumSchriftSonntag = SchriftDatumSonntag;
    applyFont(LTime, SchriftUhrzeit);
    PDatumZeit->setColor(DatumHintergrund);
}

void TFMain::CityTarifeAnwenden()
{
    PPCityWeekend->setVisible(CityWeekendNutzung);
    PPCityPlus->setVisible(CityPlusNutzung);
    PPCityPlusTOnline->setVisible(CityPlusNutzung);
    PopUpCityPlus->setVisible(CityPlusNutzung);
    applyFontColor(PPCityWeekend, CityWeekendFarbe);
    applyFontColor(PAbdeckungCityWeekend, CityAbdeckungFarbe);
    applyFontColor(PPCityPlus, CityAbdeckungFarbe);
    applyFontColor(PPCityPlusTOnline, CityAbdeckungFarbe);
    CitySpezialtarifePruefen();
}

void TFMain::OnlineDienstAnwenden()
{
    PPOnline->setVisible(OnlineZuschlagNutzung);
    MOnlineZuschlag->setVisible(OnlineZuschlagNutzung);
    MTOnline2->setVisible(TOnlineNutzung);
}

void TFMain::OnlineDienstUebernehmen()
{
    // During a count the change is only noted, except for the visibility of the T-Online entry;
    // the surcharge controls stay as the running count found them. OnlineDienstNachStopp does the
    // rest.
    if (zaehltGerade()) {
        m_onlineNachStopp = true;
        MTOnline2->setVisible(TOnlineNutzung);
        return;
    }
    m_onlineNachStopp = false;
    OnlineDienstAnwenden();
    // A new choice of service starts without the surcharge. The reading at creation calls
    // OnlineDienstAnwenden directly and so keeps the stored tick.
    CBOnlineZuschlag->setChecked(false);
}

void TFMain::OnlineDienstNachStopp()
{
    // To be called when the button's tag is no longer 1; while it is, OnlineDienstUebernehmen
    // would merely note the change again. Without a noted change nothing happens.
    if (m_onlineNachStopp)
        OnlineDienstUebernehmen();
}

void TFMain::LampenAnwenden()
{
    TimerLED->setInterval(LEDBlinkzeit);
    // Both lamps begin in their off colour; the visibility follows the settings.
    PLED->setVisible(LEDAnzeigen);
    PLED->setColor(LEDFarbeAus);
    TimerWarnLED->setInterval(WarnLEDBlinkzeit);
    PWarnLED->setVisible(WarnLEDAnzeigen);
    PWarnLED->setColor(WarnLEDFarbeAus);
}

// The reverse of einstellungenLesen: it collects the state of the controls into the settings
// variables and writes no file. A setting changed through a control listed here must be changed on
// the control, or the next save overwrites it.
void TFMain::einstellungenErfassen()
{
    BalkenHintergrund = Gauge1->backColor();
    // A warning colour of a running call is never stored.
    applyFontColor(PVerbindungsDauer, SchriftfarbeNormal);
    SchriftZaehler = fontOf(PVerbindungsDauer);
    ZaehlerHintergrund = PVerbindungsDauer->color();
    SchriftInfo = fontOf(PInfo);
    InfoHintergrund = PInfo->color();
    SchriftDatumWerktag = DatumSchriftWerktag;
    SchriftDatumSonntag = DatumSchriftSonntag;
    SchriftUhrzeit = fontOf(LTime);

    ImVordergrund = MImVordergrund->checked();
    SymbolleisteZeigen = MSymbolleiste->checked();
    Mausinfo = MMausinfoZeigen->checked();
    MausinfoSymbolleiste = MMausinfobeiSymbolleiste->checked();
    FensterSpeichern = MFensterSpeichern->checked();
    RestzeitStunden = PopUp000400->checked();
    Oldstyle = PMErscheinungsbildOldstyle->checked();
    TarifbereichOffen = visibleFlag(ButtonArrowUp);
    Signaltoene = MSignaltoene->checked();
    NurEineInstanz = MNurEineInstanz->checked();

    TarifTab = static_cast<std::int16_t>(TabSet->tabIndex());
    const TRadioGroup *const gruppen[] = {RGZoneNational, RGZoneMobil, RGZone0137, RGZone0180,
                                          RGZone0190, RGZoneEuro, RGZoneWelt};
    for (std::size_t i = 0; i < 7; ++i)
        ZonenAuswahl[i] = static_cast<std::int16_t>(gruppen[i]->itemIndex());

    // Signed values, so a place to the left of or above the main screen is kept as a negative
    // number. Right and Bottom are edges, not width and height.
    FensterPlatz.Left = static_cast<std::int16_t>(Left());
    FensterPlatz.Top = static_cast<std::int16_t>(Top());
    FensterPlatz.Right = static_cast<std::int16_t>(Left() + Width());
    FensterPlatz.Bottom = static_cast<std::int16_t>(Top() + Height());

    OnlineZuschlagAn = CBOnlineZuschlag->checked();
    ProtokollSymbolZeigen = MProtokollsymbol->checked();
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

    // Without a settings file there is no earlier use and the message is left out. A file without
    // a version entry counts as version 1.2.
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

    // The parameter and the setting are equal ways to start counting at once. This comes after
    // TarifBestimmen, so the start finds a tariff already chosen.
    if (AutoParameter(QCoreApplication::arguments()) || AutoStart)
        ButtonStartClick(ButtonStart);
    TarifSperre = false;

    aufloesungsHinweis();
}

bool TFMain::AutoParameter(const QStringList &arguments)
{
    // Argument 0 is the program itself; the switch must be the first one after it.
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
    // With billing day 31 this gives 30 for April and 28 for February 2023. The day must be at
    // least 1, which tageBisAbrechnung checks before it calls.
    const int tag = std::min<int>(AbrechnungsTag, DaysInMonth(y, m));
    return EncodeDate(y, m, tag);
}

// Returns the days until the next billing date, 0 on the day itself and -1 for no reminder. heute
// must be a date without a time of day: a fraction would make the billing day itself look past and
// lead on to the next month.
int TFMain::tageBisAbrechnung(TDateTime heute)
{
    // A billing day outside 1-31 names no date of any month: no reminder.
    if (AbrechnungsTag < 1 || AbrechnungsTag > 31)
        return -1;
    int y, m, d;
    DecodeDate(heute, y, m, d);
    // With billing day 15, the 10th gives 5 days; on 20 March the date has passed, so 15 April is
    // taken and the result is 26. After December the month returns to 1 and the year goes up.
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
    if (!AbrechnungsHinweis || !CityPlusNutzung)
        return;
    const TDateTime heute = Date();
    // The stored moment includes a time of day, which floor removes: if it falls on today, the
    // reminder is not shown. The default 0 never equals a current date.
    if (std::floor(IniReadFloat("Systemwerte", "Last", 0)) == heute)
        return;
    const int n = tageBisAbrechnung(heute);
    // Filters out the -1 and dates too far ahead. With TageVorAbrechnung at 3 the reminder can
    // appear 3, 2 and 1 days before and on the day itself.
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
    // Without a screen 96 is assumed, which ends the check in the next lines without a message.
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
    // Stored after the box is closed, so the message counts as shown only once the user has
    // answered it.
    IniWriteBool("Optionen", "PixelHinweis", Nein, Ja, true);
}

// --- saving ---------------------------------------------------------------------------

void EinstellungenSpeichern()
{
    IniBatch batch; // the whole save is one write of the settings file
    TFMain *f = FMain;
    if (!f)
        return;
    // Collecting must come before writing, as EinstellungenSchreiben takes no window and works
    // from the variables.
    f->einstellungenErfassen();
    EinstellungenSchreiben();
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
        // The handler stops the running count. Stay-on-top is not restored on this path because
        // the window is about to close; the other answer keeps the window and so restores it.
        ButtonStartClick(ButtonStart);
    } else {
        FensterImVordergrund(this, MImVordergrund->checked());
        CanClose = false;
    }
}

void TFMain::BeendenOhneFrage()
{
    // Stopping first makes FormCloseQuery find no running count, and so it lets the window close
    // without its question.
    if (zaehltGerade())
        ButtonStartClick(ButtonStart);
    close();
}

void TFMain::FormClose(QObject *)
{
    // The settings are read from the controls, so they are saved first, while the window is
    // intact; the cost window and the end of the event loop follow.
    EinstellungenSpeichern();
    if (KostenFensterBeiProgrammEnde)
        MGesamtkostenbetrachten1Click(this);
    QCoreApplication::quit();
}

// --- tab, CityPlus and online switches ----------------------------------------------------

void TFMain::TabSetChange(QObject *, int NewTab, bool &AllowChange)
{
    // CityPlus goes with tabs 0 and 5 only; a change to another tab switches it off.
    if (CBCityPlus->checked() && NewTab != 0 && NewTab != 5)
        CBCityPlus->setChecked(false);
    MOnlineZuschlag->setEnabled(NewTab == 0);
    if (zaehltGerade() && NewTab == 5) {
        FensterImVordergrund(this, false);
        SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
        meldung(u("Sie können nicht zu T-Online wechseln,\rsolange der Zähler läuft!"));
        FensterImVordergrund(this, MImVordergrund->checked());
        // The refused change leaves Tarifart and the notebook page as they were, so the running
        // count keeps its family.
        AllowChange = false;
    } else {
        Tarifart = RangeCast<std::uint8_t>(NewTab);
        Notebook1->setPageIndex(NewTab);
    }
    TarifBestimmen(false, true);
}

void TFMain::CBCityPlusTOnlineClick(QObject *)
{
    // The two boxes show one and the same switch. The work is done in CBCityPlusClick; this
    // handler passes the state on.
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
        // Shows for instance "12 (300)" for 12 units and a budget of 300. This longer text needs
        // more room, so the panel takes over the left edge and width of PRestzeit.
        PEinheiten->setCaption(einheiten + u(" (") + QString::number(CityPlusBudget) + u(")"));
        PEinheiten->setGeometry(PRestzeit->x(), PEinheiten->y(), PRestzeit->width(),
                                PEinheiten->height());
    } else {
        PEinheiten->setCaption(einheiten);
        const int links = ILumo->x() + ILumo->width() + 3;
        // The panel now starts 3 pixels to the right of ILumo but keeps its right edge in line
        // with PRestzeit. With ILumo at 100, 30 wide, and PRestzeit ending at 250, it starts at
        // 133 and is 117 wide.
        PEinheiten->setGeometry(links, PEinheiten->y(), PRestzeit->x() + PRestzeit->width() - links,
                                PEinheiten->height());
    }
}

void TFMain::CBOnlineZuschlagClick(QObject *)
{
    if (CBOnlineZuschlag->checked()) {
        // The hint is built anew whenever the box is ticked, so it shows the rates valid at that
        // moment.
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
    // A submenu is disabled through its entry in the parent menu, which in Qt is its menuAction.
    MGespraechsinformationeneingeben->menuAction()->setEnabled(an);
    MProtokollsymbol->setEnabled(an);
    if (an) {
        ImageProtokollAnzeige->setVisible(MProtokollsymbol->checked());
    } else {
        ImageProtokollAnzeige->setVisible(false);
        // Switching the log off also clears the symbol's tick, so switching it on again does not
        // bring the symbol back by itself.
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
    // Resets the flag on leaving the method, also when one of the boxes throws; otherwise no later
    // error would be reported.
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
    // The whole text is cut to 255 characters. The fixed part stands first, so a long error
    // message loses its end.
    meldung((u("Sollte der Fehler die Programmausführung einschränken, schicken Sie bitte den Text der "
               "Fehlermeldung an die im Menüpunkt \"Hilfe - Informationen - Register Lumo\" "
               "angegebene Adresse.\r") +
             QString::fromUtf8(E.what()))
                .left(255));
    FensterImVordergrund(this, MImVordergrund->checked());
}

} // namespace qb
