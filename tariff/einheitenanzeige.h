#pragma once
// What a calculator's units display shows - the seconds label, the units
// label and the pie gauge - as a pure function of the call. No Qt here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qb {

// An unset part keeps what the control shows: at 0 s with the gauge already
// hidden nothing is shown anew, and a percentage outside 0-100 leaves the
// gauge colour as it is.
struct UnitsDisplay {
    bool gaugeVisible = true;
    std::optional<int> gaugeProgress;        // per cent
    std::optional<std::int32_t> gaugeColor;  // $BBGGRR or a system colour
    std::optional<std::string> secondsText;  // "1.234 Sekunden = " / "Keine Einheiten"
    std::optional<std::string> unitsText;    // "13,71 Einheiten" / "berechnet!"
    std::int16_t lastPct = 0;                // the percentage for the next display
};

// The part of the last unit that is used, from the units s / L: 0 for an
// exact multiple of the unit length. A quotient within 2^-32 of a whole number
// (relative to its size, at least 1) is that number, as the round-up of the
// cost takes it: 39 s at 2.6 s are 15 whole units, not 15 units and a bit.
long double unitFraction(long double units);
// Round(unitFraction(units) * 100): the percentage the calculators hand to
// the units display.
std::int16_t usedPercent(long double units);

// The two labels of a call that has begun: "1.234 Sekunden = " and
// "13,71 Einheiten", in the separators of the regional settings.
std::string secondsLabelText(std::int32_t seconds);
std::string unitsLabelText(long double units);

// pct is usedPercent(units) as the caller computed it; a 0 becomes 1
// for a unit only just begun and 100 for a unit used in full. gaugeVisible is
// the gauge's own visibility flag before this display; bands the pie colours
// for 0-20, 21-40, 41-60, 61-80 and 81-100 per cent.
UnitsDisplay unitsDisplay(std::int16_t pct, std::int32_t seconds, long double units,
                          bool gaugeVisible, const std::array<std::int32_t, 5> &bands);

} // namespace qb
