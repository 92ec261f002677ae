/*
 * Fits the common calculator frame to calls into mobile networks. The constructor adds two day
 * radios and turns the frame's zone group into the network list; the click handlers all lead to
 * Berechne. That gathers the controls into a MobileInput, has computeMobile work out texts, units
 * and cost, and passes the result to showDisplay.
 */
#include "calculators/calcmobl.h"

#include <QGroupBox>
#include <QRadioButton>

#include "calculators/calcmobl_compute.h"
#include "calculators/calcservice.h"
#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "platform/core/datetime.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "tariff/ostern.h"

namespace qb {

TFRechnerMobil *FRechnerMobil = nullptr;

TFRechnerMobil::TFRechnerMobil(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "Mobilfunk", .caption = QStringLiteral("Mobilfunk")}, parent)
{
    setObjectName(QStringLiteral("FRechnerMobil"));
    OWerktag = calc::dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 63,
                              QStringLiteral("Montag bis Freitag"));
    OSonntag = calc::dayRadio(GBTarifzeit, "OSonntag", QStringLiteral("Sa., S&o., Feiertag"), 8, 34, 127,
                              QStringLiteral("Gilt auch 24.12. u. 31.12."));
    OWerktag->setChecked(true);
    // Must come before tabOrder, which takes the time edit this call creates.
    createTimeEdit();

    RGZone->setCaption(QStringLiteral("&Mobilfunknetz"));
    // The item's position is the network number given to computeMobile, 0 for D1 up to 3 for
    // C-Netz, so the order must match the tariff lookup.
    RGZone->setItems({QStringLiteral("&D1"), QStringLiteral("D&2"), QStringLiteral("&E-Plus"),
                      QStringLiteral("&C-Netz")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Verbindung aus dem Festnetz\rin ein Funknetz|"));
    serviceCalculatorControls(*this);
    calc::tabOrder({OWerktag, OSonntag, TimeEditZeitpunkt, RGZone, SpinEditMin, SpinEditSek, KHints, ButtonOk});

    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    onChecked(OWerktag, [this](QObject *s) { OWerktagClick(s); });
    onChecked(OSonntag, [this](QObject *s) { OSonntagClick(s); });
}

void TFRechnerMobil::preselectDay()
{
    if (mobileWeekend(TagesTyp(Date(), FeiertagsnamenPuffer)))
        OSonntag->setChecked(true);
    else
        OWerktag->setChecked(true);
}

void TFRechnerMobil::Berechne()
{
    if (!beginComputation())
        return;
    MobileInput in;
    // Whatever is not the checked workday radio counts as weekend, holidays included.
    in.weekend = !OWerktag->isChecked();
    in.hour = unit().RechnerStunde[0];
    in.network = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    // Takes the gauge's own hidden flag: isVisible would also be false while the window itself is
    // not yet shown.
    showDisplay(computeMobile(in, !Gauge1->isHidden(), colors()));
}

void TFRechnerMobil::RGZoneClick(QObject *)
{
    Berechne();
}

void TFRechnerMobil::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerMobil::OSonntagClick(QObject *)
{
    Berechne();
}

} // namespace qb
