#pragma once
// The calculator windows of QUORBAN by the index of their open flag in the
// main window's RechnerOffen. Each exists at most once.

namespace qb {

enum class CalculatorKind : int {
    National = 0,    // TFRechnerNational
    Europe = 1,      // TFRechnerEuro
    World = 2,       // TFRechnerWelt
    Service0180 = 3, // TFRechner0180
    Service0190 = 4, // TFRechner0190
    Service0137 = 5, // TFRechner0137, 0137 and 0138
    Personal = 6,    // TFRechnerPers, the personal tariffs
    Mobile = 7,      // TFRechnerMobil
    TOnline = 8,     // TFRechnerTOnline
    City = 9,        // TFRechnerCity, the City comparison
};

constexpr int CalculatorKinds = 10;

// The index of the kind's open flag.
constexpr int calculatorIndex(CalculatorKind kind)
{
    return static_cast<int>(kind);
}

} // namespace qb
