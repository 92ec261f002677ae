// The display customisation commands of the main window: the font and colour
// pickers of the popups, the check-mark switches of Extras and Hilfe, the
// remaining-time format, the blinking lamps, Ctrl+Tab on the tariff tabs and
// the reset of the counter displays by double click.
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include "counter/fhaupt.h"
#include "platform/ui/application.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/tabset.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/timer.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

QString u(const char *text) { return QString::fromUtf8(text); }

// QGroupBox has no OnDblClick; this hands its double clicks to a handler.
class DoppelklickFilter final : public QObject {
public:
    DoppelklickFilter(QObject *parent, std::function<void(QObject *)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            // An error goes to the application's handler, as from any control.
            guarded([this, watched] { handler_(watched); });
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject *)> handler_;
};

} // namespace

void TFMain::anzeigeVerbinden()
{
    auto bind = [this](TMenuItem *item, void (TFMain::*handler)(QObject *)) {
        item->OnClick = [this, handler](QObject *Sender) { (this->*handler)(Sender); };
    };
    auto handler = [this](void (TFMain::*h)(QObject *)) {
        return [this, h](QObject *Sender) { (this->*h)(Sender); };
    };

    // Counter panels.
    bind(Schriftformatieren1, &TFMain::Schriftformatieren1Click);
    bind(Hintergrundfarbe1, &TFMain::Hintergrundfarbe1Click);
    bind(MPUSchriftfarbewennaus, &TFMain::MPUSchriftfarbewennausClick);
    bind(MPUSchriftfarbewennein, &TFMain::MPUSchriftfarbewenneinClick);
    bind(PopUp000400, &TFMain::PopUp000400Click);
    bind(PopUp240Sek, &TFMain::PopUp240SekClick);
    for (TPanel *p : zaehlerAnzeigen())
        p->OnDblClick = handler(&TFMain::PRestzeitDblClick);

    // Gauge.
    bind(bis20, &TFMain::bis20Click);
    bind(bis40, &TFMain::bis40Click);
    bind(bis60, &TFMain::bis60Click);
    bind(bis80, &TFMain::bis80Click);
    bind(bis100, &TFMain::bis100Click);
    bind(HintergrundBalkenFarbe, &TFMain::HintergrundBalkenFarbeClick);

    // Tariff line and date panel.
    bind(PopSchriftformatieren, &TFMain::Schriftformatieren2Click);
    bind(PopMenuHintergrundfarbe, &TFMain::Hintergrundfarbe2Click);
    bind(MSchriftDatumWerktags, &TFMain::MSchriftDatumWerktagsClick);
    bind(MSchriftDatumSonntags, &TFMain::MSchriftDatumSonntagsClick);
    bind(MSchriftUhrzeit, &TFMain::MSchriftUhrzeitClick);
    bind(PMDatumHintergrundfarbe, &TFMain::PMDatumHintergrundfarbeClick);
    PSymbol->OnDblClick = handler(&TFMain::MSymbolleisteClick);
    PDatumZeit->OnDblClick = handler(&TFMain::MSymbolleisteClick);
    LDatum->OnDblClick = handler(&TFMain::MSymbolleisteClick);
    LTime->OnDblClick = handler(&TFMain::MSymbolleisteClick);

    // The tariff panel opens and closes by double click on its boxes too.
    for (QGroupBox *g : {GroupBox1, GroupBox2})
        g->installEventFilter(new DoppelklickFilter(g, handler(&TFMain::ButtonBereicheClick)));
    LTarifbezeichnung->OnDblClick = handler(&TFMain::ButtonBereicheClick);
    LEinheitenlaenge->OnDblClick = handler(&TFMain::ButtonBereicheClick);

    // Switches of Extras and Hilfe.
    bind(MImVordergrund, &TFMain::MImVordergrundClick);
    bind(MSignaltoene, &TFMain::MSignaltoeneClick);
    bind(MAutostartfunktion, &TFMain::MAutostartfunktionClick);
    bind(MStartalsSymbol, &TFMain::MStartalsSymbolClick);
    bind(MFensterSpeichern, &TFMain::MFensterSpeichernClick);
    bind(MNurEineInstanz, &TFMain::MNurEineInstanzClick);
    bind(MMausinfoZeigen, &TFMain::MMausinfoZeigenClick);
    bind(MMausinfobeiSymbolleiste, &TFMain::MMausinfobeiSymbolleisteClick);

    // Lamps.
    TimerLED->setOnTimer([this] { TimerLEDTimer(TimerLED); });
    TimerWarnLED->setOnTimer([this] { TimerWarnLEDTimer(TimerWarnLED); });

    // Ctrl+Tab steps through the tariff tabs wherever the focus is.
    KeyPreview = true;
    OnKeyUp = [this](int &Key, TShiftState Shift) { FormKeyUp(this, Key, Shift); };
}

// --- the pickers --------------------------------------------------------------------------------

// A modal dialog must not sit behind a window that stays on top.
TColor TFMain::FarbeWaehlen(TColor Farbwert)
{
    FensterImVordergrund(this, false);
    const TColor c = pickColor(this, Farbwert);
    FensterImVordergrund(this, MImVordergrund->checked());
    return c;
}

TFont TFMain::SchriftWaehlen(const TFont &Schrift)
{
    FensterImVordergrund(this, false);
    const TFont f = pickFont(this, Schrift);
    FensterImVordergrund(this, MImVordergrund->checked());
    return f;
}

// --- counter panels -----------------------------------------------------------------------------

void TFMain::Schriftformatieren1Click(QObject *)
{
    // The picker starts from the normal colour, not from the font the panels
    // show: during a cost warning they carry the warning colour, which would
    // become the normal one when the user changes only the size. A panel that
    // shows the warning keeps its colour; the tick decides it as before.
    TFont start = fontOf(PVerbindungsDauer);
    start.setColor(SchriftfarbeNormal);
    const TFont neu = SchriftWaehlen(start);
    for (TPanel *p : zaehlerAnzeigen()) {
        const TColor gezeigt = fontColorOf(p);
        applyFont(p, neu);
        if (gezeigt != SchriftfarbeNormal)
            applyFontColor(p, gezeigt);
    }
    SchriftfarbeNormal = neu.color();
}

void TFMain::Hintergrundfarbe1Click(QObject *)
{
    const TColor c = FarbeWaehlen(PVerbindungsDauer->color());
    for (TPanel *p : zaehlerAnzeigen())
        p->setColor(c);
}

void TFMain::MPUSchriftfarbewennausClick(QObject *)
{
    StartknopfFarbeAus = FarbeWaehlen(StartknopfFarbeAus);
    if (!zaehltGerade())
        applyFontColor(ButtonStart, StartknopfFarbeAus);
}

void TFMain::MPUSchriftfarbewenneinClick(QObject *)
{
    StartknopfFarbeEin = FarbeWaehlen(StartknopfFarbeEin);
    if (zaehltGerade())
        applyFontColor(ButtonStart, StartknopfFarbeEin);
}

// A standing counter shows the unit length in the new format at once; a
// running call at its next tick.
void TFMain::PopUp000400Click(QObject *)
{
    PopUp000400->setChecked(true);
    PopUp240Sek->setChecked(false);
    TarifBestimmen(false, true);
}

void TFMain::PopUp240SekClick(QObject *)
{
    PopUp000400->setChecked(false);
    PopUp240Sek->setChecked(true);
    TarifBestimmen(false, true);
}

// Only while the counter stands still: the panels go back to zero and lose
// a warning colour left from the last call.
void TFMain::PRestzeitDblClick(QObject *)
{
    if (zaehltGerade())
        return;
    Einheiten = 0;
    PVerbindungsDauer->setCaption(u("00:00:00"));
    PSummeDM->setCaption(u("0,00 DM"));
    if (CBCityPlus->checked())
        PEinheiten->setCaption(u("0 (") + QString::number(CityPlusBudget) + u(")"));
    else
        PEinheiten->setCaption(u("0"));
    for (TPanel *p : zaehlerAnzeigen())
        applyFontColor(p, SchriftfarbeNormal);
    TarifBestimmen(true, true);
}

// --- gauge --------------------------------------------------------------------------------------

// The gauge takes a bar colour at its next update during a call.
void TFMain::bis20Click(QObject *) { BalkenFarbe[0] = FarbeWaehlen(BalkenFarbe[0]); }
void TFMain::bis40Click(QObject *) { BalkenFarbe[1] = FarbeWaehlen(BalkenFarbe[1]); }
void TFMain::bis60Click(QObject *) { BalkenFarbe[2] = FarbeWaehlen(BalkenFarbe[2]); }
void TFMain::bis80Click(QObject *) { BalkenFarbe[3] = FarbeWaehlen(BalkenFarbe[3]); }
void TFMain::bis100Click(QObject *) { BalkenFarbe[4] = FarbeWaehlen(BalkenFarbe[4]); }

void TFMain::HintergrundBalkenFarbeClick(QObject *)
{
    Gauge1->setBackColor(FarbeWaehlen(Gauge1->backColor()));
}

// --- tariff line, date and clock ------------------------------------------------------------------

void TFMain::Schriftformatieren2Click(QObject *) { applyFont(PInfo, SchriftWaehlen(fontOf(PInfo))); }

void TFMain::Hintergrundfarbe2Click(QObject *) { PInfo->setColor(FarbeWaehlen(PInfo->color())); }

void TFMain::MSchriftDatumWerktagsClick(QObject *)
{
    DatumSchriftWerktag = SchriftWaehlen(DatumSchriftWerktag);
    DatumZeitAnzeigen();
}

void TFMain::MSchriftDatumSonntagsClick(QObject *)
{
    DatumSchriftSonntag = SchriftWaehlen(DatumSchriftSonntag);
    DatumZeitAnzeigen();
}

void TFMain::MSchriftUhrzeitClick(QObject *) { applyFont(LTime, SchriftWaehlen(fontOf(LTime))); }

void TFMain::PMDatumHintergrundfarbeClick(QObject *)
{
    PDatumZeit->setColor(FarbeWaehlen(PDatumZeit->color()));
    DatumHintergrund = PDatumZeit->color();
}

// --- switches -----------------------------------------------------------------------------------

void TFMain::MImVordergrundClick(QObject *)
{
    MImVordergrund->setChecked(!MImVordergrund->checked());
    FensterImVordergrund(this, MImVordergrund->checked());
}

// Every beep of the program asks this check mark.
void TFMain::MSignaltoeneClick(QObject *) { MSignaltoene->setChecked(!MSignaltoene->checked()); }

void TFMain::MAutostartfunktionClick(QObject *)
{
    MAutostartfunktion->setChecked(!MAutostartfunktion->checked());
    AutoStart = MAutostartfunktion->checked();
}

void TFMain::MStartalsSymbolClick(QObject *)
{
    MStartalsSymbol->setChecked(!MStartalsSymbol->checked());
    StartAlsSymbol = MStartalsSymbol->checked();
}

void TFMain::MFensterSpeichernClick(QObject *)
{
    MFensterSpeichern->setChecked(!MFensterSpeichern->checked());
}

// Written at once, so a second program start sees it while this one runs.
void TFMain::MNurEineInstanzClick(QObject *)
{
    MNurEineInstanz->setChecked(!MNurEineInstanz->checked());
    IniWriteBool("Extras", "Nur eine Instanz", Nein, Ja, MNurEineInstanz->checked());
}

void TFMain::MMausinfoZeigenClick(QObject *)
{
    MMausinfoZeigen->setChecked(!MMausinfoZeigen->checked());
    setShowHint(MMausinfoZeigen->checked());
    qb::setShowHint(ButtonStart, MMausinfoZeigen->checked());
}

void TFMain::MMausinfobeiSymbolleisteClick(QObject *)
{
    MMausinfobeiSymbolleiste->setChecked(!MMausinfobeiSymbolleiste->checked());
    qb::setShowHint(PSymbol, MMausinfobeiSymbolleiste->checked());
}

// --- lamps --------------------------------------------------------------------------------------

// A lamp in any other colour (the options changed them) becomes the off
// colour at the next tick.
void TFMain::TimerLEDTimer(QObject *)
{
    PLED->setColor(PLED->color() == LEDFarbeAus ? LEDFarbeEin : LEDFarbeAus);
}

void TFMain::TimerWarnLEDTimer(QObject *)
{
    PWarnLED->setColor(PWarnLED->color() == WarnLEDFarbeAus ? WarnLEDFarbeEin : WarnLEDFarbeAus);
}

// --- keys ---------------------------------------------------------------------------------------

// Ctrl+Tab and Ctrl+Shift+Tab step through the eight tariff tabs while the
// tariff panel is out and no band change has happened in this call; the tab
// set's own rule still refuses T-Online while counting.
void TFMain::FormKeyUp(QObject *, int &Key, TShiftState Shift)
{
    if (Key != Qt::Key_Tab || (Shift != ssCtrl && Shift != (ssCtrl | ssShift)))
        return;
    if (TarifGewechselt || !visibleFlag(ButtonArrowUp))
        return;
    TabSet->setTabIndex(NaechsterReiter(Shift, static_cast<std::int16_t>(TabSet->tabIndex()), 7));
}

} // namespace qb
