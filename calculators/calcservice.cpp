#include "calculators/calcservice.h"

#include <algorithm>
#include <QFontMetrics>
#include <QGroupBox>

#include "calculators/calcframe.h"
#include "calculators/calcwidgets.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/textfit.h"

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

namespace {

int drawnWidth(const TLabel &l)
{
    return QFontMetrics(l.font()).horizontalAdvance(drawnText(l.caption()));
}

} // namespace

void fitUnitsLabel(CalculatorFrame &w)
{
    TLabel &units = *w.LEinheiten;
    // Its own left edge and face are those of the seconds above it.
    units.setFont(w.LSekunden->font());
    const int right = units.x() + units.width();
    const int ownLeft = w.LSekunden->x();
    const int freeFrom = w.LDauer->x() + drawnWidth(*w.LDauer) + 2;
    const int left = std::max(freeFrom, std::min(ownLeft, right - drawnWidth(units)));
    units.setGeometry(left, units.y(), right - left, units.height());
    // Where even that is too narrow, the face is set a pixel smaller, as
    // for every caption that cannot grow.
    for (int smaller = 0; smaller < 2 && drawnWidth(units) > units.width(); ++smaller) {
        QFont f = units.font();
        if (f.pixelSize() <= 1)
            break;
        f.setPixelSize(f.pixelSize() - 1);
        units.setFont(f);
    }
}

TLabel *anyTimeTariffBox(CalculatorFrame &w, const QString &boxHint)
{
    setHint(w.GBTarifzeit, boxHint + QLatin1Char('|'));
    w.LTarif->setHint(QStringLiteral("Der Tarif gilt zu jeder Zeit|"));
    return calc::label(w.GBTarifzeit, "Label1", QStringLiteral("Tarif gilt zu jeder Zeit"), 12, 40);
}

} // namespace qb
