#pragma once
// What the personal-tariff, mobile, 0190, 0180 and 0137/0138 calculators
// change in the calculator frame: the gauge's hint, the seconds label bound to
// no control, and for those whose tariff holds at any time the "Tarifzeit" box
// with only its label.
#include <QString>

namespace qb {

class CalculatorFrame;
class TLabel;

// The gauge's hint, "&Sekunden" without a focus control, and the seconds and
// units labels as wide as their counts need.
void serviceCalculatorControls(CalculatorFrame &w);

// The units label after a display: right-aligned, it grows to the left as
// far as its count needs, over the free end of the unit length's row beside
// it (its face a pixel smaller where that is not enough), and back to its
// own width and face for a shorter count.
void fitUnitsLabel(CalculatorFrame &w);

// The "Tarifzeit" box holding only "Tarif gilt zu jeder Zeit" (the label
// Label1, returned), the box's hint (its short hint) and the hint of the
// period text.
TLabel *anyTimeTariffBox(CalculatorFrame &w, const QString &boxHint);

} // namespace qb
