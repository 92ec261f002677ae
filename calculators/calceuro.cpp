/*
 * Builds the Europe calculator's window on the shared foreign frame and turns its controls into an
 * EuroInput for computeEuro. Changes of the day radio, the zone or the "bis 20 Uhr" box all end in
 * Berechne, which first asks beginComputation whether it may run and then hands the finished
 * display to the frame. The zone also decides whether the box is enabled, both after a click and
 * after restoring.
 */
#include "calculators/calceuro.h"

#include <QPushButton>
#include <QRadioButton>

#include "calculators/calceuro_compute.h"
#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "calculators/euro.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "tariff/iniutil.h"
#include "tariff/tariffrules.h"

namespace qb {

TFRechnerEuro *FRechnerEuro = nullptr;

TFRechnerEuro::TFRechnerEuro()
    : ForeignCalculator({.kind = Kind, .name = "Euro", .caption = QStringLiteral("Europa")},
                        {.weekend = QStringLiteral("Sa. und S&o."),
                         .weekendHint = QStringLiteral("Nur für Euro 1\rvon Bedeutung"),
                         .turnOfYear = QStringLiteral("24.12.-1.1."),
                         .turnOfYearHint = QStringLiteral("An diesen Tagen gilt der \rSpartarif rund um die Uhr")})
{
    setObjectName(QStringLiteral("FRechnerEuro"));

    RGZone->setCaption(QStringLiteral("T&arifbereich"));
    RGZone->setItems({QStringLiteral("Euro &1"), QStringLiteral("Euro &2"), QStringLiteral("Euro &City")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Ländergruppe, in die die \rVerbindung hergestellt wird|"));
    // In the zone group, beside "Euro 1".
    KBis20Uhr = calc::checkBox(this, "KBis20Uhr", QStringLiteral("bis 20 Uhr"), 218, 21, 74, 13,
                               QStringLiteral("Verwenden Sie diese Option bei Verbindungen mit\rGriechenland,  "
                                              "Italien, Portugal, San Marino, Spanien,\r Vatikanstadt und Mailand|"));
    // The box is a child of the window, not of RGZone, yet lies inside the group's rectangle; it
    // must stand above the group to be seen and clicked.
    KBis20Uhr->raise();
    Gauge1->setHint(QStringLiteral("Einheitenausnutzung,\rgrafisch dargestellt|"));
    ButtonInfoEuro = createCountriesButton("ButtonInfoEuro");

    calc::tabOrder({OWerktag, OSonntag, OWeihnachtsTage, TimeEditZeitpunkt, RGZone, KBis20Uhr, SpinEditMin,
                    SpinEditSek, KHints, ButtonInfoEuro, ButtonOk});

    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    // One handler for the three day radios.
    for (QRadioButton *r : {OWerktag, OSonntag, OWeihnachtsTage})
        onChecked(r, [this](QObject *s) { OWerktagClick(s); });
    KBis20Uhr->OnClick = [this](QObject *s) { KBis20UhrClick(s); };
    connect(ButtonInfoEuro, &QPushButton::clicked, this,
            [this] { guarded([this] { ButtonInfoEuroClick(ButtonInfoEuro); }); });
}

void TFRechnerEuro::applyStoredZone(int zone)
{
    // The frame goes first: it settles the index that enableBis20Uhr reads, 0 for a stored zone
    // outside the group.
    ForeignCalculator::applyStoredZone(zone);
    // Also for the zone the group already showed, whose restoring clicks nothing.
    enableBis20Uhr();
}

void TFRechnerEuro::readOwnKeys()
{
    KBis20Uhr->setChecked(IniReadBool(section(), "20 Uhr", "Nein", "Ja", false));
}

void TFRechnerEuro::writeOwnKeys()
{
    IniWriteBool(section(), "20 Uhr", "Nein", "Ja", KBis20Uhr->checked());
}

void TFRechnerEuro::enableBis20Uhr()
{
    // Disabling leaves the check alone, so going from Euro 1 to Euro 2 and back brings the user's
    // choice back.
    KBis20Uhr->setEnabled(Bis20UhrZone(RGZone->itemIndex()));
}

void TFRechnerEuro::Berechne()
{
    if (!beginComputation())
        return;
    EuroInput in;
    in.day = checkedDay();
    // The hour comes from the unit state, not from the time edit, so a half-typed time still
    // computes with the last valid hour.
    in.hour = unit().RechnerStunde[0];
    in.zone = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    in.bis20Uhr = KBis20Uhr->checked();
    // isHidden asks for the gauge's own flag; isVisible would also be false whenever the window
    // itself is not shown.
    showDisplay(computeEuro(in, !Gauge1->isHidden(), colors()));
}

void TFRechnerEuro::RGZoneClick(QObject *)
{
    enableBis20Uhr();
    Berechne();
}

void TFRechnerEuro::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerEuro::OSonntagClick(QObject *)
{
    Berechne();
}

void TFRechnerEuro::KBis20UhrClick(QObject *)
{
    Berechne();
}

void TFRechnerEuro::ButtonInfoEuroClick(QObject *)
{
    EuroInformationZeigen(*this, RGZone->itemIndex());
}

} // namespace qb
