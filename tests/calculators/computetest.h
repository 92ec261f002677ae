#pragma once
// What the tables of the calculators' computations share: the calculator
// colours as a settings file without [Farben] gives them, and the check of a
// units display against the texts a row expects.
#include <gtest/gtest.h>

#include "calculators/calcdays.h"
#include "calculators/calcframe_display.h"

namespace qb::test {

constexpr ColorRef Red = 0x0000FF, Fuchsia = 0xFF00FF, Yellow = 0x00FFFF, Aqua = 0xFFFF00,
                   Lime = 0x00FF00, Navy = 0x800000, Gray = 0x808080;

constexpr auto Werktag = ForeignDay::Werktag;
constexpr auto Wochenende = ForeignDay::Wochenende;
constexpr auto Jahreswechsel = ForeignDay::Jahreswechsel;

inline CalculatorColors defaultColors()
{
    CalculatorColors c;
    c.bands = {Red, Fuchsia, Yellow, Aqua, Lime};
    c.warnColor = Red;
    c.warnAmount = 5.0L;
    return c;
}

// What a row expects a calculator to show.
struct Shown {
    const char *tariff;
    const char *unitLength;
    const char *secondsText; // nullptr: a call of 0 s (gauge hidden, "Keine Einheiten" / "berechnet!")
    const char *unitsText;
    int progress;
    ColorRef gauge;
    const char *cost;
    ColorRef costColor;
};

inline void expectUnits(const UnitsDisplay &u, const char *secondsText, const char *unitsText,
                        int progress, ColorRef gauge)
{
    if (secondsText) {
        EXPECT_TRUE(u.gaugeVisible);
        EXPECT_EQ(u.secondsText.value_or("<unchanged>"), secondsText);
        EXPECT_EQ(u.unitsText.value_or("<unchanged>"), unitsText);
        EXPECT_EQ(u.gaugeProgress.value_or(-1), progress);
        EXPECT_EQ(u.gaugeColor.value_or(-1), gauge);
    } else {
        EXPECT_FALSE(u.gaugeVisible);
        EXPECT_EQ(u.secondsText.value_or("<unchanged>"), "Keine Einheiten");
        EXPECT_EQ(u.unitsText.value_or("<unchanged>"), "berechnet!");
    }
}

inline void expectShown(const CalculatorDisplay &d, const Shown &e)
{
    EXPECT_EQ(d.tariffText, e.tariff);
    EXPECT_EQ(d.unitLengthText, e.unitLength);
    expectUnits(d.units, e.secondsText, e.unitsText, e.progress, e.gauge);
    EXPECT_EQ(d.costText.text, e.cost);
    EXPECT_EQ(d.costText.color, e.costColor);
}

// Row names for TEST_P tables whose rows carry a `name`.
struct RowName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P> &i) const
    {
        return i.param.name;
    }
};

} // namespace qb::test
