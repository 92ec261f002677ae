#include "calculators/calcforeign.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/calcwidgets.h"
#include "platform/core/datetime.h"
#include "tariff/ostern.h"

namespace qb {

ForeignCalculator::ForeignCalculator(CalculatorSpec spec, const DayRadios &radios)
    : CalculatorFrame(std::move(spec))
{
    using calc::dayRadio;
    // The turn of the year's caption needs the room up to the group's edge.
    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 59,
                        QStringLiteral("Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", radios.weekend, 8, 34, 90, radios.weekendHint);
    OWeihnachtsTage = dayRadio(GBTarifzeit, "OWeihnachtsTage", radios.turnOfYear, 68, 16, 73,
                               radios.turnOfYearHint);
    OWerktag->setChecked(true);
    createTimeEdit();
}

QPushButton *ForeignCalculator::createCountriesButton(const char *name)
{
    auto *b = calc::named(new QPushButton(QStringLiteral("&Länder..."), this), name);
    b->setGeometry(186, 229, 75, 25);
    return b;
}

ForeignDay ForeignCalculator::checkedDay() const
{
    if (OSonntag->isChecked())
        return ForeignDay::Wochenende;
    if (OWeihnachtsTage->isChecked())
        return ForeignDay::Jahreswechsel;
    return ForeignDay::Werktag;
}

void ForeignCalculator::preselectDay()
{
    const TDateTime today = Date();
    switch (foreignDayOf(today, TagesTyp(today, FeiertagsnamenPuffer))) {
    case ForeignDay::Werktag: OWerktag->setChecked(true); break;
    case ForeignDay::Wochenende: OSonntag->setChecked(true); break;
    case ForeignDay::Jahreswechsel: OWeihnachtsTage->setChecked(true); break;
    }
}

} // namespace qb
