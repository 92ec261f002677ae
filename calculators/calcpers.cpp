#include "calculators/calcpers.h"

#include "calculators/calcpers_compute.h"
#include "calculators/calcservice.h"
#include "counter/state/mainstate.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"

namespace qb {

TFRechnerPers *FRechnerPers = nullptr;

TFRechnerPers::TFRechnerPers(QWidget *parent)
    : CalculatorFrame({.kind = Kind, .name = "Persönliche Tarife", .caption = QStringLiteral("Persönliche Tarife")},
                      parent)
{
    setObjectName(QStringLiteral("FRechnerPers"));
    // The items are the tariffs' names, added at creation.
    RGZone->setCaption(QStringLiteral("Persönliche Tarife"));
    RGZone->setHint(QStringLiteral("Wählen Sie Ihren Tarif.\rSie können die Tarife im Menü Extras-Optionen\r"
                                   "Register \"Persönliche Tarife\" einstellen|"));
    Label1 = anyTimeTariffBox(*this, QStringLiteral("Der Tarif hängt ausschließlich von Ihren\r"
                                                    "Einstellungen für die Persönlichen Tarife ab!"));
    serviceCalculatorControls(*this);
    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
}

void TFRechnerPers::prepareControls()
{
    // A name changed in the options while the window is open shows from its
    // next opening on.
    RGZone->setItems({PersTarifName[1], PersTarifName[2], PersTarifName[3], PersTarifName[4]});
}

void TFRechnerPers::Berechne()
{
    if (!beginComputation())
        return;
    PersonalInput in;
    // Read anew each time: a unit length changed in the options counts from
    // the next computation. No tariff chosen is a range error.
    in.unitLength = PersTarifTakt[static_cast<std::size_t>(CheckRange(RGZone->itemIndex() + 1, 1, 4))];
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    showDisplay(computePersonal(in, !Gauge1->isHidden(), colors()));
    // The shortest unit lengths the options take count up to
    // "59.999.900,00 Einheiten" (0.01 s at 9999:59).
    fitUnitsLabel(*this);
}

void TFRechnerPers::RGZoneClick(QObject *)
{
    Berechne();
}

} // namespace qb
