/*
 * Builds the world calculator's window on the frame shared with the other foreign calculator code
 * and recomputes it on input. The zone and day handlers end in Berechne, which gathers the
 * controls into a WorldInput, lets computeWorld work out the result and passes it to showDisplay.
 * The countries button opens the information for the selected zone instead.
 */
#include "calculators/calcwelt.h"

#include <QPushButton>
#include <QRadioButton>

#include "calculators/calcwelt_compute.h"
#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "calculators/welt.h"
#include "platform/ui/gauge.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/hints.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"

namespace qb {

TFRechnerWelt *FRechnerWelt = nullptr;

TFRechnerWelt::TFRechnerWelt()
    : ForeignCalculator({.kind = Kind, .name = "weltweit", .caption = QStringLiteral("Welt")},
                        {.weekend = QStringLiteral("Sa., S&o."),
                         .weekendHint = QStringLiteral("Nur für Welt 1 \rvon Bedeutung"),
                         .turnOfYear = QStringLiteral("24.12-1.1."),
                         .turnOfYearHint =
                             QStringLiteral("Nur Welt 1:\rAn diesen Tagen gilt der \rSpartarif rund um die Uhr")})
{
    setObjectName(QStringLiteral("FRechnerWelt"));

    RGZone->setCaption(QStringLiteral("T&arifbereich"));
    RGZone->setItems({QStringLiteral("Welt &1"), QStringLiteral("Welt &2"), QStringLiteral("Welt &3"),
                      QStringLiteral("Welt &4")});
    // The click handler is attached only further down, so this first selection does not reach
    // RGZoneClick during construction.
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Ländergruppe, in die die \rVerbindung hergestellt wird|"));
    Gauge1->setHint(QStringLiteral("Einheitenausnutzung,\rgrafisch dargestellt|"));
    setHint(ButtonOk, QStringLiteral("Programmende"));
    ButtonWelt = createCountriesButton("ButtonWelt");

    // Needs ButtonWelt to exist already, because the list copies the pointers as they are at this
    // moment.
    calc::tabOrder({OWerktag, OSonntag, OWeihnachtsTage, TimeEditZeitpunkt, RGZone, SpinEditMin, SpinEditSek,
                    KHints, ButtonWelt, ButtonOk});

    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    onChecked(OWerktag, [this](QObject *s) { OWerktagClick(s); });
    onChecked(OSonntag, [this](QObject *s) { OSonntagClick(s); });
    onChecked(OWeihnachtsTage, [this](QObject *s) { OWeihnachtsTageClick(s); });
    connect(ButtonWelt, &QPushButton::clicked, this, [this] { guarded([this] { ButtonWeltClick(ButtonWelt); }); });
}

void TFRechnerWelt::Berechne()
{
    if (!beginComputation())
        return;
    WorldInput in;
    in.day = checkedDay();
    in.hour = unit().RechnerStunde[0];
    // The item order is the zone index: Welt 1 is 0 and Welt 4 is 3, so reordering the captions
    // would pick other tariffs.
    in.zone = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    // isHidden() reads the gauge's own flag; isVisible() would also be false while the window
    // itself is not shown.
    showDisplay(computeWorld(in, !Gauge1->isHidden(), colors()));
}

void TFRechnerWelt::RGZoneClick(QObject *)
{
    Berechne();
}

void TFRechnerWelt::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerWelt::OSonntagClick(QObject *)
{
    Berechne();
}

void TFRechnerWelt::OWeihnachtsTageClick(QObject *)
{
    Berechne();
}

void TFRechnerWelt::ButtonWeltClick(QObject *)
{
    WeltInformationZeigen(*this, RGZone->itemIndex());
}

} // namespace qb
