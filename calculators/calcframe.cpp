/*
 * Provides the common window of the calculators: its controls, its stored settings, the record of
 * which kinds are open, and the way results reach the labels. FormCreate restores the settings
 * with computing muted and then computes once; later each input handler calls the derived
 * Berechne, which asks beginComputation first and passes its result to showDisplay. State that
 * must outlive a window lies per kind in units. Closing releases the kind at once, while the
 * settings are saved when the window is destroyed, which must happen before the derived part is
 * gone.
 */
#include "calculators/calcframe.h"

#include <initializer_list>

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "calculators/calchost.h"
#include "calculators/calcopen.h"
#include "calculators/calcwidgets.h"
#include "tariff/logo.h"
#include "controls/timeedit.h"
#include "counter/state/mainstate.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/ui/bevel.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/onscreen.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/shape.h"
#include "platform/ui/slots.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// Stops the build if the normal cost colour and clNavy ever drift apart; the result labels start
// out with navyFont.
static_assert(CostNormalColor == clNavy);

using calc::fixedLabel;
using calc::groupBox;
using calc::label;
using calc::named;
using calc::navyFont;

namespace {

// The OK button's glyph: a green tick.
QIcon okGlyph()
{
    QImage img(18, 18, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    // Without antialiasing the picture holds exactly two colours, with no blended pixels along the
    // tick's edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 13), QPoint(14, 4)}));
    // Painting has to be over before the image is handed on.
    p.end();
    return QIcon(transparentGlyph(img));
}

// Static, so hours, mute flag and last gauge value of a kind stay when its window goes.
std::array<CalculatorUnitState, CalculatorKinds> units{};
// The open window of each kind: the window its open flag stands for.
std::array<QPointer<CalculatorFrame>, CalculatorKinds> openWindows;

std::size_t slot(CalculatorKind kind)
{
    const int i = calculatorIndex(kind);
    // Checked before the cast, which would turn a negative index into a huge one.
    if (i < 0 || i >= CalculatorKinds)
        throw ERangeError();
    return static_cast<std::size_t>(i);
}

// The open flags are the counter's (RechnerOffen), one per kind.
bool openFlag(CalculatorKind kind)
{
    return RechnerOffen.at(slot(kind));
}

void setOpenFlag(CalculatorKind kind, bool open)
{
    RechnerOffen.at(slot(kind)) = open;
}

} // namespace

CalculatorUnitState &calculatorUnit(CalculatorKind kind)
{
    return units.at(slot(kind));
}

// Destroys no window and leaves the counter's open flags as they are. A flag left set does no harm
// to openCalculatorWindow, which also wants a live pointer.
void resetCalculatorUnits()
{
    units = {};
    openWindows = {};
}

CalculatorFrame *openCalculatorOf(CalculatorKind kind)
{
    return openWindows.at(slot(kind));
}

CalculatorFrame *openCalculatorWindow(CalculatorKind kind, const std::function<CalculatorFrame *()> &make)
{
    QPointer<CalculatorFrame> &open = openWindows.at(slot(kind));
    // Both must hold to reuse a window: the flag belongs to the counter's state, and the QPointer
    // turns null by itself when the window is destroyed. make has to return a window, since it is
    // shown right after.
    if (!openFlag(kind) || !open) {
        // The flag is set only once the window stands: a window that could
        // not be built leaves it clear.
        open = make();
        setOpenFlag(kind, true);
    }
    open->Show();
    return open;
}

void destroyOpenCalculators()
{
    // Free empties the very entry the loop stands on, through forget. The array keeps its size, so
    // the iteration stays valid.
    for (QPointer<CalculatorFrame> &open : openWindows)
        if (open)
            open->Free(); // clears the flag and the form variable as it goes
}

std::optional<int> hourOfTimeEdit(const TTimeEdit &edit)
{
    return hourFromText(edit.text().toStdString(), edit.Separator());
}

// Builds the controls all calculators share; derived constructors add theirs afterwards. Zone
// group, result block, time edit and online box are optional, so code that touches them must
// either test the pointer or be used only by calculators that have them.
CalculatorFrame::CalculatorFrame(CalculatorDesign design, QWidget *parent)
    : TForm3D(parent), design_(std::move(design))
{
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu | biMinimize);
    applyColor(this, clSilver);
    applyFont(this, TFont()); // "MS Sans Serif", 11 pixels
    setStayOnTop(this, true); // calculators stay on top of the main window
    setCaption(design_.caption);

    GBTarifzeit = groupBox(this, "GBTarifzeit", QStringLiteral("&Tarifzeit"), 0, 2, 143, 89);

    // Without a zone group RGZone stays null; readCommonKeys and Speichere test for that.
    if (design_.zone) {
        RGZone = named(new TRadioGroup(this), "RGZone");
        RGZone->setGeometry(149, 2, 145, 89);
    }

    GBDauer = groupBox(this, "GBDauer", QStringLiteral("Verbindungsdauer"), 0, 94, 143, 61);
    LMin = label(GBDauer, "LMin", QStringLiteral("&Minuten"), 12, 15);
    LSek = label(GBDauer, "LSek", QStringLiteral("&Sekunden"), 84, 15);
    SpinEditMin = named(new TSpinEdit(GBDauer), "SpinEditMin");
    SpinEditMin->setGeometry(8, 30, 59, 22);
    SpinEditMin->setMinValue(0);
    SpinEditMin->setMaxValue(9999);
    SpinEditMin->setMaxLength(4);
    SpinEditMin->setValue(0);
    SpinEditMin->setHint(QStringLiteral("Maximal sind 9999 Minuten \reinstellbar|"));
    SpinEditSek = named(new TSpinEdit(GBDauer), "SpinEditSek");
    SpinEditSek->setGeometry(84, 30, 49, 22);
    // The values -1 and 60 are no durations but signals: one arrow step beyond 0 or 59 lands on
    // them, and SpinEditSekChange turns them into a borrow or a carry. With a range of 0 to 59 the
    // arrows would stop at the minute's edge.
    SpinEditSek->setMinValue(-1);
    SpinEditSek->setMaxValue(60);
    SpinEditSek->setMaxLength(2);
    SpinEditSek->setValue(0);
    SpinEditSek->setHint(QStringLiteral("Sekundenanteil an der \rVerbindungsdauer|"));
    // This link leads the labels' Alt letters to the spin edits.
    LMin->setFocusControl(SpinEditMin);
    LSek->setFocusControl(SpinEditSek);
    // The colon between minutes and seconds.
    Shape1 = named(new TShape(GBDauer), "Shape1");
    Shape1->setGeometry(71, 34, 6, 6);
    Shape1->setShape(TShapeType::stCircle);
    Shape2 = named(new TShape(GBDauer), "Shape2");
    Shape2->setGeometry(71, 43, 6, 6);
    Shape2->setShape(TShapeType::stCircle);

    if (design_.singleResult)
        createResultBlock();

    ILumo = named(new TImage(this), "ILumo");
    ILumo->setGeometry(4, 230, 39, 21);
    ILumo->setPicture(transparentGlyph(markenLogo(39, 21)));

    KHints = calc::checkBox(this, "KHints", QStringLiteral("&?"), 50, 233, 27, 16);
    KHints->setChecked(true);

    ButtonOk = calc::glyphButton(this, "ButtonOk", okGlyph(), 266, 228);
    setHint(ButtonOk, QStringLiteral("Rechner\rbeenden|"));
    setCancelButton(ButtonOk);

    // Only stored here: FormCreate calls virtual functions such as preselectDay and Berechne,
    // which reach the derived class only once its constructor has run.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &Action) { FormClose(Action); };
    OnDestroy = [this] { FormDestroy(); };
    // The change handlers are attached after the start values above, so setting those triggers no
    // handler.
    SpinEditMin->OnChange = [this](QObject *s) { SpinEditMinChange(s); };
    SpinEditSek->OnChange = [this](QObject *s) { SpinEditSekChange(s); };
    KHints->OnClick = [this](QObject *s) { KHintsClick(s); };
    connect(ButtonOk, &QPushButton::clicked, this, [this] { guarded([this] { ButtonOkClick(ButtonOk); }); });
}

// Creates the labels and the gauge that showDisplay writes to without testing them. A calculator
// without singleResult must therefore not use showDisplay as it stands.
void CalculatorFrame::createResultBlock()
{
    GBKosten = groupBox(this, "GBKosten", QStringLiteral("Verbindungskosten"), 149, 94, 145, 61);
    Bevel1 = named(new TBevel(GBKosten), "Bevel1");
    Bevel1->setGeometry(12, 26, 121, 20);
    Bevel1->setStyle(TBevelStyle::bsRaised);
    LKosten = fixedLabel(GBKosten, "LKosten", 12, 26, 121, 20);
    LKosten->setAlignment(TAlignment::taCenter);
    // The label covers exactly the bevel's rectangle, so it has to let the raised frame show
    // through.
    LKosten->setTransparent(true);
    applyFont(LKosten, navyFont({.Bold = true}, 16));
    LKosten->setHint(QStringLiteral("Kosten der Verbindung|"));

    GBInformationen = groupBox(this, "GBInformationen", QStringLiteral("Informationen"), 0, 158, 294, 67);
    LTarif = fixedLabel(GBInformationen, "LTarif", 6, 18, 132, 13);
    LTarif->setWordWrap(true);
    LTarif->setAutoSize(true);
    LTarif->setHint(QStringLiteral(
        "Tarifbezeichnung und Zeitpunkt, an dem \rdie Länge der Tarifeinheit  wieder wechselt|"));
    LDauer = fixedLabel(GBInformationen, "LDauer", 6, 41, 132, 13);
    LDauer->setHint(QStringLiteral("Dauer einer Einheit in Sekunden|"));
    LAusnutzung = label(GBInformationen, "LAusnutzung", QStringLiteral("Einheitenausnutzung:"), 144, 12);
    applyFont(LAusnutzung, navyFont({.Underline = true}));
    LSekunden = fixedLabel(GBInformationen, "LSekunden", 144, 30, 103, 13);
    LSekunden->setHint(QStringLiteral("Verbindungsdauer \rin Sekunden|"));
    LEinheiten = fixedLabel(GBInformationen, "LEinheiten", 144, 47, 102, 13);
    LEinheiten->setAlignment(TAlignment::taRightJustify);
    LEinheiten->setHint(QStringLiteral("Summe der Einheiten|"));
    for (TLabel *l : {LTarif, LDauer, LSekunden, LEinheiten})
        applyFont(l, navyFont());
    Gauge1 = named(new TGauge(GBInformationen), "Gauge1");
    Gauge1->setGeometry(252, 18, 37, 37);
    Gauge1->setKind(TGaugeKind::gkPie);
    Gauge1->setBorderStyle(TBorderStyle::bsNone);
    Gauge1->setHint(QStringLiteral("Ausnutzung der letzten Einheit|"));
}

CalculatorFrame::~CalculatorFrame()
{
    // Every way of destroying a calculator has run this already (Free, the
    // release after closing); for any other the save still writes the
    // frame's own keys.
    DoDestroy();
    // For a window that was closed first this is the second call; the slot no longer points to it
    // and is left alone.
    forget();
}

// deleteLater arrives here as DeferredDelete, before any destructor runs. Saving now lets
// writeOwnKeys reach the derived class; inside ~CalculatorFrame its keys would be lost, as the
// derived part is gone by then.
bool CalculatorFrame::event(QEvent *e)
{
    if (e->type() == QEvent::DeferredDelete)
        DoDestroy();
    return TForm3D::event(e);
}

// Same order as for the deferred deletion: save while the object is whole, then delete. The window
// must come from new, and the caller may not touch it afterwards.
void CalculatorFrame::Free()
{
    DoDestroy();
    delete this;
}

void CalculatorFrame::forget()
{
    QPointer<CalculatorFrame> &open = openWindows.at(slot(design_.kind));
    // A closed window can live on until its deferred deletion. If a new one of the same kind has
    // taken the slot by then, its entry and flag must survive the old one's destructor.
    if (open == this) {
        open = nullptr;
        setOpenFlag(design_.kind, false);
    }
    // Resets the kind's global form variable, such as FRechnerEuro, if a reset was registered.
    if (formVariableReset_)
        formVariableReset_();
}

void CalculatorFrame::createTimeEdit()
{
    TimeEditZeitpunkt = named(new TTimeEdit(GBTarifzeit), "TimeEditZeitpunkt");
    TimeEditZeitpunkt->setGeometry(24, 58, 57, 20);
    TimeEditZeitpunkt->setMaxLength(5);
    TimeEditZeitpunkt->setHint(QStringLiteral("Auf Basis dieser Uhrzeit \rerfolgen die Berechnungen|"));
    TimeEditZeitpunkt->OnChange = [this](QObject *s) { TimeEditZeitpunktChange(s); };
    Label3 = label(GBTarifzeit, "Label3", QStringLiteral("Uhr"), 86, 60);
}

void CalculatorFrame::createOnlineBox()
{
    KDFUZuschlag = calc::checkBox(this, "KDFUZuschlag", QStringLiteral("O&nline"), 236, 70, 50, 13,
                                  QStringLiteral("Klicken Sie hier, um die Zeitaufschläge von \r"
                                                 "Online-Diensten zu berücksichtigen|"));
    KDFUZuschlag->setAlignment(TAlignment::taLeftJustify);
    // Stays hidden until FormShow shows it.
    KDFUZuschlag->hide();
    KDFUZuschlag->raise(); // it sits over the zone group's free corner
    KDFUZuschlag->OnClick = [this](QObject *s) { KDFUZuschlagClick(s); };
}

// sizeFromOkButton derives the window's height from ButtonOk, so a row lowered before FormCreate
// makes the window taller by the same dy.
void CalculatorFrame::lowerFootRow(int dy)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ILumo, KHints, ButtonOk})
        w->move(w->x(), w->y() + dy);
}

void CalculatorFrame::onChecked(QRadioButton *r, std::function<void(QObject *)> handler)
{
    // Switching radios emits toggled twice, once for the radio that loses the check and once for
    // the one that gets it. Only the second passes, so one click computes once.
    connect(r, &QRadioButton::toggled, this, [this, r, handler = std::move(handler)](bool on) {
        if (on)
            guarded([r, &handler] { handler(r); });
    });
}

// --- creation -------------------------------------------------------------------

void CalculatorFrame::FormCreate()
{
    // Restoring the stored keys changes controls whose handlers compute;
    // none of that counts: the window computes once, at the end.
    creating_ = true;
    try {
        // The size must stand before readPosition, which uses Width and Height to test the stored
        // place and to centre the window.
        sizeFromOkButton();
        setCaption(RechnerTitel(design_.caption));
        prepareControls();
        takeCurrentHour();
        preselectDay();
        readCommonKeys();
        RechnerFarbenLesen();
        readPosition();
    } catch (...) {
        // Creation goes on without the rest (the error is reported); the
        // inputs compute from now on.
        creating_ = false;
        throw;
    }
    finishCreation();
}

void CalculatorFrame::sizeFromOkButton()
{
    setClientSize(ButtonOk->x() + ButtonOk->width() + 2, ButtonOk->y() + ButtonOk->height() + 2);
    KHints->setHint(QStringLiteral("Schaltet Mausinfo ein / aus"));
}

void CalculatorFrame::takeCurrentHour()
{
    if (!TimeEditZeitpunkt)
        return;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Time(), h, m, s, ms);
    // Entry 0 is the hour to compute with, entry 1 the hour last computed. Both start equal, say
    // 14 and 14, so a change of the minutes within that hour computes nothing.
    unit().RechnerStunde = {static_cast<Word>(h), static_cast<Word>(h)};
}

void CalculatorFrame::readCommonKeys()
{
    const std::string sec = section();
    if (RGZone)
        applyStoredZone(IniReadInteger(sec, "Tarifbereich", 0));
    // These calls run the change handlers, but creating_ makes beginComputation refuse each time.
    SpinEditMin->setValue(IniReadInteger(sec, "Minuten", 0));
    SpinEditSek->setValue(IniReadInteger(sec, "Sekunden", 0));
    KHints->setChecked(IniReadBool(sec, "Hinweise", "Nein", "Ja", true));
    readOwnKeys();
}

void CalculatorFrame::applyStoredZone(int zone)
{
    const int items = static_cast<int>(RGZone->items().size());
    // The stored number may not fit the group: with three zones 0 to 2 are taken over, while -1 or
    // 3 selects the first. The items must be set before this runs.
    RGZone->setItemIndex(zone >= 0 && zone < items ? zone : 0);
}

void CalculatorFrame::readPosition()
{
    IniRect r;
    // Only the corner is restored, never the size. A place that lies on no present screen, for
    // instance after a monitor was removed, falls through to the centring below.
    if (IniReadRect(section(), "Fenster", r) && IsOnSomeScreen(r.Left, r.Top, Width(), Height())) {
        move(r.Left, r.Top);
        return;
    }
    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect all = screen->geometry();
        // On a screen of 1920 by 1080 at 0,0 a window of 300 by 260 goes to 810,410.
        move(all.x() + (all.width() - Width()) / 2, all.y() + (all.height() - Height()) / 2);
    }
}

// Both mutes have to be lifted before Berechne, or beginComputation would refuse the first
// computation. NeuberechnungAus needs it too because the unit state is older than this window.
void CalculatorFrame::finishCreation()
{
    creating_ = false;
    unit().NeuberechnungAus = false;
    Berechne();
}

// --- settings ---------------------------------------------------------------------

void CalculatorFrame::Speichere()
{
    IniBatch batch; // the whole save is one write of the settings file
    const std::string sec = section();
    if (RGZone)
        IniWriteInteger(sec, "Tarifbereich", RangeCast<std::int16_t>(RGZone->itemIndex()));
    // Key names and the words "Nein" and "Ja" must match those in readCommonKeys, or a saved value
    // comes back as its default.
    IniWriteInteger(sec, "Minuten", RangeCast<std::int16_t>(SpinEditMin->value()));
    IniWriteInteger(sec, "Sekunden", RangeCast<std::int16_t>(SpinEditSek->value()));
    IniWriteBool(sec, "Hinweise", "Nein", "Ja", KHints->checked());
    // Virtual: the derived class's keys are written only while that part of the object still
    // exists.
    writeOwnKeys();
    IniRect r;
    r.Left = RangeCast<std::int16_t>(Left());
    r.Top = RangeCast<std::int16_t>(Top());
    // Right and bottom complete the rectangle; readPosition uses left and top alone.
    r.Right = RangeCast<std::int16_t>(Left() + Width());
    r.Bottom = RangeCast<std::int16_t>(Top() + Height());
    IniWriteRect(sec, "Fenster", r);
    RechnerFarbenSchreiben();
}

// --- handlers ---------------------------------------------------------------------

void CalculatorFrame::FormShow()
{
    if (KDFUZuschlag)
        KDFUZuschlag->show();
}

void CalculatorFrame::FormClose(CloseAction &Action)
{
    // The kind is free from here on, though caFree deletes the window only later, so opening it
    // again in between builds a new window instead of showing the dying one.
    setOpenFlag(design_.kind, false);
    forget();
    Action = caFree;
    if (const CalculatorHost *host = calculatorHost())
        FensterImVordergrund(host->mainWindow(), host->stayOnTop());
}

void CalculatorFrame::FormDestroy()
{
    // The settings are saved on destruction, not on closing, so windows ended by
    // destroyOpenCalculators are saved as well.
    Speichere();
}

void CalculatorFrame::SpinEditMinChange(QObject *)
{
    // Ends the mute that a carry from the seconds has set, so the computation below sees the new
    // minutes and seconds together.
    unit().NeuberechnungAus = false;
    Berechne();
}

void CalculatorFrame::SpinEditSekChange(QObject *)
{
    // The seconds' arrows step through the minutes: 60 s carry into the next
    // minute, -1 s borrow from the one before; the duration stays within
    // 0:00 and 9999:59. During a carry the seconds' own change computes
    // nothing; the minutes' change computes once with the carried duration.
    const int v = SpinEditSek->value();
    if (v == 60) {
        // From 4:60 to 5:00. The test also makes sure that the minutes really change, since only
        // their handler lifts the mute again; at 9999:60 the seconds fall back to 59 and compute
        // through their own change.
        if (SpinEditMin->value() < SpinEditMin->maxValue()) {
            unit().NeuberechnungAus = true;
            SpinEditSek->setValue(0);
            SpinEditMin->setValue(SpinEditMin->value() + 1);
        } else {
            SpinEditSek->setValue(59);
        }
    } else if (v == -1) {
        // From 5:-1 to 4:59; at 0:-1 there is nothing to borrow, and the seconds return to 0.
        if (SpinEditMin->value() > SpinEditMin->minValue()) {
            unit().NeuberechnungAus = true;
            SpinEditSek->setValue(59);
            SpinEditMin->setValue(SpinEditMin->value() - 1);
        } else {
            SpinEditSek->setValue(0);
        }
    } else {
        Berechne();
    }
}

void CalculatorFrame::TimeEditZeitpunktChange(QObject *)
{
    if (!TimeEditZeitpunkt)
        return;
    // An hour that cannot be read (the field emptied or typed over) changes
    // nothing: the results keep their values until a valid hour is typed.
    const std::optional<int> hour = hourOfTimeEdit(*TimeEditZeitpunkt);
    if (!hour)
        return;
    std::array<Word, 2> &stunde = unit().RechnerStunde;
    stunde[0] = static_cast<Word>(*hour);
    // The tables depend on the hour alone: new minutes compute nothing.
    if (stunde[0] != stunde[1]) {
        Berechne();
        // Noted only after Berechne has returned, so an hour whose computation threw still counts
        // as new.
        stunde[1] = stunde[0];
    }
}

void CalculatorFrame::KHintsClick(QObject *)
{
    setShowHint(KHints->checked());
}

void CalculatorFrame::KDFUZuschlagClick(QObject *)
{
    Berechne();
    const OnlineStep step = onlineStep();
    // With a step of 3 pfennig per 60 seconds the hint reads "3 Pf pro 60 Sek."; the format "#"
    // shows whole numbers.
    KDFUZuschlag->setHint(QStringLiteral("Der Online-Zuschlag beträgt:\r") +
                          QString::fromStdString(FormatFloat("#", step.pfennig)) + QStringLiteral(" Pf pro ") +
                          QString::fromStdString(FormatFloat("#", step.seconds)) + QStringLiteral(" Sek."));
    // This box shows its hint only while checked, whatever the hints switch says.
    qb::setShowHint(KDFUZuschlag, KDFUZuschlag->checked());
}

void CalculatorFrame::ButtonOkClick(QObject *)
{
    // Goes through FormClose, so the button and the title bar's close box end the window the same
    // way.
    Close();
}

// --- computation ------------------------------------------------------------------

bool CalculatorFrame::beginComputation()
{
    if (creating_ || unit().NeuberechnungAus)
        return false;
    // Counts only the computations that really run.
    ++computations_;
    return true;
}

CalculatorColors CalculatorFrame::colors() const
{
    // Read afresh for each computation, so changed colours or a new warning amount show with the
    // next Berechne.
    CalculatorColors c;
    c.bands = RechnerFarbe;
    c.warnColor = WarnFarbeRechner;
    c.warnAmount = WarnBetragRechner;
    return c;
}

OnlineStep CalculatorFrame::onlineStep() const
{
    // The main window's online service, as the counter holds it.
    OnlineStep step;
    step.seconds = OnlineTaktSekunden;
    step.pfennig = OnlineTaktPfennig;
    return step;
}

void CalculatorFrame::showDisplay(const CalculatorDisplay &d)
{
    LTarif->setCaption(QString::fromStdString(d.tariffText));
    LDauer->setCaption(QString::fromStdString(d.unitLengthText));
    showUnits(d.units, *Gauge1, *LSekunden, *LEinheiten);
    showCost(*LKosten, d.costText);
}

void CalculatorFrame::showUnits(const UnitsDisplay &units, TGauge &gauge, TLabel &seconds, TLabel &unitsLabel)
{
    std::int16_t &last = unit().LetzteAusnutzung;
    // Needs the percentage shown before, so the new one may be stored only afterwards. It is kept
    // per kind and outlasts the window.
    showUnitsDisplay(units, last, gauge, seconds, unitsLabel);
    last = units.lastPct;
}

void CalculatorFrame::showCost(TLabel &label, const CostDisplay &cost)
{
    label.setCaption(QString::fromStdString(cost.text));
    // Set with each result, so a warning colour disappears as soon as the cost is normal again.
    applyFontColor(&label, cost.color);
}

} // namespace qb
