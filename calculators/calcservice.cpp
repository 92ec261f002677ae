#include "calculators/calcservice.h"

#include <QGroupBox>

#include "calculators/calcframe.h"
#include "calculators/calcwidgets.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"

namespace qb {

void serviceCalculatorControls(CalculatorFrame &w)
{
    w.Gauge1->setHint(QStringLiteral("Einheitenausnutzung,\rgrafisch dargestellt|"));
    w.LSek->setFocusControl(nullptr);
    // The six-digit counts of these tariffs ("299.999,50 Einheiten" at 2 s a
    // unit) are wider than the designed labels in the machine's font: they
    // reach to 2 pixels before the gauge.
    for (TLabel *l : {w.LSekunden, w.LEinheiten})
        l->resize(w.Gauge1->x() - 2 - l->x(), l->height());
}

TLabel *anyTimeTariffBox(CalculatorFrame &w, const QString &boxHint)
{
    setHint(w.GBTarifzeit, boxHint + QLatin1Char('|'));
    w.LTarif->setHint(QStringLiteral("Der Tarif gilt zu jeder Zeit|"));
    return calc::label(w.GBTarifzeit, "Label1", QStringLiteral("Tarif gilt zu jeder Zeit"), 12, 40);
}

} // namespace qb
