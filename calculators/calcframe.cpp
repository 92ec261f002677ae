#include "calculators/calcframe.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "calculators/calchost.h"
#include "tariff/logo.h"
#include "controls/timeedit.h"
#include "platform/core/clock.h"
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
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

static_assert(CostNormalColor == clNavy);

namespace {

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title, int x, int y, int w,
                    int h)
{
    auto *g = named(new QGroupBox(title, parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

TLabel *label(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    auto *l = named(new TLabel(parent), name);
    l->move(x, y);
    l->setCaption(caption);
    return l;
}

// A label of fixed size: its caption is placed inside it by its alignment.
TLabel *fixedLabel(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = named(new TLabel(parent), name);
    l->setAutoSize(false);
    l->setGeometry(x, y, w, h);
    return l;
}

TFont navy(TFontStyles style = {}, int pixelHeight = 11)
{
    TFont f(QStringLiteral("MS Sans Serif"), 8, style, clNavy);
    f.setPixelHeight(pixelHeight);
    return f;
}

// The OK button's glyph: a green tick.
QIcon okGlyph()
{
    QImage img(18, 18, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 13), QPoint(14, 4)}));
    p.end();
    return QIcon(transparentGlyph(img));
}

} // namespace

std::optional<int> hourOfTimeEdit(const TTimeEdit &edit)
{
    return hourFromText(edit.text().toStdString(), edit.Separator());
}

CalculatorFrame::CalculatorFrame(std::string name, QString caption, int openFlag,
                                 CalculatorState state, QWidget *parent)
    : TForm3D(parent), state_(state), name_(std::move(name)), caption_(std::move(caption)),
      openFlag_(openFlag)
{
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu | biMinimize);
    applyColor(this, clSilver);
    applyFont(this, TFont()); // "MS Sans Serif", 11 pixels
    setStayOnTop(this, true); // calculators stay on top of the main window
    setCaption(caption_);

    GBTarifzeit = groupBox(this, "GBTarifzeit", QStringLiteral("&Tarifzeit"), 0, 2, 143, 89);

    RGZone = named(new TRadioGroup(this), "RGZone");
    RGZone->setGeometry(149, 2, 145, 89);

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
    SpinEditSek->setMinValue(-1);
    SpinEditSek->setMaxValue(60);
    SpinEditSek->setMaxLength(2);
    SpinEditSek->setValue(0);
    SpinEditSek->setHint(QStringLiteral("Sekundenanteil an der \rVerbindungsdauer|"));
    LMin->setFocusControl(SpinEditMin);
    LSek->setFocusControl(SpinEditSek);
    // The colon between minutes and seconds.
    Shape1 = named(new TShape(GBDauer), "Shape1");
    Shape1->setGeometry(71, 34, 6, 6);
    Shape1->setShape(TShapeType::stCircle);
    Shape2 = named(new TShape(GBDauer), "Shape2");
    Shape2->setGeometry(71, 43, 6, 6);
    Shape2->setShape(TShapeType::stCircle);

    GBKosten = groupBox(this, "GBKosten", QStringLiteral("Verbindungskosten"), 149, 94, 145, 61);
    Bevel1 = named(new TBevel(GBKosten), "Bevel1");
    Bevel1->setGeometry(12, 26, 121, 20);
    Bevel1->setStyle(TBevelStyle::bsRaised);
    LKosten = fixedLabel(GBKosten, "LKosten", 12, 26, 121, 20);
    LKosten->setAlignment(TAlignment::taCenter);
    LKosten->setTransparent(true);
    applyFont(LKosten, navy({.Bold = true}, 16));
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
    applyFont(LAusnutzung, navy({.Underline = true}));
    LSekunden = fixedLabel(GBInformationen, "LSekunden", 144, 30, 103, 13);
    LSekunden->setHint(QStringLiteral("Verbindungsdauer \rin Sekunden|"));
    LEinheiten = fixedLabel(GBInformationen, "LEinheiten", 144, 47, 102, 13);
    LEinheiten->setAlignment(TAlignment::taRightJustify);
    LEinheiten->setHint(QStringLiteral("Summe der Einheiten|"));
    for (TLabel *l : {LTarif, LDauer, LSekunden, LEinheiten})
        applyFont(l, navy());
    Gauge1 = named(new TGauge(GBInformationen), "Gauge1");
    Gauge1->setGeometry(252, 18, 37, 37);
    Gauge1->setKind(TGaugeKind::gkPie);
    Gauge1->setBorderStyle(TBorderStyle::bsNone);
    Gauge1->setHint(QStringLiteral("Ausnutzung der letzten Einheit|"));

    ILumo = named(new TImage(this), "ILumo");
    ILumo->setGeometry(4, 230, 39, 21);
    ILumo->setPicture(transparentGlyph(markenLogo(39, 21)));

    KHints = named(new TCheckBox(this), "KHints");
    KHints->setGeometry(50, 233, 27, 16);
    KHints->setCaption(QStringLiteral("&?"));
    KHints->setChecked(true);

    ButtonOk = named(new QPushButton(this), "ButtonOk");
    ButtonOk->setGeometry(266, 228, 27, 27);
    ButtonOk->setIcon(okGlyph());
    ButtonOk->setIconSize(QSize(18, 18));
    setHint(ButtonOk, QStringLiteral("Rechner\rbeenden|"));
    setCancelButton(ButtonOk);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &Action) { FormClose(Action); };
    OnDestroy = [this] { FormDestroy(); };
    SpinEditMin->OnChange = [this](QObject *s) { SpinEditMinChange(s); };
    SpinEditSek->OnChange = [this](QObject *s) { SpinEditSekChange(s); };
    KHints->OnClick = [this](QObject *s) { KHintsClick(s); };
    connect(ButtonOk, &QPushButton::clicked, this, [this] { guarded([this] { ButtonOkClick(ButtonOk); }); });
}

CalculatorFrame::~CalculatorFrame()
{
    DoDestroy();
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
    KDFUZuschlag = named(new TCheckBox(this), "KDFUZuschlag");
    KDFUZuschlag->setGeometry(236, 70, 50, 13);
    KDFUZuschlag->setCaption(QStringLiteral("O&nline"));
    KDFUZuschlag->setAlignment(TAlignment::taLeftJustify);
    KDFUZuschlag->setHint(QStringLiteral(
        "Klicken Sie hier, um die Zeitaufschläge von \rOnline-Diensten zu berücksichtigen|"));
    KDFUZuschlag->hide();
    KDFUZuschlag->raise(); // it sits over the zone group's free corner
    KDFUZuschlag->OnClick = [this](QObject *s) { KDFUZuschlagClick(s); };
}

// --- creation -------------------------------------------------------------------

void CalculatorFrame::FormCreate()
{
    sizeFromOkButton();
    setCaption(RechnerTitel(caption_));
    prepareControls();
    takeCurrentHour();
    preselectDay();
    readCommonKeys();
    RechnerFarbenLesen();
    readPosition();
    finishCreation();
}

void CalculatorFrame::sizeFromOkButton()
{
    setClientSize(ButtonOk->x() + ButtonOk->width() + 2, ButtonOk->y() + ButtonOk->height() + 2);
    KHints->setHint(QStringLiteral("Schaltet Mausinfo ein / aus"));
}

void CalculatorFrame::takeCurrentHour()
{
    if (!state_.RechnerStunde)
        return;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Time(), h, m, s, ms);
    (*state_.RechnerStunde)[0] = static_cast<Word>(h);
    (*state_.RechnerStunde)[1] = static_cast<Word>(h);
}

void CalculatorFrame::readCommonKeys()
{
    const std::string sec = section();
    applyStoredZone(IniReadInteger(sec, "Tarifbereich", 0));
    SpinEditMin->setValue(IniReadInteger(sec, "Minuten", 0));
    SpinEditSek->setValue(IniReadInteger(sec, "Sekunden", 0));
    KHints->setChecked(IniReadBool(sec, "Hinweise", "Nein", "Ja", true));
    readOwnKeys();
}

void CalculatorFrame::applyStoredZone(int zone)
{
    const int items = static_cast<int>(RGZone->items().size());
    RGZone->setItemIndex(zone >= 0 && zone < items ? zone : 0);
}

void CalculatorFrame::readPosition()
{
    IniRect r;
    if (IniReadRect(section(), "Fenster", r) && IsOnSomeScreen(r.Left, r.Top, Width(), Height())) {
        move(r.Left, r.Top);
        return;
    }
    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect all = screen->geometry();
        move(all.x() + (all.width() - Width()) / 2, all.y() + (all.height() - Height()) / 2);
    }
}

void CalculatorFrame::finishCreation()
{
    *state_.NeuberechnungAus = false;
    Berechne();
}

// --- settings ---------------------------------------------------------------------

void CalculatorFrame::Speichere()
{
    const std::string sec = section();
    IniWriteInteger(sec, "Tarifbereich", RangeCast<std::int16_t>(RGZone->itemIndex()));
    IniWriteInteger(sec, "Minuten", RangeCast<std::int16_t>(SpinEditMin->value()));
    IniWriteInteger(sec, "Sekunden", RangeCast<std::int16_t>(SpinEditSek->value()));
    IniWriteBool(sec, "Hinweise", "Nein", "Ja", KHints->checked());
    writeOwnKeys();
    IniRect r;
    r.Left = RangeCast<std::int16_t>(Left());
    r.Top = RangeCast<std::int16_t>(Top());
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
    CalculatorHost *host = calculatorHost();
    if (host)
        host->setCalculatorOpen(openFlag_, false);
    clearFormVariable();
    Action = caFree;
    if (host)
        FensterImVordergrund(host->mainWindow(), host->stayOnTop());
}

void CalculatorFrame::FormDestroy()
{
    Speichere();
}

void CalculatorFrame::SpinEditMinChange(QObject *)
{
    *state_.NeuberechnungAus = false;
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
        if (SpinEditMin->value() < SpinEditMin->maxValue()) {
            *state_.NeuberechnungAus = true;
            SpinEditSek->setValue(0);
            SpinEditMin->setValue(SpinEditMin->value() + 1);
        } else {
            SpinEditSek->setValue(59);
        }
    } else if (v == -1) {
        if (SpinEditMin->value() > SpinEditMin->minValue()) {
            *state_.NeuberechnungAus = true;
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
    if (!state_.RechnerStunde || !TimeEditZeitpunkt)
        return;
    // An hour that cannot be read (the field emptied or typed over) changes
    // nothing: the results keep their values until a valid hour is typed.
    const std::optional<int> hour = hourOfTimeEdit(*TimeEditZeitpunkt);
    if (!hour)
        return;
    std::array<Word, 2> &stunde = *state_.RechnerStunde;
    stunde[0] = static_cast<Word>(*hour);
    // The tables depend on the hour alone: new minutes compute nothing.
    if (stunde[0] != stunde[1]) {
        Berechne();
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
    KDFUZuschlag->setHint(QStringLiteral("Der Online-Zuschlag beträgt:\r") +
                          QString::fromStdString(FormatFloat("#", onlineStepPfennig())) +
                          QStringLiteral(" Pf pro ") +
                          QString::fromStdString(FormatFloat("#", onlineStepSeconds())) +
                          QStringLiteral(" Sek."));
    // This box shows its hint only while checked, whatever the hints switch says.
    qb::setShowHint(KDFUZuschlag, KDFUZuschlag->checked());
}

void CalculatorFrame::ButtonOkClick(QObject *)
{
    Close();
}

// --- computation ------------------------------------------------------------------

bool CalculatorFrame::beginComputation()
{
    if (*state_.NeuberechnungAus)
        return false;
    ++computations_;
    return true;
}

CalculatorColors CalculatorFrame::colors() const
{
    CalculatorColors c;
    c.bands = RechnerFarbe;
    c.warnColor = WarnFarbeRechner;
    c.warnAmount = WarnBetragRechner;
    return c;
}

Word CalculatorFrame::onlineStepSeconds() const
{
    const CalculatorHost *host = calculatorHost();
    return host ? host->onlineStepSeconds() : DefaultOnlineStepSeconds;
}

Word CalculatorFrame::onlineStepPfennig() const
{
    const CalculatorHost *host = calculatorHost();
    return host ? host->onlineStepPfennig() : DefaultOnlineStepPfennig;
}

void CalculatorFrame::showDisplay(const CalculatorDisplay &d)
{
    LTarif->setCaption(QString::fromStdString(d.tariffText));
    LDauer->setCaption(QString::fromStdString(d.unitLengthText));
    showUnitsDisplay(d.units, *state_.LetzteAusnutzung, *Gauge1, *LSekunden, *LEinheiten);
    *state_.LetzteAusnutzung = d.units.lastPct;
    LKosten->setCaption(QString::fromStdString(d.costText.text));
    applyFontColor(LKosten, d.costText.color);
}

} // namespace qb
