#include "calculators/calc0180.h"

#include "calculators/calc0180_compute.h"
#include "calculators/calcservice.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"

namespace qb {

TFRechner0180 *FRechner0180 = nullptr;

TFRechner0180::TFRechner0180(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "0180", .caption = QStringLiteral("0180")}, parent)
{
    setObjectName(QStringLiteral("FRechner0180"));
    RGZone->setCaption(QStringLiteral("Ser&vice 0180x"));
    RGZone->setItems({QStringLiteral("0180&2"), QStringLiteral("0180&3"), QStringLiteral("0180&5")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Die 5. Ziffer einer 0180-Nummer\rbestimmt die Verbindungskosten!|"));
    Label1 = anyTimeTariffBox(*this, QStringLiteral("Die Tarifzeit spielt bei diesen\rVerbindungen keine Rolle"));
    serviceCalculatorControls(*this);
    // "Einheitenlänge: unbegrenzt" is wider than the designed label in the
    // machine's font: the label takes the width of its text.
    LDauer->setAutoSize(true);
    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
}

void TFRechner0180::Berechne()
{
    if (!beginComputation())
        return;
    Service0180Input in;
    in.service = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    // 01802 shows no gauge and leaves the previous percentage as it was.
    showDisplay(compute0180(in, !Gauge1->isHidden(), unit().LetzteAusnutzung, colors()));
}

void TFRechner0180::RGZoneClick(QObject *)
{
    Berechne();
}

} // namespace qb
