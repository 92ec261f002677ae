#pragma once
// What the Europe and world calculators share: a workday, a weekend and a
// turn-of-the-year radio, preselected from today as the counter charges
// these calls, and a "&Länder..." button that shows the zone window of the
// chosen zone.
#include "calculators/calcdays.h"
#include "calculators/calcframe.h"

class QPushButton;
class QRadioButton;

namespace qb {

class ForeignCalculator : public CalculatorFrame {
    Q_OBJECT
public:
    QRadioButton *OWerktag = nullptr;
    QRadioButton *OSonntag = nullptr;
    QRadioButton *OWeihnachtsTage = nullptr;

    // The kind of day of the checked radio.
    ForeignDay checkedDay() const;

protected:
    // The texts of the weekend and the turn-of-the-year radios (hints
    // without their "|").
    struct DayRadios {
        QString weekend, weekendHint;
        QString turnOfYear, turnOfYearHint;
    };
    ForeignCalculator(CalculatorDesign design, const DayRadios &radios);

    // The "&Länder..." button at the foot of the window.
    QPushButton *createCountriesButton(const char *name);

    void preselectDay() override;
};

} // namespace qb
