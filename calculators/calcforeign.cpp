/*
 * Adds to the calculator frame the three day radios for calls abroad. preselectDay turns today's
 * date into a checked radio while the window is created, and checkedDay turns the checked radio
 * back into a ForeignDay for the computation.
 */
#include "calculators/calcforeign.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/calcwidgets.h"
#include "controls/timeedit.h"
#include "platform/core/datetime.h"
#include "platform/ui/label.h"
#include "tariff/ostern.h"

namespace qb {

ForeignCalculator::ForeignCalculator(CalculatorDesign design, const DayRadios &radios)
    : CalculatorFrame(std::move(design))
{
    using calc::dayRadio;
    // The three radios stand one under the other (the turn of the year's
    // caption has no room beside the workday's), the time edit under them.
    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 14, 100,
                        QStringLiteral("Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", radios.weekend, 8, 30, 100, radios.weekendHint);
    OWeihnachtsTage = dayRadio(GBTarifzeit, "OWeihnachtsTage", radios.turnOfYear, 8, 46, 100,
                               radios.turnOfYearHint);
    OWerktag->setChecked(true);
    createTimeEdit();
    // The third radio starts at y 46, so the edit moves from the frame's y 58 to 65 and its label
    // from 60 to 67.
    TimeEditZeitpunkt->move(TimeEditZeitpunkt->x(), 65);
    Label3->move(Label3->x(), 67);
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
    // The workday is also the answer when no radio is checked.
    return ForeignDay::Werktag;
}

void ForeignCalculator::preselectDay()
{
    const TDateTime today = Date();
    // On 25 December this checks the turn-of-the-year radio; an enabled holiday on a Wednesday
    // (day type 2) still checks the workday.
    switch (foreignDayOf(today, TagesTyp(today, FeiertagsnamenPuffer))) {
    case ForeignDay::Werktag: OWerktag->setChecked(true); break;
    case ForeignDay::Wochenende: OSonntag->setChecked(true); break;
    case ForeignDay::Jahreswechsel: OWeihnachtsTage->setChecked(true); break;
    }
}

} // namespace qb
