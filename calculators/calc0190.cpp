/*
 * Builds the window for the nine 0190x services and computes a call's cost from the chosen digit
 * and the duration. A click on the service group runs Berechne, which collects the inputs, lets
 * compute0190 work out the display and shows it.
 */
#include "calculators/calc0190.h"

#include "calculators/calc0190_compute.h"
#include "calculators/calcservice.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"

namespace qb {

TFRechner0190 *FRechner0190 = nullptr;

TFRechner0190::TFRechner0190(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "0190", .caption = QStringLiteral("0190")}, parent)
{
    setObjectName(QStringLiteral("FRechner0190"));
    RGZone->setCaption(QStringLiteral("Ser&vice 0190x"));
    RGZone->setColumns(2);
    QStringList items;
    // The order fixes the index: digit 1 is item 0, so 01905 is item 4.
    for (char digit = '1'; digit <= '9'; ++digit)
        items << QStringLiteral("0190&") + QLatin1Char(digit);
    RGZone->setItems(items);
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Die 5. Ziffer einer 0190-Nummer\rbestimmt die Verbindungskosten!|"));
    Label1 = anyTimeTariffBox(*this, QStringLiteral("Die Tarifzeit spielt bei diesen\rVerbindungen keine Rolle"));
    serviceCalculatorControls(*this);
    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
}

void TFRechner0190::Berechne()
{
    if (!beginComputation())
        return;
    Service0190Input in;
    in.service = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    // isHidden() reads the gauge's own flag, which isVisible() would mix with the window's
    // visibility.
    showDisplay(compute0190(in, !Gauge1->isHidden(), colors()));
}

void TFRechner0190::RGZoneClick(QObject *)
{
    Berechne();
}

} // namespace qb
