/*
 * Pins the German values of the one settings object that Regional() returns by reference, and
 * shows that WinIniIntl reads it at the time of the call. The tests write to that shared object,
 * so those that change it have to put it back.
 */
#include "platform/core/regional.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(Regional, FixedGermanValues)
{
    const FormatSettings &f = Regional();
    EXPECT_EQ(f.DecimalSeparator, ',');
    EXPECT_EQ(f.ThousandSeparator, '.');
    EXPECT_EQ(f.DateSeparator, '.');
    EXPECT_EQ(f.TimeSeparator, ':');
    EXPECT_EQ(f.ShortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(f.LongDateFormat, "dddd, d. MMMM yyyy");
    EXPECT_EQ(f.LongTimeFormat, "hh:mm:ss");
    EXPECT_EQ(f.ShortTimeFormat, "hh:mm");
    EXPECT_EQ(f.LongDayNames[3], "Mittwoch");
    EXPECT_EQ(f.LongMonthNames[11], "Dezember");
}

TEST(Regional, WinIniIntlAnswersFromTheSettingsInUse)
{
    EXPECT_EQ(WinIniIntl("sTime", ":"), ":");
    // The key is matched without regard to case, and the stored ':' wins over the default "x".
    EXPECT_EQ(WinIniIntl("STIME", "x"), ":");
    EXPECT_EQ(WinIniIntl("sDecimal", "."), ",");
    EXPECT_EQ(WinIniIntl("iCountry", "49"), "49");
    {
        ScopedRegionalSettings restore;
        Regional().TimeSeparator = '.';
        EXPECT_EQ(WinIniIntl("sTime", ":"), ".");
    }
    EXPECT_EQ(WinIniIntl("sTime", "x"), ":");
}

TEST(Regional, ResetPutsTheGermanValuesBack)
{
    Regional().DecimalSeparator = '.';
    Regional().ShortDayNames[0] = "Sun";
    ResetRegional();
    EXPECT_EQ(Regional().DecimalSeparator, ',');
    EXPECT_EQ(Regional().ShortDayNames[0], "So");
}
