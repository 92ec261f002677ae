/*
 * Builds and drives the window that sets a City call at the normal tariff beside the same call
 * under a special one. The constructor lays out the controls and wires the radios and tariff boxes
 * to Berechne, which collects the inputs, has computeCity work out the result and copies it into
 * two columns and a savings bar. Two values pass from one computation to the next: the armed flag
 * of the budget warning and the last unit's use, kept in the unit-level state. A warning that
 * comes due before the window is shown waits for FormShow.
 */
#include "calculators/calcplus.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/calchost.h"
#include "calculators/calcplus_compute.h"
#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "platform/core/datetime.h"
#include "platform/ui/beep.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/spinedit.h"
#include "tariff/iniutil.h"
#include "tariff/ostern.h"

namespace qb {

// The build stops if the two colours computeCity hands over for the savings stop matching the
// palette's navy and gray.
static_assert(SavingsColor == clNavy && NoSavingsColor == clGray);

TFRechnerCity *FRechnerCity = nullptr;

namespace {

using calc::fixedLabel;
using calc::navyFont;

// fromStdString reads the bytes as UTF-8, so the computation's texts have to be UTF-8 for their
// umlauts to show.
QString q(const std::string &s) { return QString::fromStdString(s); }

// Room for the two result columns: the window is 80 pixels wider than the
// other calculators (its caption needs them too), the comparison group reaches
// 290 pixels down, and the foot row follows under it.
constexpr int Wider = 80;
// Columns at x 6 and 190 end at 184 and 368, inside the comparison group's width of 294 + 80 =
// 374.
constexpr int ColumnWidth = 178, ColumnHeight = 112;
constexpr int FootRowDown = 67;

// A panel under a result column, shown when the column hides.
TPanel *columnPanel(QWidget *parent, const char *name, int x, const QString &text)
{
    auto *p = calc::named(new TPanel(parent), name);
    // The same rectangle as the column box at this x, so that the box covers the panel completely
    // while it is visible.
    p->setGeometry(x, 14, ColumnWidth, ColumnHeight);
    p->setBevelOuter(TPanelBevel::bvLowered);
    TLabel *l = fixedLabel(p, "", 8, 8, ColumnWidth - 16, ColumnHeight - 16);
    l->setWordWrap(true);
    l->setAlignment(TAlignment::taCenter);
    l->setCaption(text);
    applyFont(l, TFont(QStringLiteral("MS Sans Serif"), 8, {}, clMaroon));
    return p;
}

} // namespace

TFRechnerCity::TFRechnerCity()
    : CalculatorFrame({.kind = Kind,
                       .name = "CitySpezial",
                       .caption = QStringLiteral("CityPlus und CityWeekend"),
                       .zone = false,
                       .singleResult = false})
{
    setObjectName(QStringLiteral("FRechnerCity"));

    using calc::dayRadio;
    // The right column's captions need the room up to the group's edge.
    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 59,
                        QStringLiteral("Gilt Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", QStringLiteral("Sa., S&o."), 8, 34, 61,
                        QStringLiteral("Gilt am Wochenende\rwenn kein Feiertag ist!"));
    OWeihnachtsWerktage =
        dayRadio(GBTarifzeit, "OWeihnachtsWerktage", QStringLiteral("&27.-30.12."), 72, 16, 69,
                 QStringLiteral("Gilt an Werktagen zwischen dem\r27.12. und 30.12. (einschließlich)"));
    OFeiertag = dayRadio(GBTarifzeit, "OFeiertag", QStringLiteral("F&eiertag"), 72, 34, 69,
                         QStringLiteral("Gilt an allen bundeseinheitlichen,\rgesetzlichen Feiertagen "
                                        "und am \r24.12 und 31.12."));
    // The handlers are attached only at the end of the constructor, so setting this radio and the
    // two tariff boxes below does not call OWerktagClick.
    OWerktag->setChecked(true);
    createTimeEdit();

    // In the place of the zone group: the tariffs to compare, and the online box.
    RGTarif = calc::groupBox(this, "RGTarif", QStringLiteral("Tarif"), 149, 2, 145 + Wider, 89);
    CBCityWeekend = calc::checkBox(RGTarif, "CBCityWeekend", QStringLiteral("&CityWeekend"), 8, 18, 120, 17,
                                   QStringLiteral("Berücksichtigt die Konditionen\rdes CityWeekend-Tarifes.\r"
                                                  "Mit CityPlus kombinierbar.|"));
    CBCityWeekend->setChecked(true);
    CBCityPlus = calc::checkBox(RGTarif, "CBCityPlus", QStringLiteral("City&Plus"), 8, 40, 120, 17,
                                QStringLiteral("Berücksichtigt die Konditionen\rdes CityPlus-Tarifes.\r"
                                               "Mit CityWeekend kombinierbar.|"));
    CBCityPlus->setChecked(true);
    createOnlineBox();
    KDFUZuschlag->move(KDFUZuschlag->x() + Wider, KDFUZuschlag->y());
    KDFUZuschlag->setHint(QStringLiteral("Aktiviert den Online-Zuschlag. Dieser Zustand\rwird nicht "
                                         "gespeichert. Klicken Sie, um die\raktuellen Werte zu erfahren.|"));
    // This box shows its hint whatever the hints switch says.
    qb::setShowHint(KDFUZuschlag, true);

    GroupBox2 = calc::groupBox(this, "GroupBox2", QStringLiteral("Sie sparen"), 149, 94, 145 + Wider, 61);
    LSpar1 = fixedLabel(GroupBox2, "LSpar1", 8, 16, 129 + Wider, 16);
    LSpar1->setAlignment(TAlignment::taCenter);
    applyFont(LSpar1, navyFont({.Bold = true}, 13));
    PGauge = calc::named(new TPanel(GroupBox2), "PGauge");
    PGauge->setGeometry(8, 36, 129 + Wider, 17);
    PGauge->setBevelOuter(TPanelBevel::bvLowered);
    GaugeSparProzent = calc::named(new TGauge(PGauge), "GaugeSparProzent");
    // One pixel in from the panel on each side (207 x 15 inside 209 x 17), which leaves the
    // panel's bevel visible as the bar's frame.
    GaugeSparProzent->setGeometry(1, 1, 127 + Wider, 15);
    GaugeSparProzent->setKind(TGaugeKind::gkHorizontalBar);
    GaugeSparProzent->setMinValue(0);
    // The bar runs from 0 to 100 because showSavings passes it whole per cents.
    GaugeSparProzent->setMaxValue(100);
    GaugeSparProzent->setForeColor(clNavy);
    GaugeSparProzent->setBackColor(clSilver);
    GaugeSparProzent->setBorderStyle(TBorderStyle::bsNone);

    GBKosten = calc::groupBox(this, "GBKosten", QStringLiteral("Vergleich der Verbindungskosten"), 0, 158,
                              294 + Wider, ColumnHeight + 20);
    // The panels lie under the columns and show when both hide.
    Panel2 = columnPanel(GBKosten, "Panel2", 6,
                         QStringLiteral("Bitte wählen Sie einen Tarif aus, den Sie mit dem normalen City-Tarif "
                                        "vergleichen möchten."));
    Panel1 = columnPanel(GBKosten, "Panel1", 190, QStringLiteral("Kein Tarif augewählt! Kein Vergleich möglich."));

    // A result column: the cost, the units, the unit's price and length,
    // the tariff period and the use of the last unit.
    const auto column = [this](const char *box, int x, const QString &caption, const char *names[5],
                               const char *gauge, const QString hints[6]) {
        // Created after the panels on purpose: Qt stacks a later sibling above an earlier one, and
        // that puts the box over its panel.
        auto *g = calc::groupBox(GBKosten, box, caption, x, 14, ColumnWidth, ColumnHeight);
        g->setAutoFillBackground(true); // it covers its panel
        Column c{g, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        c.cost = fixedLabel(g, names[0], 6, 16, 92, 18);
        applyFont(c.cost, navyFont({.Bold = true}, 13));
        c.units = fixedLabel(g, names[1], 6, 44, ColumnWidth - 12, 13);
        c.price = fixedLabel(g, names[2], 6, 58, ColumnWidth - 12, 13);
        c.unitLength = fixedLabel(g, names[3], 6, 72, ColumnWidth - 12, 13);
        c.tariff = fixedLabel(g, names[4], 6, 86, ColumnWidth - 12, 13);
        c.tariff->setWordWrap(true);
        c.tariff->setAutoSize(true);
        TLabel *labels[] = {c.cost, c.units, c.price, c.unitLength, c.tariff};
        for (int i = 0; i < 5; ++i) {
            // The cost at index 0 keeps the larger bold font it was given above.
            if (i > 0)
                applyFont(labels[i], navyFont());
            labels[i]->setHint(hints[i]);
        }
        c.gauge = calc::named(new TGauge(g), gauge);
        c.gauge->setGeometry(ColumnWidth - 36, 10, 30, 30);
        c.gauge->setKind(TGaugeKind::gkPie);
        c.gauge->setBorderStyle(TBorderStyle::bsNone);
        c.gauge->setHint(hints[5]);
        // Hidden until showColumn decides: a call of no units has no last unit to show.
        c.gauge->hide();
        // Column holds plain pointers and owns nothing; the widgets belong to their Qt parents, so
        // the copy can be dropped once the members are filled.
        return c;
    };
    const char *normalNames[5] = {"LKostenNormal", "LEinheitenNormal", "LEinheitNormal", "LDauerNormal",
                                  "LTarifNormal"};
    // In the order of labels[] (cost, units, price, unit length, tariff) with the gauge's hint
    // last. A shifted entry still compiles and puts the hint on the wrong control.
    const QString normalHints[6] = {
        QStringLiteral("Kosten der Verbindung\rohne Anwendung eines\rSpezialtarifes|"),
        QStringLiteral("Summe der Einheiten\rohne Anwendung eines\rSpezialtarifes|"),
        QStringLiteral("Preis einer Tarifeinheit|"),
        QStringLiteral("Länge einer Tarifeinheit\rohne Anwendung eines\rSpezialtarifes|"),
        QStringLiteral("Tarifbezeichnung und Zeitpunkt, an dem \rdie Länge der Tarifeinheit  wieder wechselt|"),
        QStringLiteral("Ausnutzung der letzten Einheit|")};
    // The pointers are spread over the public members here; normalColumn() gathers them again for
    // each display.
    const Column n = column("GBNormal", 6, QStringLiteral("Normaltarif"), normalNames, "Gauge1", normalHints);
    GBNormal = n.box;
    LKostenNormal = n.cost;
    LEinheitenNormal = n.units;
    LEinheitNormal = n.price;
    LDauerNormal = n.unitLength;
    LTarifNormal = n.tariff;
    Gauge1 = n.gauge;
    const char *specialNames[5] = {"LKostenSpezial", "LEinheitenSpezial", "LEinheitSpezial", "LDauerSpezial",
                                   "LTarifSpezial"};
    const QString specialHints[6] = {
        QStringLiteral("Kosten der Verbindung\rggf. unter Anwendung\reines Spezialtarifes|"),
        QStringLiteral("Summe der Einheiten|"),
        QStringLiteral("Preis einer Tarifeinheit|"),
        QStringLiteral("Länge einer Tarifeinheit|"),
        QStringLiteral("Tarifbezeichnung|"),
        QStringLiteral("Ausnutzung der letzten Einheit|")};
    // The title changes with the result: showColumn sets CityPlus, CityWeekend or Normaltarif at
    // each comparison.
    const Column s = column("GBSpezial", 190, QString(), specialNames, "Gauge2", specialHints);
    GBSpezial = s.box;
    LKostenSpezial = s.cost;
    LEinheitenSpezial = s.units;
    LEinheitSpezial = s.price;
    LDauerSpezial = s.unitLength;
    LTarifSpezial = s.tariff;
    Gauge2 = s.gauge;

    lowerFootRow(FootRowDown);
    ButtonOk->move(ButtonOk->x() + Wider, ButtonOk->y());
    ButtonCityInfo = calc::named(new QPushButton(QStringLiteral("Mehr Informationen"), this), "ButtonCityInfo");
    // Measured from ButtonOk, so this has to follow the moves above. The button ends 6 pixels to
    // the left of ButtonOk.
    ButtonCityInfo->setGeometry(ButtonOk->x() - 6 - 114, ButtonOk->y() + 1, 114, 25);

    calc::tabOrder({OWerktag, OSonntag, OWeihnachtsWerktage, OFeiertag, TimeEditZeitpunkt, CBCityWeekend,
                    CBCityPlus, KDFUZuschlag, SpinEditMin, SpinEditSek, KHints, ButtonCityInfo, ButtonOk});

    // One handler for the day radios and the tariff boxes.
    for (QRadioButton *r : {OWerktag, OSonntag, OFeiertag, OWeihnachtsWerktage})
        onChecked(r, [this](QObject *s) { OWerktagClick(s); });
    CBCityPlus->OnClick = [this](QObject *s) { OWerktagClick(s); };
    CBCityWeekend->OnClick = [this](QObject *s) { OWerktagClick(s); };
    connect(ButtonCityInfo, &QPushButton::clicked, this,
            [this] { guarded([this] { ButtonCityInfoClick(ButtonCityInfo); }); });
}

void TFRechnerCity::prepareControls()
{
    // Gives "zu 12 Pf", the same text computeCity puts in the normal column. A change of this
    // price has to be made in both places.
    LEinheitNormal->setCaption(q(unitPriceText(12)));
}

void TFRechnerCity::preselectDay()
{
    // The radios stand in the order of dayIndex's results 0 to 3, with the holiday before 27-30
    // December. That differs from the tab order, so the two lists must not be swapped.
    calc::checkDayRadio(TagesTyp(Date(), FeiertagsnamenPuffer),
                        {OWerktag, OSonntag, OFeiertag, OWeihnachtsWerktage});
}

void TFRechnerCity::readOwnKeys()
{
    // The fallbacks are CityPlus on and CityWeekend off, unlike the constructor, which checks both
    // boxes.
    CBCityPlus->setChecked(IniReadBool(section(), "CP", "Nein", "Ja", true));
    CBCityWeekend->setChecked(IniReadBool(section(), "CW", "Nein", "Ja", false));
    // Each opening may warn once.
    BudgetWarnung = true;
}

// Uses the same keys and the same "Nein"/"Ja" pair as readOwnKeys; a change on one side alone
// would lose the user's choice. The online box is left out here, as its hint tells the user that
// its state is not saved.
void TFRechnerCity::writeOwnKeys()
{
    IniWriteBool(section(), "CP", "Nein", "Ja", CBCityPlus->checked());
    IniWriteBool(section(), "CW", "Nein", "Ja", CBCityWeekend->checked());
}

// The result is used directly as a column index into the national table, so it has to stay within
// 0 to 3.
int TFRechnerCity::dayIndex() const
{
    if (OWerktag->isChecked())
        return 0;
    if (OSonntag->isChecked())
        return 1;
    if (OWeihnachtsWerktage->isChecked())
        return 3;
    if (OFeiertag->isChecked())
        return 2;
    // With no radio checked the call counts as one on a workday, which keeps the index valid.
    return 0;
}

TFRechnerCity::Column TFRechnerCity::normalColumn() const
{
    // Filled by position in the order of Column's fields. The five labels share one type, so a
    // swapped pair would compile and show its texts in the wrong rows.
    return {GBNormal, LKostenNormal, LEinheitenNormal, LEinheitNormal, LDauerNormal, LTarifNormal, Gauge1};
}

TFRechnerCity::Column TFRechnerCity::specialColumn() const
{
    return {GBSpezial, LKostenSpezial, LEinheitenSpezial, LEinheitSpezial, LDauerSpezial, LTarifSpezial, Gauge2};
}

// Runs one comparison from the current state of the controls. computeCity keeps nothing between
// calls, so the budget flag and the last percentage go in with the input and are updated here from
// what it returns.
void TFRechnerCity::Berechne()
{
    if (!beginComputation())
        return;
    CityInput in;
    in.day = dayIndex();
    // Taken from the unit-level state rather than from the time control. It indexes the tariff
    // tables in computeCity and must be 0 to 23.
    in.hour = unit().RechnerStunde[0];
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    in.cityPlus = CBCityPlus->checked();
    in.cityWeekend = CBCityWeekend->checked();
    in.online = KDFUZuschlag->checked();
    const OnlineStep step = onlineStep();
    in.onlineStepSeconds = step.seconds;
    in.onlineStepPfennig = step.pfennig;
    in.budgetArmed = BudgetWarnung;
    in.lastPct = unit().LetzteAusnutzung;
    const CityDisplay d = computeCity(in, colors());

    // Neither tariff box is checked: computeCity returned early, with "Keine Daten" and gray for
    // the savings and both columns unfilled.
    if (!d.compared) {
        // The panels under the columns show their texts; the costs keep theirs.
        GBSpezial->hide();
        GBNormal->hide();
        showSavings(d);
        // Nothing is lost by not storing the percentage here, since d.lastPct is still the value
        // that was passed in.
        return;
    }
    // Not the final word on the bar: showSavings hides it again below when the normal cost is not
    // above 0.
    PGauge->show();
    GBSpezial->show();
    GBNormal->show();
    // Comes due only while the flag is armed and the CityPlus rate applies, on fractional units.
    // If a unit lasted 90 s, 36,000 s would give exactly 400 units and warn, while 35,999 s would
    // give 399.99 and not.
    if (d.budgetWarning) {
        // Cleared before the message opens, so that a computation started while the dialog is up
        // does not warn a second time. readOwnKeys arms it again.
        BudgetWarnung = false;
        // Before the window stands (its creation's computation) the warning
        // waits for the window to show.
        if (shown_)
            showBudgetWarning();
        else
            warningPending_ = true;
    }
    showColumn(normalColumn(), d.normal);
    showColumn(specialColumn(), d.special);
    // computeCity fills the normal column first and the special one second, so the special
    // column's percentage is what remains. A call of no units leaves the earlier value in place.
    unit().LetzteAusnutzung = d.lastPct;
    showSavings(d);
}

void TFRechnerCity::showColumn(const Column &c, const CityColumn &shown)
{
    c.box->setTitle(q(shown.caption));
    c.units->setCaption(q(shown.unitsText));
    c.price->setCaption(q(shown.unitPriceText));
    c.unitLength->setCaption(q(shown.unitLengthText));
    c.tariff->setCaption(q(shown.tariffText));
    // Colour and progress are optional. For a call of no units both are absent, and the gauge
    // keeps its old values while it is hidden.
    if (shown.gaugeColor)
        c.gauge->setForeColor(*shown.gaugeColor);
    if (shown.gaugeProgress)
        c.gauge->setProgress(*shown.gaugeProgress);
    c.gauge->setVisible(shown.gaugeVisible);
    // This window has no warning colour: the costs stay navy.
    c.cost->setCaption(q(shown.costText));
}

void TFRechnerCity::showSavings(const CityDisplay &d)
{
    LSpar1->setCaption(q(d.savingsText));
    applyFontColor(LSpar1, d.savingsColor);
    // Text and bar share one colour. Equal costs above zero give gray, 0 % and a bar that stays
    // visible.
    GaugeSparProzent->setForeColor(d.savingsColor);
    // Without a percentage the bar keeps its old position, which does not show because the bar is
    // hidden in that case.
    if (d.savingsPercent)
        GaugeSparProzent->setProgress(*d.savingsPercent);
    PGauge->setVisible(d.savingsGaugeVisible);
}

void TFRechnerCity::showBudgetWarning()
{
    // The information sound whatever the signal tones say, and no change
    // of stay-on-top around the message.
    MessageBeep(MB_ICONASTERISK);
    // Placed from the window's current position, 150 pixels below its top edge, so the message
    // follows a window the user has moved.
    MessageDlgPos(q(CityBudgetWarning), mtInformation, mbOK, 0, Left(), Top() + 150);
}

void TFRechnerCity::FormShow()
{
    CalculatorFrame::FormShow();
    // Set after the frame's own FormShow, so a computation run inside that call still leaves its
    // warning pending, and the check below shows it once.
    shown_ = true;
    if (warningPending_) {
        // Cleared before the message, so that another FormShow does not repeat it.
        warningPending_ = false;
        showBudgetWarning();
    }
}

void TFRechnerCity::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerCity::RGTarifClick(QObject *)
{
    Berechne();
}

void TFRechnerCity::KDFUZuschlagClick(QObject *Sender)
{
    // The frame's handler goes first so that the hint setting below has the last word.
    CalculatorFrame::KDFUZuschlagClick(Sender);
    // Unlike the other calculators' online box, this one shows its hint always.
    qb::setShowHint(KDFUZuschlag, true);
}

void TFRechnerCity::ButtonCityInfoClick(QObject *Sender)
{
    // The main window shows the information window and takes its stay-on-top setting again.
    if (CalculatorHost *host = calculatorHost())
        host->openCityInformation(Sender);
}

} // namespace qb
