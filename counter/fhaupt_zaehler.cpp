// The main window: the counting engine. Start, the one-second tick, the stop,
// band changes, the CityPlus budget, the T-Online minutes, the cost warning
// and the running cost totals.
#include "counter/fhaupt.h"

#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include "calllog/fkosten.h"
#include "calllog/fprotkol_zaehler.h"
#include "counter/state/kostensummen.h"
#include "counter/state/logsettings.h"
#include "counter/state/zaehlregeln.h"
#include "counter/state/zaehlschritt.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/tabset.h"
#include "platform/ui/timer.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// The boxes of a failed tick are open: a nested tick that fails meanwhile is
// not reported on top of them.
bool zaehlFehlerOffen = false;

struct Offen {
    bool &flag;
    explicit Offen(bool &f) : flag(f) { flag = true; }
    ~Offen() { flag = false; }
};

void glyphSetzen(QPushButton *b, const QPixmap &bild)
{
    b->setIcon(bild.isNull() ? QIcon() : QIcon(bild));
}

// Font colour of the panels the cost warning colours.
void warnPanels(TFMain &w, TColor farbe)
{
    applyFontColor(w.PSummeDM, farbe);
    if (WarnfarbeFuerAlle) {
        applyFontColor(w.PEinheiten, farbe);
        applyFontColor(w.PVerbindungsDauer, farbe);
    }
}

void kostenWarnung(TFMain &w, bool warnung)
{
    if (warnung) {
        warnPanels(w, WarnFarbeZaehler);
        if (WarnLEDAnzeigen && !w.TimerWarnLED->Enabled())
            w.TimerWarnLED->setEnabled(true);
    } else {
        warnPanels(w, SchriftfarbeNormal);
        if (WarnLEDAnzeigen && w.TimerWarnLED->Enabled()) {
            w.PWarnLED->setColor(WarnLEDFarbeAus);
            w.TimerWarnLED->setEnabled(false);
        }
    }
}

void systemMenueBeschriften(TFMain &w, const QString &text)
{
    TFMain::setSystemMenuCaption(w.FensterSystemMenue, SC_ZAEHLER, text);
    if (w.MainMenu)
        w.MainMenu->update();
    TFMain::setSystemMenuCaption(w.AppSystemMenue, SC_ZAEHLER, text);
}

void starten(TFMain &w)
{
    // The count runs one second ahead, so the first tick already shows the
    // first unit. On the UTC clock: a change of summer time is no jump.
    Startzeit = clock().utcNow() - 1.0 / 86400;
    if (visibleFlag(w.PLED))
        w.TimerLED->setEnabled(true);
    setTag(w.ButtonStart, 1);
    w.Gauge1->setMinValue(0);
    w.Gauge1->setProgress(0);
    Verbindungsdauer = 0;
    TarifBeginn = 0;
    EinheitenVorher = 0;
    KostenVorher = 0;
    OnlineZuschlag = 0;
    TOnlineZuschlag = 0;
    Einheiten = 1;
    if (w.CBCityPlus->checked()) {
        Einheitenpreis = CityPlusPreis;
        w.PEinheiten->setCaption(u("0 (") + QString::number(CityPlusBudget) + u(")"));
    } else {
        Einheitenpreis = PreisJeEinheit;
        w.PEinheiten->setCaption(u("0"));
    }
    if (Tarifart == 5) {
        w.TimerTOnline->setEnabled(true);
        w.TabSet->setEnabled(false);
        applyFontColor(w.TabSet, clGray);
        // The first minute is due at once.
        TOnlineZuschlag = TOnlineZuschlagProMinute / 100;
        w.TarifMenueFreigeben(false);
    }
    Gesamtkosten = Einheitenpreis; // the first unit is due at once
    for (TPanel *p : w.zaehlerAnzeigen())
        applyFontColor(p, SchriftfarbeNormal);
    TarifGewechselt = false;
    w.FRestzeit = Einheitenlaenge;
    SekundenImTarif = 0;
    w.PVerbindungsDauer->setCaption(u("00:00:00"));
    w.PSummeDM->setCaption(u("0,00 DM"));
    systemMenueBeschriften(w, u("&Zähler stoppen"));
    applyFontColor(w.ButtonStart, StartknopfFarbeEin);
    w.ButtonStart->setText(u("Zähler &stoppen"));
    w.MZaehlerstarten->setCaption(u("Zähler &stoppen"));
    glyphSetzen(w.ButtonStart, w.PhoneDownBild);
    // While logging, the call log names and creates this call's file, and
    // with InfoModus 2 the connection dialog asks for destination and cost
    // centre, the call being counted meanwhile.
    ProtokollZaehlerStart();
}

void stoppen(TFMain &w)
{
    setTag(w.ButtonStart, 0);
    applyFontColor(w.ButtonStart, StartknopfFarbeAus);
    w.TimerLED->setEnabled(false);
    w.TimerWarnLED->setEnabled(false);
    w.TimerTOnline->setEnabled(false);
    w.PLED->setColor(LEDFarbeAus);
    w.PWarnLED->setColor(WarnLEDFarbeAus);
    w.ButtonStart->setText(u("Zähler &starten"));
    w.MZaehlerstarten->setCaption(u("Zähler &starten"));
    w.Notebook1->setEnabled(true);
    applyFontColor(w.Notebook1, clBlack);
    w.TabSet->setEnabled(true);
    applyFontColor(w.TabSet, clBlack);
    w.CBOnlineZuschlag->setEnabled(true);
    w.OnlineDienstNachStopp();
    w.TarifMenueFreigeben(true);
    w.PopUpCityPlus->setEnabled(visibleFlag(w.CBCityPlus));
    systemMenueBeschriften(w, u("&Zähler starten"));
    glyphSetzen(w.ButtonStart, w.PhoneUpBild);
    // Earlier bands were deducted at their band change.
    if (w.CBCityPlus->checked())
        w.CityPlusBudgetAbziehen(Einheiten);

    const Longint alleEinheiten = CheckedAdd<Longint>(Einheiten, EinheitenVorher);
    const long double einheitenKosten = KostenVorher + Einheitenpreis * Einheiten;

    // The call goes to the call log: with InfoModus 1 the connection dialog
    // first, then, unless KeinProtokolleintrag is set, the record. The call
    // ends at its last tick, taken here before the dialog opens.
    Anrufdaten anruf;
    anruf.ende = Jetzt;
    anruf.dauer = Verbindungsdauer;
    anruf.restzeit = w.FRestzeit;
    anruf.einheiten = alleEinheiten;
    anruf.einheitenKosten = einheitenKosten;
    anruf.onlineZuschlag = OnlineZuschlag;
    anruf.tOnlineZuschlag = TOnlineZuschlag;
    anruf.gesamt = Gesamtkosten;
    ProtokollZaehlerStopp(anruf);

    // The running totals grow with every call, logged or not.
    Kostensummen summen = KostensummenLesen();
    const long long neueEinheiten = static_cast<long long>(summen.einheiten) + alleEinheiten;
    // The units item holds 32 bits. A total that would pass it keeps its old
    // value (the amounts are still added, the stop still completes), and the
    // range error is reported once the stop is done.
    const bool passt = neueEinheiten >= INT32_MIN && neueEinheiten <= INT32_MAX;
    summen.einheitenKosten += einheitenKosten;
    summen.tOnline += TOnlineZuschlag;
    summen.online += OnlineZuschlag;
    summen.gesamt += Gesamtkosten;
    if (passt)
        summen.einheiten = static_cast<Longint>(neueEinheiten);
    KostensummenSchreiben(summen);

    // A record that could not be written is reported once the totals are safe.
    ProtokollFehlerMelden();
    if (KostenFensterNachVerbindung)
        KostenAnzeigeZeigen();

    if (!passt)
        handleException(ERangeError());
}

// The call variables as a Zaehlstand for the steps of the state library,
// written back however the step ends.
struct StandDesAnrufs {
    TFMain &w;
    Zaehlstand s;
    explicit StandDesAnrufs(TFMain &fenster) : w(fenster), s(ZaehlstandLesen(fenster.FRestzeit)) {}
    ~StandDesAnrufs()
    {
        ZaehlstandSchreiben(s);
        w.FRestzeit = s.restzeit;
    }
};

// Shows the panels of a counting step.
void zaehlstandZeigen(TFMain &w, const Zaehlanzeige &a)
{
    // No duration: the step failed before it (a clock set back), and the
    // panel keeps the one of the last good tick.
    if (!a.dauer.empty())
        w.PVerbindungsDauer->setCaption(q(a.dauer));
    if (a.restzeit)
        w.PRestzeit->setCaption(q(*a.restzeit));
    if (a.balken) {
        w.Gauge1->setProgress(a.balken->fortschritt);
        if (a.balken->farbe)
            w.Gauge1->setForeColor(BalkenFarbe[static_cast<std::size_t>(*a.balken->farbe)]);
    }
}

// The steps of a tick that count the call; their division and overflow
// errors stop the call.
void zaehlen(TFMain &w, TDateTime jetztUtc)
{
    Zaehleingabe e;
    e.jetztUtc = jetztUtc;
    e.einheitenlaenge = Einheitenlaenge;
    e.tarifart = Tarifart;
    e.cityPlus = w.CBCityPlus->checked();
    e.onlineZuschlag = w.CBOnlineZuschlag->checked();
    e.onlineTaktSekunden = OnlineTaktSekunden;
    e.onlineTaktPfennig = OnlineTaktPfennig;
    e.balkenMaximum = w.Gauge1->maxValue();
    e.titelFormat = TitelFormat;
    e.restzeitStunden = w.PopUp000400->checked();
    e.warnBetrag = WarnBetragZaehler;

    Zaehlanzeige a;
    {
        StandDesAnrufs stand(w);
        try {
            ZaehlstandFortschreiben(stand.s, e, a);
        } catch (...) {
            // What the step did before its error stands, and is shown.
            zaehlstandZeigen(w, a);
            throw;
        }
    }
    zaehlstandZeigen(w, a);

    if (a.budgetRest)
        w.CityPlusBudgetPruefen(*a.budgetRest);
    // Ticks run while the box of the budget's end waits: the texts are those
    // of the call as it stands now.
    ZaehlTexteBilden(ZaehlstandLesen(w.FRestzeit), e, a);
    w.PEinheiten->setCaption(q(a.einheiten));
    w.PSummeDM->setCaption(q(a.summe));
    if (a.titel)
        application().setTitle(q(*a.titel));

    kostenWarnung(w, a.warnung);
}

void divisionsFehler(TFMain &w, const std::exception &e)
{
    const bool toene = w.MSignaltoene->checked();
    SignalTon(toene, MB_ICONHAND, 1);
    w.ButtonStartClick(w.ButtonStart);
    application().setTitle(u("Zählung abgebrochen"));
    FensterImVordergrund(&w, false);
    const int antwort = MessageDlgPos(
        u("Es ist ein Fehler aufgetreten!\rWurde evtl. die Systemzeit von Hand zurückgestellt?"),
        mtError, mbYes | mbNo, 0, w.Left(), w.Top() + 115);
    if (antwort == mrYes) {
        SignalTon(toene, MB_ICONASTERISK, 1);
        w.meldung(u("Tip:\rWährend der Zähler läuft, sollten Sie das Verstellen der Systemzeit "
                    "unterlassen, \rda der Zähler sonst u.U. durch Null teilt."));
    } else {
        SignalTon(toene, MB_ICONASTERISK, 1);
        w.meldung(u("Bitte notieren Sie die folgende Fehlermeldung und schicken Sie sie "
                    "zusammen mit einer Beschreibung, wie es zu dem Fehler kam, an die im "
                    "Menüpunkt \"Hilfe - Informationen - Register Lumo\" angegebene Adresse."));
        SignalTon(toene, MB_ICONASTERISK, 1);
        w.meldung(u("Bitte notieren Sie diese Fehlermeldung:") + u("\r") + u("\"") +
                  QString::fromUtf8(e.what()) + u("\"") + u("\r") +
                  u("Bitte vermerken Sie auch die interne Versionsnummer des Programms: ") +
                  u("\"2.00\""));
    }
    FensterImVordergrund(&w, w.MImVordergrund->checked());
}

void ueberlauf(TFMain &w)
{
    SignalTon(w.MSignaltoene->checked(), MB_ICONASTERISK, 1);
    w.ButtonStartClick(w.ButtonStart);
    application().setTitle(u("Zählung abgebrochen"));
    FensterImVordergrund(&w, false);
    w.meldung(u("Der maximale Zählerstand wurde erreicht!\rDer Zähler wurde angehalten"));
    FensterImVordergrund(&w, w.MImVordergrund->checked());
}

// One tick: clock, date and tariff always; the call while one is counted.
void ticken(TFMain &w)
{
    const Clock &uhr = clock();
    Jetzt = uhr.localNow();
    // Durations run on UTC; the hour, the date and every text on local time.
    const TDateTime jetztUtc = uhr.utcNow();
    w.TarifBestimmen(true, false);
    // The lookup above used the hour of the previous tick: a tariff boundary
    // takes effect one tick late.
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Jetzt, h, m, s, ms);
    AktuelleStunde = static_cast<std::uint16_t>(h);
    w.LTime->setCaption(q(FormatDateTime("tt", Jetzt)));
    if (!w.zaehltGerade())
        return;
    try {
        zaehlen(w, jetztUtc);
    } catch (const EDivByZero &e) {
        // A tick nested in a box of this one may have stopped and reported
        // the call already; the stop must not become a new start.
        if (!w.zaehltGerade())
            return;
        Offen offen(zaehlFehlerOffen);
        divisionsFehler(w, e);
    } catch (const EIntOverflow &) {
        if (!w.zaehltGerade())
            return;
        Offen offen(zaehlFehlerOffen);
        ueberlauf(w);
    }
    // Any other error goes on to the application's report; the call goes on
    // being counted and the next tick tries again.
}

} // namespace

// --- start and stop -------------------------------------------------------------

void TFMain::ButtonStartClick(QObject *)
{
    if (tagOf(ButtonStart) == 0)
        starten(*this);
    else
        stoppen(*this);
}

// --- the tick ------------------------------------------------------------------------

void TFMain::Timer1Timer(QObject *)
{
    // Timer1 hands each firing to the event loop, so a tick also runs while a
    // box opened by an earlier tick waits for its answer.
    if (zaehlFehlerOffen) {
        // The boxes of a failed tick are open: a nested tick goes on showing
        // the time, and an error of it is not reported on top of them.
        try {
            ticken(*this);
        } catch (...) {
        }
        return;
    }
    ticken(*this);
}

void TFMain::TimerTOnlineTimer(QObject *)
{
    // Each minute begun costs the surcharge in force when it began.
    StandDesAnrufs stand(*this);
    TOnlineMinute(stand.s, TOnlineZuschlagProMinute);
}

// --- bands and the CityPlus budget ---------------------------------------------------

void TFMain::Tarifwechsel(Real48 AlterPreis)
{
    {
        StandDesAnrufs stand(*this);
        BandWechsel(stand.s, AlterPreis);
    }
    if (CityPlusAktiv)
        CityPlusBudgetAbziehen(Einheiten);
    tarifSperren();
}

void TFMain::tarifSperren()
{
    // From the first band change on the tariff stays as it is until the stop.
    if (Tarifart != 5) {
        TarifMenueFreigeben(false);
        Notebook1->setEnabled(false);
        applyFontColor(Notebook1, clGrayText);
        TabSet->setEnabled(false);
        applyFontColor(TabSet, clGrayText);
        CBOnlineZuschlag->setEnabled(false);
    }
}

void TFMain::CityPlusBudgetAbziehen(std::int32_t Anzahl)
{
    if (CityPlusBudget <= 0)
        return;
    if (AbzugNachfragen) {
        // A band without units (a stop right after a band change) has nothing
        // to deduct and nothing to ask.
        if (Anzahl <= 0)
            return;
        const QString anfang = Anzahl == 1
                                   ? u("Soll die Einheit")
                                   : u("Sollen die ") + q(IntToStr(Anzahl)) + u(" Einheiten");
        FensterImVordergrund(this, false);
        SignalTon(MSignaltoene->checked(), MB_ICONQUESTION, 1);
        const int antwort =
            MessageDlgPos(anfang + u(" von Ihrem ") + u("\r") + u("CityPlus-Budget abgezogen werden?"),
                          mtConfirmation, mbYes | mbNo, 0, Left(), Top() + 115);
        if (antwort == mrYes)
            CityPlusBudget = RangeCast<Integer>(static_cast<long long>(CityPlusBudget) - Anzahl);
        FensterImVordergrund(this, MImVordergrund->checked());
    } else {
        CityPlusBudget = RangeCast<Integer>(static_cast<long long>(CityPlusBudget) - Anzahl);
    }
}

bool TFMain::CityPlusBudgetPruefen(std::int16_t Rest)
{
    if (Rest >= 0)
        return true;
    // The counting step has booked the CityPlus band and emptied the budget
    // (BandWechsel); the window follows: the tariff locked, the box gone.
    tarifSperren();
    CityPlusSichtbar(false);
    CBCityPlus->setChecked(false);
    FensterImVordergrund(this, false);
    SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
    MessageDlgPos(u("Ihr CityPlus Einheiten-Budget ist abgelaufen.\rAb jetzt wird der normale "
                    "City-Tarif berechnet."),
                  mtConfirmation, mbOK, 0, Left(), Top() + 115);
    FensterImVordergrund(this, MImVordergrund->checked());
    return false;
}

void TFMain::TarifMenueFreigeben(bool Frei)
{
    MCity->setEnabled(Frei);
    MRegion50->setEnabled(Frei);
    MRegion200->setEnabled(Frei);
    MFern->setEnabled(Frei);
    MTOnline2->setEnabled(Frei);
    MMobilfunk2->menuAction()->setEnabled(Frei);
    MAndere->menuAction()->setEnabled(Frei);
    MMeinTarif->menuAction()->setEnabled(Frei);
    PopUpCityPlus->setEnabled(Frei);
    MOnlineZuschlag->setEnabled(Frei);
}

QString TFMain::RestzeitText(Real48 Sekunden)
{
    return q(RestzeitAnzeigeText(Sekunden, PopUp000400->checked()));
}

} // namespace qb
