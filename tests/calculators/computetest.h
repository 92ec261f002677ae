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

// Names a table row by its own name field.
struct RowName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P> &i) const
    {
        return i.param.name;
    }
};

} // namespace qb::test
