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
}

TLabel *anyTimeTariffBox(CalculatorFrame &w, const QString &boxHint)
{
    setHint(w.GBTarifzeit, boxHint + QLatin1Char('|'));
    w.LTarif->setHint(QStringLiteral("Der Tarif gilt zu jeder Zeit|"));
    return calc::label(w.GBTarifzeit, "Label1", QStringLiteral("Tarif gilt zu jeder Zeit"), 12, 40);
}

} // namespace qb
