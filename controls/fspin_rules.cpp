#include "controls/fspin_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/regional.h"

namespace qb {

namespace {
// The old conversion shows at most 18 decimals.
int usableDecimals(int decimals)
{
    return std::clamp(decimals, 0, 18);
}
} // namespace

double ClampToRange(double x, double minValue, double maxValue)
{
    if (maxValue == minValue)
        return x;
    if (x < minValue)
        return minValue;
    if (x > maxValue)
        return maxValue;
    return x;
}

bool CharAllowed(char32_t key, bool editorEnabled, char decimalSeparator)
{
    if (key < 32)
        return key != 13 && (editorEnabled || key != 8);
    if (!editorEnabled)
        return false;
    return key == U'+' || key == U'-' || (key >= U'0' && key <= U'9') ||
           key == static_cast<unsigned char>(decimalSeparator);
}

double RoundToDecimals(double x, int decimals)
{
    // From 2^53 on a double holds whole numbers only: nothing to round.
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p53)
        return x;
    // The decimal text of x cut to its places, read back: this rounds the
    // digits a user sees, not the binary value.
    const FormatSettings &fmt = Regional();
    const std::string text = FloatToStrFixed(x, 18, usableDecimals(decimals), fmt);
    long double v = x;
    if (!TextToFloat(text, v, fmt))
        return x;
    return static_cast<double>(v);
}

std::string FormatSpinValue(double x, int decimals)
{
    return FloatToStrFixed(x, 7, usableDecimals(decimals), Regional());
}

double ParseSpinValue(std::string_view text, int decimals, double fallback)
{
    long double v = 0;
    if (!TextToFloat(text, v, Regional()))
        return fallback;
    const double d = static_cast<double>(v);
    if (!std::isfinite(d))
        return fallback;
    return RoundToDecimals(d, decimals);
}

} // namespace qb
