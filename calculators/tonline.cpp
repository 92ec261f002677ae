/*
 * Lets the user plan a T-Online connection and shows its cost. The constructor adds day radios and
 * surcharge boxes to the common calculator frame and connects their handlers, which all end in
 * Berechne. Berechne copies the controls, the hour and the surcharges in force into a
 * TOnlineInput, hands it to computeTOnline and shows the result. The arithmetic itself lies in
 * computeTOnline, so this class only moves values between controls and that function.
 */
#include "calculators/tonline.h"

#include <QGroupBox>
#include <QRadioButton>

#include "calculators/calcdays.h"
#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "calculators/tonline_compute.h"
#include "counter/state/mainstate.h"
#include "platform/core/datetime.h"
#include "platform/core/format.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/spinedit.h"
#include "tariff/ostern.h"

namespace qb {

TFRechnerTOnline *FRechnerTOnline = nullptr;

namespace {

// "&Btx plus (+ 7 Pf/ Min.)": the surcharge as it stands when the window opens.
QString surchargeCaption(const char *name, std::uint16_t pfennig)
{
    return QString::fromUtf8(name) + QStringLiteral(" (+ ") + QString::fromStdString(FormatFloat("0", pfennig)) +
           QStringLiteral(" Pf/ Min.)");
}

} // namespace

TFRechnerTOnline::TFRechnerTOnline()
    : CalculatorFrame({.kind = Kind, .name = "T-Online", .caption = QStringLiteral("T-Online"), .zone = false})
{
    setObjectName(QStringLiteral("FRechnerTOnline"));

    using calc::dayRadio;
    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 63,
                        QStringLiteral("Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", QStringLiteral("Sa., S&o., Feiertag"), 8, 34, 125,
                        QStringLiteral("Gilt auch 24.12. u. 31.12."));
    // Checked before the click handlers are connected below, so this does not start a computation
    // while KBTXplus, KInternet and LZuschlag are still null.
    OWerktag->setChecked(true);
    createTimeEdit();

    // In the place of the zone group: the surcharges.
    GBZuschlaege = calc::groupBox(this, "GBZuschlaege", QStringLiteral("T-&Online Zuschläge"), 149, 2, 145, 89);
    Label5 = calc::fixedLabel(GBZuschlaege, "Label5", 8, 14, 131, 39); // three lines
    Label5->setWordWrap(true);
    Label5->setCaption(QStringLiteral("T-Online wird unter 01910 überall zum Citytarif erreicht."));
    applyFont(Label5, calc::navyFont());
    // The captions of both boxes stay empty here; prepareControls fills them in with the current
    // surcharges.
    KBTXplus = calc::checkBox(GBZuschlaege, "KBTXplus", QString(), 8, 53, 131, 15,
                              QStringLiteral("Berücksichtigt die Zuschläge,\rdie bei Nutzung von \r"
                                             "Btx-plus erhoben werden|"));
    KInternet = calc::checkBox(GBZuschlaege, "KInternet", QString(), 8, 69, 131, 15,
                               QStringLiteral("Berücksichtigt die Zuschläge,\rdie bei Nutzung des Internet\r"
                                              "erhoben werden|"));

    // The surcharge in force, under the unit length: the information group
    // and the foot of the window move down by one line for it.
    constexpr int line = 16;
    GBInformationen->resize(GBInformationen->width(), GBInformationen->height() + line);
    LZuschlag = calc::fixedLabel(GBInformationen, "LZuschlag", 6, 57, 132, 13);
    applyFont(LZuschlag, calc::navyFont());
    LZuschlag->setHint(QStringLiteral("Höhe des Minutenzuschlags bei der Nutzung\rvon T-Online bzw. Btx plus und "
                                      "Internet Zugang|"));
    lowerFootRow(line);

    // Each control listed must already exist, so this follows createTimeEdit and the creation of
    // both boxes.
    calc::tabOrder({OWerktag, OSonntag, TimeEditZeitpunkt, KBTXplus, KInternet, SpinEditMin, SpinEditSek, KHints,
                    ButtonOk});

    onChecked(OWerktag, [this](QObject *s) { OWerktagClick(s); });
    onChecked(OSonntag, [this](QObject *s) { OSonntagClick(s); });
    KBTXplus->OnClick = [this](QObject *s) { KBtxPlusClick(s); };
    KInternet->OnClick = [this](QObject *s) { KInternetClick(s); };
}

void TFRechnerTOnline::prepareControls()
{
    // The captions keep the surcharges of the moment the window opens; the
    // computation always takes those in force.
    KBTXplus->setCaption(surchargeCaption("&Btx plus", BtxPlusZuschlag));
    KInternet->setCaption(surchargeCaption("I&nternet", InternetZuschlag));
}

void TFRechnerTOnline::preselectDay()
{
    // Both branches check a radio explicitly, so the result does not depend on which one was
    // checked before.
    if (tonlineWeekendOf(TagesTyp(Date(), FeiertagsnamenPuffer)))
        OSonntag->setChecked(true);
    else
        OWerktag->setChecked(true);
}

void TFRechnerTOnline::Berechne()
{
    // If the frame declines the computation, this method leaves the surcharge text and
    // TOnlineRechnerZuschlag as the last computation set them.
    if (!beginComputation())
        return;
    TOnlineInput in;
    // The two radios exclude each other, so OSonntag alone tells the day; OWerktag need not be
    // read.
    in.weekend = OSonntag->isChecked();
    in.hour = unit().RechnerStunde[0];
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    in.btxPlus = KBTXplus->checked();
    in.internet = KInternet->checked();
    in.zuschlagTag = TOnlineZuschlagTag;
    in.zuschlagRest = TOnlineZuschlagRest;
    in.btxPlusZuschlag = BtxPlusZuschlag;
    in.internetZuschlag = InternetZuschlag;
    // isHidden rather than isVisible: a gauge in a window that is not shown yet is not visible but
    // not hidden either, and it should count as present in a computation made before the window
    // appears.
    const TOnlineDisplay t = computeTOnline(in, !Gauge1->isHidden(), colors());
    // Kept as a number beside the caption, so the surcharge of this result stays available even if
    // the main window's values change later.
    TOnlineRechnerZuschlag = t.surcharge;
    LZuschlag->setCaption(QString::fromStdString(t.surchargeText));
    showDisplay(t.display);
}

void TFRechnerTOnline::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerTOnline::OSonntagClick(QObject *)
{
    Berechne();
}

void TFRechnerTOnline::RGZoneClick(QObject *)
{
    Berechne();
}

// Should clearing the other box fire its click handler, that handler finds its own box unchecked
// and leaves this one alone, so the two cannot keep switching each other. Unticking also
// recomputes, because the extra surcharge then drops out.
void TFRechnerTOnline::KBtxPlusClick(QObject *)
{
    // Btx plus and Internet exclude each other.
    if (KBTXplus->checked())
        KInternet->setChecked(false);
    Berechne();
}

// Mirror of KBtxPlusClick. Both boxes may be off, which leaves the plain T-Online surcharge.
void TFRechnerTOnline::KInternetClick(QObject *)
{
    if (KInternet->checked())
        KBTXplus->setChecked(false);
    Berechne();
}

} // namespace qb
