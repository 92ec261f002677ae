/*
 * Builds the window for 0137 and 0138 calls and feeds its inputs to the computation. The
 * constructor fits the frame's controls to this service and connects the handlers. A click on the
 * service group leads to Berechne, which hands duration, gauge state and colours to compute0137
 * and shows the result. The info button only opens a message and computes nothing.
 */
#include "calculators/calc0137.h"

#include <QPushButton>

#include "calculators/calc0137_compute.h"
#include "calculators/calcservice.h"
#include "calculators/calcwidgets.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

TFRechner0137 *FRechner0137 = nullptr;

void Info0137Zeigen(TForm3D &over, bool stayOnTopAfter)
{
    FensterImVordergrund(&over, false);
    MessageDlgPos(QStringLiteral("Bereits die Herstellung der Verbindung kostet ZWEI Einheiten!\r"
                                 "Alle 20 Sek. wird eine weitere Einheit fällig."),
                  mtInformation, mbOK, 0, over.Left(), over.Top() + 115);
    FensterImVordergrund(&over, stayOnTopAfter);
}

TFRechner0137::TFRechner0137(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "0137", .caption = QStringLiteral("0137/0138")}, parent)
{
    setObjectName(QStringLiteral("FRechner0137"));
    // Lower than in the other calculators: the info button stands below it.
    RGZone->setGeometry(149, 2, 145, 62);
    RGZone->setCaption(QStringLiteral("T&EV und TED"));
    RGZone->setItems({QStringLiteral("013&7 (TEV)"), QStringLiteral("013&8 (TED)")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Televotumdienst (TEV) und\rTeledialogdienst (TED)|"));
    Button0137Info = calc::named(new QPushButton(QStringLiteral("&TEV u. TED Info..."), this), "Button0137Info");
    Button0137Info->setGeometry(149, 67, 145, 23);
    Label1 = anyTimeTariffBox(*this, QStringLiteral("Die Tarifzeit spielt bei diesen \rVerbindungen keine Rolle"));
    serviceCalculatorControls(*this);
    calc::tabOrder({RGZone, Button0137Info, SpinEditMin, SpinEditSek, KHints, ButtonOk});

    // Connected only after setItemIndex(0) above, so choosing the first service during
    // construction cannot start a computation.
    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    connect(Button0137Info, &QPushButton::clicked, this,
            [this] { guarded([this] { Button0137InfoClick(Button0137Info); }); });
}

// For 0 min 45 s the computation gets 45 / 20 + 1 = 3.25, which counts as 4 units: two for the
// set-up and two for the further 20 seconds begun.
void TFRechner0137::Berechne()
{
    if (!beginComputation())
        return;
    // TEV and TED cost alike: the service chosen does not enter.
    showDisplay(compute0137(SpinEditMin->value(), SpinEditSek->value(), !Gauge1->isHidden(), colors()));
}

void TFRechner0137::RGZoneClick(QObject *)
{
    Berechne();
}

void TFRechner0137::Button0137InfoClick(QObject *)
{
    // The window then stays on top only when the main window does.
    const CalculatorHost *host = calculatorHost();
    // Without a host the window counts as not staying on top.
    Info0137Zeigen(*this, host && host->stayOnTop());
}

} // namespace qb
