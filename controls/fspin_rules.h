#pragma once
// The number rules of the float spin edit, apart from its widget: the range,
// the characters it takes, and the value it reads from and writes to its text.
#include <string>
#include <string_view>

namespace qb {

// x itself when min equals max (no range), else x held within [min, max].
double ClampToRange(double x, double minValue, double maxValue);

// The characters a key press may put into the edit: "+", "-", the digits, the
// decimal separator and every control character except carriage return.
// Without the editor only the control characters pass, Backspace and
// carriage return not even those.
bool CharAllowed(char32_t key, bool editorEnabled, char decimalSeparator);

// x rounded to `decimals` places on its decimal digits (halves away from
// zero), so 5.1 stays the double nearest to 5.1 and 0.125 becomes 0.13.
double RoundToDecimals(double x, int decimals);

// The text the edit shows for x: fixed point with `decimals` places after
// rounding to 7 significant digits, in the regional number format ("5,00").
std::string FormatSpinValue(double x, int decimals);

// The value of the edit's text, rounded to `decimals` places; text that is no
// number (empty, "abc", out of the double's range) reads as `fallback`.
double ParseSpinValue(std::string_view text, int decimals, double fallback);

} // namespace qb
