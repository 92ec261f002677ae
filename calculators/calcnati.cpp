/*
 * Fits the common calculator frame to calls inside Germany, with four kinds of day, a zone list
 * and an online surcharge box. The day and zone handlers only call Berechne, which reads the
 * controls afresh, adds the hour from the unit's state and the online step, and sends
 * computeNational's result to showDisplay. The hour, busy flag and last gauge percentage live
 * outside the window, so they outlast it. The City button works through the calculator host rather
 * than opening a window itself.
 */
#include "calculators/calcnati.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/calchost.h"
#include "calculators/calcopen.h"
#include "calculators/calcwidgets.h"
#include "calculators/calcnati_compute.h"
#include "controls/timeedit.h"
#include "platform/core/datetime.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"
#include "tariff/ostern.h"

namespace qb {

TFRechnerNational *FRechnerNational = nullptr;

namespace calcnati {
// These three are references into the state that unit() returns, not copies, so a change through
// either is seen by both. They are bound during static initialisation, so calculatorUnit has to
// work before main starts.
std::array<Word, 2> &RechnerStunde = calculatorUnit(CalculatorKind::National).RechnerStunde;
bool &NeuberechnungAus = calculatorUnit(CalculatorKind::National).NeuberechnungAus;
std::int16_t &LetzteAusnutzung = calculatorUnit(CalculatorKind::National).LetzteAusnutzung;
} // namespace calcnati

void resetCalcnati()
{
    // Only the pointer is cleared; a window that still exists is not destroyed by this.
    FRechnerNational = nullptr;
    resetCalculatorUnits();
}

namespace {

// The City button's glyph: three houses of the town.
QIcon cityGlyph()
{
    QImage img(18, 18, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128)); // transparent
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor wall(128, 0, 0), roof(0, 0, 128), window(255, 255, 0);
    p.fillRect(1, 8, 5, 9, wall);
    p.fillRect(7, 3, 5, 14, roof);
    p.fillRect(13, 6, 4, 11, wall);
    // Draws windows at y = 5, 8, 11 and 14 in the middle house, which spans y = 3 to 16.
    for (int y = 5; y < 15; y += 3)
        p.fillRect(9, y, 1, 1, window);
    p.fillRect(3, 11, 1, 1, window);
    p.fillRect(15, 9, 1, 1, window);
    p.end();
    return QIcon(transparentGlyph(img));
}

} // namespace

// The name "Deutschland" becomes the settings section "Calculator, Deutschland", so changing it
// would cut the window off from its stored settings.
TFRechnerNational::TFRechnerNational(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "Deutschland", .caption = QStringLiteral("Deutschland")}, parent)
{
    setObjectName(QStringLiteral("FRechnerNational"));
    setCaption(QStringLiteral("National"));

    using calc::dayRadio;
    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 63,
                        QStringLiteral("Gilt Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", QStringLiteral("Sa., S&o."), 8, 34, 61,
                        QStringLiteral("Gilt am Wochenende\rwenn kein Feiertag ist!"));
    OWeihnachtsWerktage =
        dayRadio(GBTarifzeit, "OWeihnachtsWerktage", QStringLiteral("&27.-30.12."), 74, 16, 63,
                 QStringLiteral("Gilt an Werktagen zwischen dem \r27.12. und 30.12. (einschließlich)"));
    OFeiertag = dayRadio(GBTarifzeit, "OFeiertag", QStringLiteral("F&eiertag"), 74, 34, 57,
                         QStringLiteral("Gilt an allen bundeseinheitlichen,\rgesetzlichen Feiertagen "
                                        "und am \r24.12 und 31.12."));
    OWerktag->setChecked(true);
    createTimeEdit();

    RGZone->setCaption(QStringLiteral("T&arifbereich"));
    // Berechne passes the item's position on as the zone, 0 for City up to 3 for Fern, so
    // reordering the items would change the tariff charged.
    RGZone->setItems({QStringLiteral("&City"), QStringLiteral("Region &50"),
                      QStringLiteral("Region &200"), QStringLiteral("&Fern")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Entfernung, über die die \rVerbindung hergestellt wird|"));
    // Berechne reads KDFUZuschlag without a null check, so the box has to be created even though
    // it stays hidden at first.
    createOnlineBox();

    KVordergrund = calc::checkBox(this, "KVordergrund", QStringLiteral("Im &Vordergrund"), 82, 233, 93, 16,
                                  QStringLiteral("Das Fenster bleibt stets \rvollständig sichtbar|"));
    ButtonCityTarife = calc::glyphButton(this, "ButtonCityTarife", cityGlyph(), 234, 228);
    setDefaultButton(ButtonCityTarife);

    calc::tabOrder({OWerktag, OSonntag, OWeihnachtsWerktage, OFeiertag, TimeEditZeitpunkt, RGZone,
                    KDFUZuschlag, SpinEditMin, SpinEditSek, KHints, KVordergrund, ButtonCityTarife, ButtonOk});

    // Attached after the default day and zone are set, so those assignments do not reach the
    // handlers.
    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    // onChecked reacts only to a radio becoming checked, so moving from one day to another starts
    // one computation, not a second one for the radio that is switched off.
    onChecked(OWerktag, [this](QObject *s) { OWerktagClick(s); });
    onChecked(OSonntag, [this](QObject *s) { OSonntagClick(s); });
    onChecked(OWeihnachtsWerktage, [this](QObject *s) { OWeihnachtsWerktageClick(s); });
    onChecked(OFeiertag, [this](QObject *s) { OFeiertagClick(s); });
    KVordergrund->OnClick = [this](QObject *s) { KVordergrundClick(s); };
    connect(ButtonCityTarife, &QPushButton::clicked, this,
            [this] { guarded([this] { ButtonCityTarifeClick(ButtonCityTarife); }); });
}

void TFRechnerNational::prepareControls()
{
    // The box is hidden but still exists, so its place in the tab order and its handler stay
    // valid.
    KVordergrund->hide();
}

void TFRechnerNational::preselectDay()
{
    // The list follows the numbers dayIndex returns, with the holiday at 2 and 27-30 December at
    // 3, not the order in which the constructor creates the radios.
    calc::checkDayRadio(TagesTyp(Date(), FeiertagsnamenPuffer),
                        {OWerktag, OSonntag, OFeiertag, OWeihnachtsWerktage});
}

int TFRechnerNational::dayIndex() const
{
    // Tested in this order; one of them is always checked.
    if (OWerktag->isChecked())
        return 0;
    if (OSonntag->isChecked())
        return 1;
    // The test order differs from the column order here, which is harmless because radios in one
    // group box exclude each other.
    if (OWeihnachtsWerktage->isChecked())
        return 3;
    if (OFeiertag->isChecked())
        return 2;
    // Falls back to the workday column, so the caller gets an index from 0 to 3 in every case.
    return 0;
}

void TFRechnerNational::Berechne()
{
    if (!beginComputation())
        return;
    NationalInput in;
    in.day = dayIndex();
    // Taken from the unit's state and not from the time edit's text, so the state must hold the
    // new hour before a computation starts.
    in.hour = unit().RechnerStunde[0];
    in.zone = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    in.online = KDFUZuschlag->checked();
    // Fetched anew for each computation; without a main window it is 60 s at 10 Pf. At that step,
    // onlineSurcharge turns 150 s into 2.5 steps or 0.25 DM, rounded up to 0.30 DM.
    const OnlineStep step = onlineStep();
    in.onlineStepSeconds = step.seconds;
    in.onlineStepPfennig = step.pfennig;
    showDisplay(computeNational(in, !Gauge1->isHidden(), colors()));
}

void TFRechnerNational::RGZoneClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OSonntagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OWeihnachtsWerktageClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OFeiertagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::KVordergrundClick(QObject *)
{
    // QUORBAN's calculator stays on top by its window style; the box is hidden.
}

// Without a host the click does nothing.
void TFRechnerNational::ButtonCityTarifeClick(QObject *Sender)
{
    // The main window opens the City comparison, or brings it to the front.
    if (CalculatorHost *host = calculatorHost())
        host->openCityCalculator(Sender);
}

} // namespace qb
