// The main window: the counting engine. Start, the one-second tick, the stop,
// band changes, the CityPlus budget, the T-Online minutes, the cost warning
// and the running cost totals.
#include "counter/fhaupt.h"

#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include "calllog/fkosten.h"
#include "calllog/fprotkol_zaehler.h"
#include "counter/logsettings.h"
#include "counter/zaehlregeln.h"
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
#include "tariff/inidatetime.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

const long double CityPlusPreis = 0.06L; // DM per unit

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

void kostenWarnung(TFMain &w)
{
    if (Gesamtkosten >= WarnBetragZaehler) {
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
    const TDateTime beginn = IniReadItemDateTime("Protokoll", "Kosten", 0, Date());
    const long double summeEinheitenKosten = IniReadItemFloat("Protokoll", "Kosten", 1, 0);
    const long double summeTOnline = IniReadItemFloat("Protokoll", "Kosten", 2, 0);
    const long double summeOnline = IniReadItemFloat("Protokoll", "Kosten", 3, 0);
    const long double summeGesamt = IniReadItemFloat("Protokoll", "Kosten", 4, 0);
    const Longint summeEinheiten = IniReadItemLongint("Protokoll", "Kosten", 5, 0);
    const long long neueEinheiten = static_cast<long long>(summeEinheiten) + alleEinheiten;
    // The units item holds 32 bits. A total that would pass it keeps its old
    // value (the amounts are still added, the stop still completes), and the
    // range error is reported once the stop is done.
    const bool passt = neueEinheiten >= INT32_MIN && neueEinheiten <= INT32_MAX;
    KostensummenSchreiben(beginn, summeEinheitenKosten + einheitenKosten,
                          summeTOnline + TOnlineZuschlag, summeOnline + OnlineZuschlag,
                          summeGesamt + Gesamtkosten, passt ? neueEinheiten : summeEinheiten);

    // A record that could not be written is reported once the totals are safe.
    ProtokollFehlerMelden();
    if (KostenFensterNachVerbindung)
        KostenAnzeigeZeigen();

    if (!passt)
        handleException(ERangeError());
}

// The steps of a tick that count the call; their division and overflow
// errors stop the call.
void zaehlen(TFMain &w, TDateTime jetztUtc)
{
    Einheitenpreis = w.CBCityPlus->checked() ? Real48(CityPlusPreis) : PreisJeEinheit;

    Verbindungsdauer = jetztUtc - Startzeit;
    w.PVerbindungsDauer->setCaption(q(FormatDateTime("hhh:mm:ss", Verbindungsdauer)));

    const long double laenge = Einheitenlaenge;
    if (laenge > 0) {
        w.FRestzeit = RestzeitBerechnen(SekundenImTarif, laenge);
        w.PRestzeit->setCaption(w.RestzeitText(w.FRestzeit));
    }

    ZeitImTarif = Verbindungsdauer - TarifBeginn;
    SekundenImTarif = SekundenAusDauer(ZeitImTarif);

    Einheiten = EinheitenZahl(SekundenImTarif, laenge);

    if (w.CBOnlineZuschlag->checked() && Tarifart == 0) {
        // Every begun step of OnlineTaktSekunden costs OnlineTaktPfennig.
        const Word t = SekundenAusDauer(Verbindungsdauer);
        OnlineZuschlag = AufEinheitenRunden(
            static_cast<long double>(t) / OnlineTaktSekunden * OnlineTaktPfennig / 100,
            OnlineTaktPfennig / 100.0L);
    } else {
        OnlineZuschlag = 0;
    }

    // 0137 and 0138: the connection itself costs a second unit.
    if (Tarifart == 2)
        Einheiten = CheckedAdd<Longint>(Einheiten, 1);
    // T-Online is charged per minute of the whole call; its seconds only keep
    // the call within the 16-bit count.
    if (Tarifart == 5)
        SekundenAusDauer(Verbindungsdauer);

    Gesamtkosten = KostenVorher + Einheitenpreis * Einheiten + OnlineZuschlag + TOnlineZuschlag;

    if (laenge > 0) {
        const Balken b = BalkenStand(SekundenImTarif, laenge, w.Gauge1->maxValue());
        w.Gauge1->setProgress(b.fortschritt);
        if (b.farbe)
            w.Gauge1->setForeColor(BalkenFarbe[static_cast<std::size_t>(*b.farbe)]);
    }

    if (w.CBCityPlus->checked() &&
        w.CityPlusBudgetPruefen(RangeCast<Integer>(static_cast<long long>(CityPlusBudget) - Einheiten))) {
        w.PEinheiten->setCaption(q(FormatFloat("0", CheckedAdd<Longint>(Einheiten, EinheitenVorher))) +
                                 u(" (") + QString::number(CityPlusBudget - Einheiten) + u(")"));
    } else {
        w.PEinheiten->setCaption(q(FormatFloat("0", CheckedAdd<Longint>(Einheiten, EinheitenVorher))));
    }

    w.PSummeDM->setCaption(q(FormatFloat("0.00", Gesamtkosten)) + u(" DM"));
    const std::string restzeit =
        TitelFormat == 0 ? w.RestzeitText(w.FRestzeit).toStdString() : std::string();
    if (const auto titel = TitelText(TitelFormat, restzeit, w.FRestzeit, Gesamtkosten, Einheiten,
                                     Verbindungsdauer))
        application().setTitle(q(*titel));

    kostenWarnung(w);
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
    // Each minute begun costs the surcharge in force when it began (Pf to DM).
    TOnlineZuschlag = TOnlineZuschlag + TOnlineZuschlagProMinute / 100;
}

// --- bands and the CityPlus budget ---------------------------------------------------

void TFMain::Tarifwechsel(Real48 AlterPreis)
{
    // The new band begins where the previous tick left the old one.
    TarifBeginn = TarifBeginn + ZeitImTarif;
    EinheitenVorher = CheckedAdd<Longint>(EinheitenVorher, Einheiten);
    KostenVorher = KostenVorher + AlterPreis * Einheiten;
    if (CityPlusAktiv)
        CityPlusBudgetAbziehen(Einheiten);
    TarifGewechselt = true;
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
    // The budget is used up for the rest of the call: the CityPlus band so far
    // is booked at the CityPlus price without deducting it again, and the
    // normal City tariff applies from now on.
    CityPlusAktiv = false;
    CityPlusBudget = 0;
    Einheiten = CheckedSub<Longint>(Einheiten, 1); // the unit that no longer fits
    Tarifwechsel(CityPlusPreis);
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
    return q(PopUp000400->checked() ? RestzeitStundenText(Sekunden) : RestzeitSekundenText(Sekunden));
}

// --- running totals ----------------------------------------------------------------------

void KostensummenSchreiben(TDateTime start, long double einheitenKosten, long double tOnline,
                           long double online, long double gesamt, std::int32_t einheiten)
{
    IniWriteItemFloat("Protokoll", "Kosten", 0, start);
    IniWriteItemFloat("Protokoll", "Kosten", 1, einheitenKosten);
    IniWriteItemFloat("Protokoll", "Kosten", 2, tOnline);
    IniWriteItemFloat("Protokoll", "Kosten", 3, online);
    IniWriteItemFloat("Protokoll", "Kosten", 4, gesamt);
    IniWriteItemLongint("Protokoll", "Kosten", 5, einheiten);
}

} // namespace qb
