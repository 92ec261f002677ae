#pragma once
// The City comparison's computation as a pure function: from the day radio,
// the hour, the duration, the two tariff boxes and the online box to both
// result columns, the savings and whether the budget warning is due.
#include <optional>
#include <string>

#include "calculators/calcframe_display.h"
#include "calculators/calchost.h"

namespace qb {

// The savings' colours: navy while the special tariff saves, grey when it
// does not (clNavy, clGray).
constexpr ColorRef SavingsColor = 0x800000;
constexpr ColorRef NoSavingsColor = 0x808080;

// CityPlus's budget: the month's units bought at half price.
constexpr long double CityPlusBudgetUnits = 400;

struct CityInput {
    int day = 0;  // column of the national table: 0 workday, 1 Saturday or Sunday, 2 holiday, 3 27-30 December
    int hour = 0; // 0-23
    Longint minutes = 0;
    Longint seconds = 0;
    bool cityPlus = true;     // CBCityPlus checked
    bool cityWeekend = false; // CBCityWeekend checked
    bool online = false;      // KDFUZuschlag checked
    Word onlineStepSeconds = DefaultOnlineStepSeconds;
    Word onlineStepPfennig = DefaultOnlineStepPfennig;
    // The budget warning has not yet been shown in this window.
    bool budgetArmed = false;
    // The previous gauge percentage, shared by both columns' gauges.
    std::int16_t lastPct = 0;
};

// One result column.
struct CityColumn {
    std::string caption;         // the group's caption
    std::string costText;        // "0,24 DM", always navy
    std::string unitsText;       // "1,11 Einheiten" / "Keine Einheiten"
    std::string unitPriceText;   // "zu 6 Pf"
    std::string unitLengthText;  // "Einheitenlänge: 90 Sek."
    std::string tariffText;      // the tariff period
    bool gaugeVisible = false;
    std::optional<int> gaugeProgress;     // unset: the gauge keeps its value
    std::optional<ColorRef> gaugeColor;
    Real48 cost = 0; // DM, with the online surcharge
};

struct CityDisplay {
    // False when neither tariff box is checked: both columns hide, the
    // panels under them show their texts, and the cost labels keep theirs.
    bool compared = false;
    CityColumn normal;
    CityColumn special;
    std::string savingsText; // LSpar1: "0,12 DM" / "Keine Daten"
    ColorRef savingsColor = NoSavingsColor;
    bool savingsGaugeVisible = false;
    std::optional<int> savingsPercent; // unset: the bar keeps its value
    bool budgetWarning = false;        // the special column reaches the CityPlus budget
    std::int16_t lastPct = 0;          // the previous percentage for the next display
};

// The budget warning's text.
extern const char *const CityBudgetWarning;

// "zu 12 Pf": the price of one unit.
std::string unitPriceText(long double pfennig);

// An hour or day outside its range throws ERangeError, a duration beyond
// 32 bits EIntOverflow. The pie colours are those of [Farben] "Rechner"; this window has no warning colour.
CityDisplay computeCity(const CityInput &in, const CalculatorColors &colors);

} // namespace qb
