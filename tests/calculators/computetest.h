#pragma once
// What the tables of the calculators' computations share: the colours of a
// settings file without [Farben], and one check of every text, colour and
// gauge value a display shows.
#include <gtest/gtest.h>

#include <string>

#include "calculators/calcdays.h"
#include "calculators/calcframe_display.h"

namespace qb::test {

constexpr ColorRef Red = 0x0000FF, Fuchsia = 0xFF00FF, Yellow = 0x00FFFF, Aqua = 0xFFFF00,
                   Lime = 0x00FF00, Navy = 0x800000, Gray = 0x808080;

// The day radios of the Europe and world calculators.
constexpr auto Werktag = ForeignDay::Werktag;
constexpr auto Wochenende = ForeignDay::Wochenende;
constexpr auto Jahreswechsel = ForeignDay::Jahreswechsel;

// The period text of the personal, 0180 and 0190 tariffs.
constexpr const char *AnyTime = "Tarif gilt zu jeder Zeit!";

// The calculator colours as a settings file without [Farben] gives them:
// bands red to lime, the warning in red from 5 DM on.
inline CalculatorColors defaultColors()
{
    CalculatorColors c;
    c.bands = {Red, Fuchsia, Yellow, Aqua, Lime};
    c.warnColor = Red;
    c.warnAmount = 5.0L;
    return c;
}

// What a window shows after one computation.
struct Shown {
    const char *tariff;     // LTarif
    const char *unitLength; // LDauer
    const char *seconds;    // LSekunden; nullptr: the label keeps its text
    const char *units;      // LEinheiten; nullptr: the label keeps its text
    int progress;           // the gauge's per cent; -1: the gauge is hidden
    ColorRef gauge;         // the gauge's colour (not looked at while it is hidden)
    const char *cost;       // LKosten
    ColorRef costColor;
};

inline void expectShown(const CalculatorDisplay &d, const Shown &e)
{
    constexpr const char *kept = "<kept>";
    EXPECT_EQ(d.tariffText, e.tariff);
    EXPECT_EQ(d.unitLengthText, e.unitLength);
    EXPECT_EQ(d.units.secondsText.value_or(kept), e.seconds ? e.seconds : kept);
    EXPECT_EQ(d.units.unitsText.value_or(kept), e.units ? e.units : kept);
    if (e.progress < 0) {
        EXPECT_FALSE(d.units.gaugeVisible);
        EXPECT_FALSE(d.units.gaugeProgress.has_value());
    } else {
        EXPECT_TRUE(d.units.gaugeVisible);
        EXPECT_EQ(d.units.gaugeProgress.value_or(-1), e.progress);
        EXPECT_EQ(d.units.gaugeColor.value_or(-1), e.gauge);
        EXPECT_EQ(d.units.lastPct, e.progress);
    }
    EXPECT_EQ(d.costText.text, e.cost);
    EXPECT_EQ(d.costText.color, e.costColor);
}

// Two displays that charge alike: the same unit length, units, gauge and cost.
inline void expectSameCharge(const CalculatorDisplay &a, const CalculatorDisplay &b)
{
    EXPECT_EQ(b.unitLengthText, a.unitLengthText);
    EXPECT_EQ(b.units.unitsText, a.units.unitsText);
    EXPECT_EQ(b.units.gaugeProgress, a.units.gaugeProgress);
    EXPECT_EQ(b.costText.text, a.costText.text);
}

// What a call costs and shows, worked out in whole numbers only, to hold the
// computations' floating-point arithmetic against: s seconds at a unit length
// of `centis` hundredths of a second (5.63 s is 563) fill 100 s / centis
// units, and every unit begun costs 12 Pf.
struct ExactCharge {
    long long seconds = 0;
    long long centis = 1;

    long long wholeUnits() const { return 100 * seconds / centis; }
    long long rest() const { return 100 * seconds % centis; } // of the last unit, in 1/centis
    long long startedUnits() const { return wholeUnits() + (rest() > 0 ? 1 : 0); }
    long long pfennig() const { return 12 * startedUnits(); }
    // The used per cent of the last unit, rounded to the nearest; a whole last
    // unit and a unit only just begun show 100 and 1. A half (37.5 % at 56 s
    // and 12.8 s) is no half to the computation, which divides by the unit
    // length as the 48-bit table holds it: held above 12.8 it makes 37.4999.
    // Only a length held exactly leaves a true half, taken to the even one.
    int gauge() const
    {
        long long pct = 100 * rest() / centis;
        const long long twice = 2 * (100 * rest() % centis);
        const long double exact = static_cast<long double>(centis) / 100;
        const long double held = Real48(exact).value();
        const bool halfUp = held < exact || (held == exact && pct % 2 == 1);
        if (twice > centis || (twice == centis && halfUp))
            ++pct;
        if (pct == 0)
            return rest() > 0 ? 1 : 100;
        return static_cast<int>(pct);
    }
};

// The default pie colour of a gauge percentage: red to lime by fifths.
inline ColorRef bandOf(int pct)
{
    return pct <= 20 ? Red : pct <= 40 ? Fuchsia : pct <= 60 ? Yellow : pct <= 80 ? Aqua : Lime;
}

// "1234,56 DM" from Pfennig, as the German settings show a cost.
inline std::string dmText(long long pfennig)
{
    const long long pf = pfennig % 100;
    return std::to_string(pfennig / 100) + (pf < 10 ? ",0" : ",") + std::to_string(pf) + " DM";
}

// "1.234,00 Einheiten" for a whole number of units.
inline std::string wholeUnitsText(long long units)
{
    std::string digits = std::to_string(units);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return digits + ",00 Einheiten";
}

// "Einheitenlänge: 5,63 Sek." for a unit length in hundredths of a second.
inline std::string unitLengthTextOf(long long centis)
{
    std::string text = "Einheitenlänge: " + std::to_string(centis / 100);
    if (centis % 100 != 0) {
        const long long c = centis % 100;
        text += c % 10 == 0 ? "," + std::to_string(c / 10) : (c < 10 ? ",0" : ",") + std::to_string(c);
    }
    return text + " Sek.";
}

// The cost, its colour under the default warning amount of 5 DM, and the
// gauge a display shows for a call begun (s above 0).
inline void expectCostAndGauge(const CalculatorDisplay &d, long long pfennig, int gauge)
{
    EXPECT_EQ(d.costText.text, dmText(pfennig));
    EXPECT_EQ(d.costText.color, pfennig >= 500 ? Red : Navy);
    EXPECT_EQ(d.units.gaugeProgress.value_or(-1), gauge);
    EXPECT_EQ(d.units.gaugeColor.value_or(-1), bandOf(gauge));
}

inline void expectExactCharge(const CalculatorDisplay &d, const ExactCharge &e)
{
    expectCostAndGauge(d, e.pfennig(), e.gauge());
    if (e.rest() == 0) {
        EXPECT_EQ(d.units.unitsText.value_or(""), wholeUnitsText(e.wholeUnits()));
    }
}

// The durations a sweep of one unit length looks at: every second of the
// first 20 minutes, and every second of the last 20 before 9999:59.
template <class F>
void forSweptDurations(F &&f)
{
    for (long long s = 1; s <= 1200; ++s)
        f(s);
    for (long long s = 599999 - 1199; s <= 599999; ++s)
        f(s);
}

// Names a table row by its own name field.
struct RowName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P> &i) const
    {
        return i.param.name;
    }
};

} // namespace qb::test
