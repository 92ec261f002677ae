// Day types, holidays with their names, Easter and the movable feasts.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "tariff/ostern.h"
#include "tariff/werkzeug.h"

using namespace qb;

namespace {

// Gives day, month and year without leading zeros, such as 7.4.1996, and drops the time of day.
// Comparing texts makes a failed check show two dates instead of two day numbers.
std::string dateText(TDateTime d)
{
    int y = 0, m = 0, day = 0;
    DecodeDate(d, y, m, day);
    return std::to_string(day) + "." + std::to_string(m) + "." + std::to_string(y);
}

// Gregorian Easter by the anonymous algorithm (Meeus, Jones, Butcher): a
// different road from the Gauss rule with its two exceptions.
TDateTime gregorianEaster(int y)
{
    // All divisions are whole-number divisions. For 1997: a = 2, b = 19, c = 97, d = 4, e = 3, f =
    // 1, g = 6, h = 2, i = 24, k = 1, l = 6, m = 0. The sum is then 122, which gives month 3 and
    // day 29 + 1, so 30 March.
    const int a = y % 19, b = y / 100, c = y % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    // Days from 21 March to the Easter full moon; l then leads on to the Sunday after it.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Becomes 1 for the latest dates and takes a week off. In 1981 h = 29 and l = 6, so (5 + 319 +
    // 132) / 451 = 1, and 26 April turns into 19 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return EncodeDate(y, month, day);
}

// Every holiday switch on, as the settings file has them by default; each
// test puts back what it found.
class HolidaysOn : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switches are shared by the whole process. They are saved before the fill, since
        // otherwise TearDown would restore the changed state.
        saved = FeiertagAktiv;
        FeiertagAktiv.fill(true);
        resetOstern();
    }
    void TearDown() override
    {
        FeiertagAktiv = saved;
        resetOstern();
    }
    std::array<bool, 13> saved{};
};

// The values are the indexes into FeiertagAktiv, so their order must match that array. The names
// ending in S would otherwise clash with the date functions Karfreitag, Ostersonntag and so on.
enum Switch {
    Neujahr, TagDerArbeit, KarfreitagS, OstersonntagS, OstermontagS, HimmelfahrtS,
    PfingstsonntagS, PfingstmontagS, Einheit, Heiligabend, Weihnacht1, Weihnacht2, Silvester
};

} // namespace

TEST(Ostersonntag, GaussRuleGivesTheGregorianDateFrom1900To2099)
{
    // Two independent calculations are compared for 200 years. The simple Gauss rule with fixed
    // constants holds only for this span, so the loop must not be widened without changing the
    // rule.
    for (int y = 1900; y <= 2099; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dateText(Ostersonntag(y)), dateText(gregorianEaster(y)));
    }
}

TEST(Ostersonntag, NamedYearsAndBothExceptions)
{
    // Days are counted on from 1 March, so day 57 is 57 - 31 = 26 April. Both exceptions move the
    // date back by a week; 2049 repeats the case of 1954, and 2076 that of 1981.
    const struct {
        int year;
        const char *date;
    } rows[] = {
        {1996, "7.4.1996"},  {1997, "30.3.1997"}, {1998, "12.4.1998"}, {1999, "4.4.1999"},
        {2000, "23.4.2000"}, {2008, "23.3.2008"}, {2011, "24.4.2011"},
        {1981, "19.4.1981"}, // day 57: 26 April becomes 19 April
        {1954, "18.4.1954"}, // day 56 with a > 10: 25 April becomes 18 April
        {2049, "18.4.2049"},
        {2076, "19.4.2076"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.year);
        EXPECT_EQ(dateText(Ostersonntag(r.year)), r.date);
    }
}

TEST(Ostersonntag, YearOutsideSixteenBitsRaisesRangeError)
{
    // One year above 32767 and one below -32768, so both ends of the range are checked.
    EXPECT_THROW(Ostersonntag(40000), ERangeError);
    EXPECT_THROW(Ostersonntag(-40000), ERangeError);
}

TEST(BeweglicheFeiertage, OffsetsFromEasterSunday)
{
    const struct {
        int year;
        // Counted from Easter Sunday the offsets are -2, +1, +39, +49 and +50 days. In 1997 Easter
        // is 30 March, and 39 days later is 8 May.
        const char *karfreitag, *ostermontag, *himmelfahrt, *pfingstsonntag, *pfingstmontag;
    } rows[] = {
        {1997, "28.3.1997", "31.3.1997", "8.5.1997", "18.5.1997", "19.5.1997"},
        {2008, "21.3.2008", "24.3.2008", "1.5.2008", "11.5.2008", "12.5.2008"},
        {2011, "22.4.2011", "25.4.2011", "2.6.2011", "12.6.2011", "13.6.2011"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.year);
        EXPECT_EQ(dateText(Karfreitag(r.year)), r.karfreitag);
        EXPECT_EQ(dateText(Ostermontag(r.year)), r.ostermontag);
        EXPECT_EQ(dateText(Himmelfahrt(r.year)), r.himmelfahrt);
        EXPECT_EQ(dateText(Pfingstsonntag(r.year)), r.pfingstsonntag);
        EXPECT_EQ(dateText(Pfingstmontag(r.year)), r.pfingstmontag);
    }
}

TEST_F(HolidaysOn, EveryHolidayWithItsNameAndWithItsSwitchOff)
{
    // 1997: every holiday on a date of its own; off, each gives its weekday's code.
    const struct {
        const char *name;
        TDateTime date;
        int switchIndex;
        const char *appended;
        // The codes are 0 for a working day, 1 for Saturday or Sunday, 2 for a holiday and 3 for a
        // working day from 27 to 30 December.
        Integer codeWhenOff;
    } rows[] = {
        {"Neujahr_Mi", EncodeDate(1997, 1, 1), Neujahr, " (Neujahr)", 0},
        {"Karfreitag_Fr", EncodeDate(1997, 3, 28), KarfreitagS, " (Karfreitag)", 0},
        {"Ostersonntag_So", EncodeDate(1997, 3, 30), OstersonntagS, " (Ostersonntag)", 1},
        {"Ostermontag_Mo", EncodeDate(1997, 3, 31), OstermontagS, " (Ostermontag)", 0},
        {"TagDerArbeit_Do", EncodeDate(1997, 5, 1), TagDerArbeit, " (Tag der Arbeit)", 0},
        {"Himmelfahrt_Do", EncodeDate(1997, 5, 8), HimmelfahrtS, " (Himmelfahrt)", 0},
        {"Pfingstsonntag_So", EncodeDate(1997, 5, 18), PfingstsonntagS, " (Pfingstsonntag)", 1},
        {"Pfingstmontag_Mo", EncodeDate(1997, 5, 19), PfingstmontagS, " (Pfingstmontag)", 0},
        {"Einheit_Fr", EncodeDate(1997, 10, 3), Einheit, " (Tag der dt. Einheit)", 0},
        {"Heiligabend_Mi", EncodeDate(1997, 12, 24), Heiligabend, " (Heiligabend)", 0},
        {"Weihnacht1_Do", EncodeDate(1997, 12, 25), Weihnacht1, " (1. Weihnachtstag)", 0},
        {"Weihnacht2_Fr", EncodeDate(1997, 12, 26), Weihnacht2, " (2. Weihnachtstag)", 0},
        {"Silvester_Mi", EncodeDate(1997, 12, 31), Silvester, " (Silvester)", 0},
        {"Heiligabend_Sa_2005", EncodeDate(2005, 12, 24), Heiligabend, " (Heiligabend)", 1},
        {"Neujahr_Sa_2000", EncodeDate(2000, 1, 1), Neujahr, " (Neujahr)", 1},
        {"Weihnacht2_Sa_1998", EncodeDate(1998, 12, 26), Weihnacht2, " (2. Weihnachtstag)", 1},
        {"Silvester_Do_1998", EncodeDate(1998, 12, 31), Silvester, " (Silvester)", 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Needed for every row, because the row before has left its own switch off.
        FeiertagAktiv.fill(true);
        // Text already present shows that the name is appended and does not replace what the
        // caller passed in.
        std::string names = "Datum";
        EXPECT_EQ(TagesTyp(r.date, names), 2);
        EXPECT_EQ(names, std::string("Datum") + r.appended);

        FeiertagAktiv[static_cast<std::size_t>(r.switchIndex)] = false;
        names = "Datum";
        EXPECT_EQ(TagesTyp(r.date, names), r.codeWhenOff);
        EXPECT_EQ(names, "Datum");
    }
}

TEST_F(HolidaysOn, OrdinaryDaysAndTheDaysBetweenChristmasAndNewYear)
{
    // The weekend goes before the Christmas week: 27 December is 1 on a Saturday or Sunday and 3
    // on a Monday. The 23rd lies outside that week and stays 0.
    const struct {
        const char *name;
        TDateTime date;
        Integer code;
    } rows[] = {
        {"Montag_28_12_1998", EncodeDate(1998, 12, 28), 3},
        {"Sonntag_27_12_1998", EncodeDate(1998, 12, 27), 1},
        {"Mittwoch_30_12_1998", EncodeDate(1998, 12, 30), 3},
        {"Samstag_27_12_1997", EncodeDate(1997, 12, 27), 1},
        {"Montag_29_12_1997", EncodeDate(1997, 12, 29), 3},
        {"Dienstag_30_12_1997", EncodeDate(1997, 12, 30), 3},
        {"Montag_27_12_1999", EncodeDate(1999, 12, 27), 3},
        {"Donnerstag_30_12_1999", EncodeDate(1999, 12, 30), 3},
        {"Mittwoch_23_12_1998", EncodeDate(1998, 12, 23), 0},
        {"Dienstag_2_1_1996", EncodeDate(1996, 1, 2), 0},
        {"Freitag_7_3_1997", EncodeDate(1997, 3, 7), 0},
        {"Samstag_8_3_1997", EncodeDate(1997, 3, 8), 1},
        {"Sonntag_9_3_1997", EncodeDate(1997, 3, 9), 1},
        {"Montag_10_3_1997", EncodeDate(1997, 3, 10), 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        std::string names;
        EXPECT_EQ(TagesTyp(r.date, names), r.code);
        EXPECT_EQ(names, "");
    }
}

TEST_F(HolidaysOn, NewYearsEveOnAWorkdayAfterTheChristmasWeek)
{
    std::string names;
    EXPECT_EQ(TagesTyp(EncodeDate(1998, 12, 31), names), 2);
    EXPECT_EQ(names, " (Silvester)");
    FeiertagAktiv[Silvester] = false;
    // TagesTyp only appends, so the name from the first call would otherwise still be there.
    names.clear();
    EXPECT_EQ(TagesTyp(EncodeDate(1998, 12, 31), names), 0); // 31 December is not in the 27-30 week
    EXPECT_EQ(names, "");
}

TEST_F(HolidaysOn, TwoHolidaysOnOneDateAppendBothInTheirOrder)
{
    // 1 May 2008 is Labour Day and Ascension; Ascension is tested first.
    std::string names = "Donnerstag, 1. Mai 2008";
    EXPECT_EQ(TagesTyp(EncodeDate(2008, 5, 1), names), 2);
    // The names follow the order in which the holidays are tested, not the order of the switches,
    // where Labour Day stands before Ascension.
    EXPECT_EQ(names, "Donnerstag, 1. Mai 2008 (Himmelfahrt) (Tag der Arbeit)");

    // With one of the two switched off the day is still a holiday through the other; it becomes an
    // ordinary Thursday only when both are off.
    FeiertagAktiv[HimmelfahrtS] = false;
    names = "";
    EXPECT_EQ(TagesTyp(EncodeDate(2008, 5, 1), names), 2);
    EXPECT_EQ(names, " (Tag der Arbeit)");

    FeiertagAktiv[TagDerArbeit] = false;
    names = "";
    EXPECT_EQ(TagesTyp(EncodeDate(2008, 5, 1), names), 0);
    EXPECT_EQ(names, "");
}

TEST_F(HolidaysOn, AllSwitchesOffGiveTheWeekdayCodes)
{
    FeiertagAktiv.fill(false);
    // Shared by the four calls below, so one check at the end proves that none of them added a
    // name.
    std::string names;
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 12, 25), names), 0); // Thursday
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 3, 30), names), 1);  // Easter Sunday
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 12, 27), names), 1);
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 12, 29), names), 3);
    EXPECT_EQ(names, "");
}

TEST_F(HolidaysOn, TimeOfDayIsIgnored)
{
    std::string names;
    // Adding 0.75 makes it 18:00 on the same day.
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 12, 25) + 0.75, names), 2);
    EXPECT_EQ(names, " (1. Weihnachtstag)");
}

TEST_F(HolidaysOn, NamesAreCutTo255Characters)
{
    std::string names(250, 'x');
    EXPECT_EQ(TagesTyp(EncodeDate(2008, 5, 1), names), 2);
    // 250 characters leave room for 5 more, so the first name is cut in the middle and the second
    // is lost. The code is still 2, as the cut affects only the text.
    EXPECT_EQ(names, std::string(250, 'x') + " (Him");

    // Characters, not bytes: a date text with umlauts keeps all of them.
    std::string umlauts;
    // 250 umlauts are 500 bytes in UTF-8, so a limit counted in bytes would already cut into them.
    for (int i = 0; i < 250; ++i)
        umlauts += "ä";
    names = umlauts;
    EXPECT_EQ(TagesTyp(EncodeDate(2008, 5, 1), names), 2);
    EXPECT_EQ(names, umlauts + " (Him");
}

TEST_F(HolidaysOn, BufferOfTheCalculatorsCollectsNamesButStaysWithin255)
{
    // The shared buffer is passed like any other text and is not cleared between calls, so the
    // names pile up over several dates. It starts empty here thanks to the resetOstern call in
    // SetUp.
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 1, 1), FeiertagsnamenPuffer), 2);
    EXPECT_EQ(TagesTyp(EncodeDate(1997, 12, 25), FeiertagsnamenPuffer), 2);
    EXPECT_EQ(FeiertagsnamenPuffer, " (Neujahr) (1. Weihnachtstag)");
    // A hundred times the ten characters of " (Neujahr)" would be 1000, far beyond the limit.
    for (int i = 0; i < 100; ++i)
        TagesTyp(EncodeDate(1997, 1, 1), FeiertagsnamenPuffer);
    // size() counts bytes, which equals the characters here because these names are plain ASCII.
    EXPECT_EQ(FeiertagsnamenPuffer.size(), 255u);
    resetOstern();
    EXPECT_EQ(FeiertagsnamenPuffer, "");
}
