// The tariff tables hour by hour and the texts of the tariff periods.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "tariff/tarifdat.h"

using namespace qb;

namespace {

// One band of the tariff leaflet: hours first..last (both included) cost
// `value` (s per unit, or Pf per unit for the CityPlus prices).
struct Band {
    // The checker compares first with the hour it expects next, so a band starts exactly one after
    // the last of the band before it.
    int first;
    int last;
    // Held as long double so that a literal such as 5.46L keeps its extra digits until checkColumn
    // rounds it to Real48; passing through double first would round it twice.
    long double value;
};

// One column of a table (a zone and a kind of day) with its bands. The bands
// must cover the hours 0-23 in order; every hour is checked, so every band
// edge is.
struct Column {
    // Goes into the failure trace only, so that a wrong hour can be traced to its zone and day.
    std::string name;
    // Hides how many subscripts a table takes: the national tables need hour, zone and day,
    // TarifCitySpezial only hour and column, yet one checker serves both.
    std::function<Real48(int hour)> read;
    std::vector<Band> bands;
};

// Walks the bands while next holds the first hour not yet covered. For the bands 0-4, 5-20 and
// 21-23 it goes 0, 5, 21, 24. A failed ASSERT leaves only this function, so the caller's loop
// still goes on to the next column.
void checkColumn(const Column &column)
{
    SCOPED_TRACE(column.name);
    int next = 0;
    for (const Band &band : column.bands) {
        // A gap or an overlap in the test data stops the column here, before the hours of the
        // misplaced band are read and reported as table errors.
        ASSERT_EQ(band.first, next) << "bands of the test must cover 0-23 in order";
        for (int h = band.first; h <= band.last; ++h) {
            SCOPED_TRACE("hour " + std::to_string(h));
            // The stored value is the nearest 48-bit value of the decimal.
            EXPECT_EQ(column.read(h).value(), Real48(band.value).value());
        }
        next = band.last + 1;
    }
    // Catches a list that ends early, which the check inside the loop cannot see; an empty list
    // would leave next at 0.
    ASSERT_EQ(next, 24) << "bands of the test must cover 0-23";
}

// The order is the order of the table's second subscript, City being 0 and Fern 3. The names are
// used directly as indexes, so they must not be reordered.
enum { City, Region50, Region200, Fern };
// These are the values of the third subscript. TarifMobilfunk takes the same four day types, and
// its test compares its day counter with Werktag.
enum { Werktag, Wochenende, Feiertag, Weihnachtswoche };

// Zone and day are captured by value because the Column, and the function in it, is used after
// this call has returned.
Column national(const std::string &name, int zone, int day, std::vector<Band> bands)
{
    return {name, [zone, day](int h) { return TarifNational[h][zone][day]; }, std::move(bands)};
}

} // namespace

TEST(TarifNational, EveryHourOfEveryZoneAndDayType)
{
    // Also expected for 27-30 December: in the City zone those days have the same unit lengths as
    // an ordinary workday.
    const std::vector<Band> cityWorkday = {{0, 4, 240}, {5, 8, 150}, {9, 17, 90}, {18, 20, 150}, {21, 23, 240}};
    const std::vector<Band> cityWeekend = {{0, 4, 240}, {5, 20, 150}, {21, 23, 240}};
    // Shared by Region200 and Fern, which have equal unit lengths in the December week although
    // their workday columns differ.
    const std::vector<Band> r200Dec = {{0, 1, 36}, {2, 4, 120}, {5, 23, 36}};
    const std::vector<Band> allDay36 = {{0, 23, 36}};
    const std::vector<Column> columns = {
        national("City_Werktag", City, Werktag, cityWorkday),
        national("City_Wochenende", City, Wochenende, cityWeekend),
        national("City_Feiertag", City, Feiertag, cityWeekend),
        national("City_27_30_Dezember", City, Weihnachtswoche, cityWorkday),

        national("Region50_Werktag", Region50, Werktag,
                 {{0, 1, 60}, {2, 4, 120}, {5, 8, 45}, {9, 11, 26}, {12, 17, 30}, {18, 20, 45}, {21, 23, 60}}),
        national("Region50_Wochenende", Region50, Wochenende, {{0, 4, 60}, {5, 20, 45}, {21, 23, 60}}),
        national("Region50_Feiertag", Region50, Feiertag, {{0, 4, 60}, {5, 20, 45}, {21, 23, 60}}),
        national("Region50_27_30_Dezember", Region50, Weihnachtswoche,
                 {{0, 1, 60}, {2, 4, 120}, {5, 8, 45}, {9, 17, 36}, {18, 20, 45}, {21, 23, 60}}),

        national("Region200_Werktag", Region200, Werktag,
                 {{0, 1, 36}, {2, 4, 120}, {5, 8, 22.5L}, {9, 11, 13}, {12, 17, 14}, {18, 20, 22.5L}, {21, 23, 36}}),
        national("Region200_Wochenende", Region200, Wochenende, {{0, 4, 36}, {5, 20, 22.5L}, {21, 23, 36}}),
        national("Region200_Feiertag", Region200, Feiertag, allDay36),
        national("Region200_27_30_Dezember", Region200, Weihnachtswoche, r200Dec),

        national("Fern_Werktag", Fern, Werktag,
                 {{0, 1, 30}, {2, 4, 120}, {5, 8, 21.5L}, {9, 11, 12}, {12, 17, 13.5L}, {18, 20, 21.5L}, {21, 23, 30}}),
        national("Fern_Wochenende", Fern, Wochenende, {{0, 4, 30}, {5, 20, 21.5L}, {21, 23, 30}}),
        national("Fern_Feiertag", Fern, Feiertag, allDay36),
        national("Fern_27_30_Dezember", Fern, Weihnachtswoche, r200Dec),
    };
    for (const Column &c : columns)
        checkColumn(c);
}

TEST(TarifNational, EdgesNamedWithTheTariffs)
{
    // Literals can be compared directly here because whole numbers and 21.5 have an exact binary
    // form; a decimal such as 5.46 would have to go through Real48 first.
    EXPECT_EQ(TarifNational[17][City][Werktag].value(), 90.0L);
    EXPECT_EQ(TarifNational[18][City][Werktag].value(), 150.0L);
    EXPECT_EQ(TarifNational[4][Region50][Werktag].value(), 120.0L);
    EXPECT_EQ(TarifNational[5][Region50][Werktag].value(), 45.0L);
    // On a holiday the Fern zone is not priced like a weekend.
    EXPECT_EQ(TarifNational[12][Fern][Feiertag].value(), 36.0L);
    EXPECT_EQ(TarifNational[12][Fern][Wochenende].value(), 21.5L);
}

TEST(TarifCitySpezial, EveryHourOfEveryColumn)
{
    // Columns 0 and 1 hold seconds per unit, columns 2 and 3 the Pf per unit, so the meaning of a
    // band's value depends on c.
    auto column = [](const std::string &name, int c, std::vector<Band> bands) {
        return Column{name, [c](int h) { return TarifCitySpezial[h][c]; }, std::move(bands)};
    };
    const std::vector<Column> columns = {
        column("CityPlus_Sekunden", 0, {{0, 4, 240}, {5, 20, 90}, {21, 23, 240}}),
        column("CityWeekend_Sekunden", 1, {{0, 23, 240}}),
        column("CityPlus_Pfennig", 2, {{0, 4, 12}, {5, 20, 6}, {21, 23, 12}}),
        column("CityWeekend_Pfennig", 3, {{0, 23, 12}}),
    };
    for (const Column &c : columns)
        checkColumn(c);
    // Unit length and price of CityPlus change at the same hour: at 20 h a unit is 90 s for 6 Pf,
    // at 21 h it is 240 s for 12 Pf.
    EXPECT_EQ(TarifCitySpezial[20][0].value(), 90.0L);
    EXPECT_EQ(TarifCitySpezial[21][0].value(), 240.0L);
    EXPECT_EQ(TarifCitySpezial[20][2].value(), 6.0L);
    EXPECT_EQ(TarifCitySpezial[21][2].value(), 12.0L);
}

TEST(TarifMobilfunk, EveryHourOfEveryNetworkAndDayType)
{
    struct Network {
        std::string name;
        long double offPeak;
        long double peak;
    };
    // The position in this array is the network subscript of the table; D1 and D2 share row 0.
    const Network networks[] = {{"D1_D2", 13, 5.4L}, {"EPlus", 12.8L, 5.3L}, {"CNetz", 11.5L, 5.4L}};
    // Must stay in the order of the day type enum, since d picks both the name and the table
    // column.
    const char *dayNames[] = {"Werktag", "Wochenende", "Feiertag", "27_30_Dezember"};
    for (int n = 0; n < 3; ++n) {
        for (int d = 0; d < 4; ++d) {
            const Network &net = networks[n];
            // Starts as one off-peak band for the whole day, and only the workday replaces it by
            // three bands. Saturdays, holidays and the December days thus expect the off-peak
            // value at 10 h too.
            std::vector<Band> bands = {{0, 23, net.offPeak}};
            if (d == Werktag)
                bands = {{0, 8, net.offPeak}, {9, 17, net.peak}, {18, 23, net.offPeak}};
            checkColumn({net.name + "_" + dayNames[d], [n, d](int h) { return TarifMobilfunk[h][n][d]; }, bands});
        }
    }
}

TEST(TarifEuro, EveryHourOfEveryZoneAndDay)
{
    // The day subscript has just two values here, 0 for workdays and 1 for weekends, not the four
    // day types of the national table.
    auto column = [](const std::string &name, int zone, int day, std::vector<Band> bands) {
        return Column{name, [zone, day](int h) { return TarifEuro[h][zone][day]; }, std::move(bands)};
    };
    const std::vector<Column> columns = {
        column("Euro1_Werktag", 0, 0, {{0, 7, 9}, {8, 17, 7.5L}, {18, 23, 9}}),
        column("Euro1_Wochenende", 0, 1, {{0, 23, 9}}),
        column("Euro2_Werktag", 1, 0, {{0, 23, 5.63L}}),
        column("Euro2_Wochenende", 1, 1, {{0, 23, 5.63L}}),
        column("EuroCity_Werktag", 2, 0, {{0, 7, 9}, {8, 17, 8.6L}, {18, 23, 9}}),
        column("EuroCity_Wochenende", 2, 1, {{0, 23, 9}}),
    };
    for (const Column &c : columns)
        checkColumn(c);
}

TEST(TarifWelt, EveryHourOfEveryZoneAndDay)
{
    auto column = [](const std::string &name, int zone, int day, std::vector<Band> bands) {
        return Column{name, [zone, day](int h) { return TarifWelt[h][zone][day]; }, std::move(bands)};
    };
    const std::vector<Column> columns = {
        column("Welt1_Werktag", 0, 0, {{0, 2, 5}, {3, 13, 5.46L}, {14, 23, 5}}),
        column("Welt1_Wochenende", 0, 1, {{0, 23, 5.46L}}),
        column("Welt2_Werktag", 1, 0, {{0, 23, 3}}),
        column("Welt2_Wochenende", 1, 1, {{0, 23, 3}}),
        column("Welt3_Werktag", 2, 0, {{0, 23, 2.6L}}),
        column("Welt3_Wochenende", 2, 1, {{0, 23, 2.6L}}),
        column("Welt4_Werktag", 3, 0, {{0, 23, 2.31L}}),
        column("Welt4_Wochenende", 3, 1, {{0, 23, 2.31L}}),
    };
    for (const Column &c : columns)
        checkColumn(c);
    // Both edges of the Welt 1 workday are pinned from either side: 2 to 3 h and 13 to 14 h. The
    // 5.46 needs the Real48 conversion because it has no finite binary form, while 5.0 is exact.
    EXPECT_EQ(TarifWelt[2][0][0].value(), 5.0L);
    EXPECT_EQ(TarifWelt[3][0][0].value(), Real48(5.46L).value());
    EXPECT_EQ(TarifWelt[13][0][0].value(), Real48(5.46L).value());
    EXPECT_EQ(TarifWelt[14][0][0].value(), 5.0L);
}

TEST(Tariftabellen, FractionalUnitLengthsAreTheNearest48BitValues)
{
    // Held with a 40-bit significand, not as the double of the decimal: a unit
    // count computed from them must see exactly these values.
    const struct {
        const char *name;
        Real48 stored;
        long double decimal;
    } rows[] = {
        {"Euro2_5_63", TarifEuro[0][1][0], 5.63L},     {"Welt1_5_46", TarifWelt[5][0][0], 5.46L},
        {"Welt4_2_31", TarifWelt[0][3][1], 2.31L},     {"EPlus_12_8", TarifMobilfunk[0][1][0], 12.8L},
        {"D1_5_4", TarifMobilfunk[9][0][0], 5.4L},     {"EPlus_5_3", TarifMobilfunk[9][1][0], 5.3L},
        {"EuroCity_8_6", TarifEuro[8][2][0], 8.6L},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.stored.value(), roundTo40Bits(r.decimal));
        // Holds only for decimals whose 40-bit and double forms differ, which is why the rows
        // contain no value like 22.5, exact in both. A table filled with double precision would
        // fail here.
        EXPECT_NE(r.stored.value(), static_cast<long double>(static_cast<double>(r.decimal)));
    }
}

TEST(Tariftabellen, ServiceNumberUnitLengths)
{
    EXPECT_EQ(Takt0180[0], 0);  // 01802: one unit for the whole call
    EXPECT_EQ(Takt0180[1], 30); // 01803
    EXPECT_EQ(Takt0180[2], 15); // 01805
    // The index is the last digit of the number less one, so element 6, with 3 s, belongs to 01907
    // and element 7, with 2 s, to 01908.
    const int takt0190[9] = {6, 6, 6, 9, 6, 9, 3, 2, 3}; // 01901 ... 01909
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("0190" + std::to_string(i + 1));
        EXPECT_EQ(Takt0190[i], takt0190[i]);
    }
}

TEST(Tariftabellen, IndexOutsideItsRangeRaisesRangeError)
{
    // The reads are wrapped in functions so that they run inside EXPECT_THROW; done while the
    // array is being built, the first would throw out of the test. Each subscript is checked by
    // itself: hour 24 is refused before a zone is given.
    const struct {
        const char *name;
        std::function<void()> read;
    } rows[] = {
        {"National_hour_24", [] { (void)TarifNational[24]; }},
        {"National_hour_minus_1", [] { (void)TarifNational[-1]; }},
        {"National_zone_4", [] { (void)TarifNational[0][4]; }},
        {"National_day_4", [] { (void)TarifNational[0][0][4]; }},
        {"CitySpezial_hour_24", [] { (void)TarifCitySpezial[24]; }},
        {"CitySpezial_column_4", [] { (void)TarifCitySpezial[0][4]; }},
        {"Mobil_network_3", [] { (void)TarifMobilfunk[0][3]; }},
        {"Mobil_day_4", [] { (void)TarifMobilfunk[0][0][4]; }},
        {"Euro_zone_3", [] { (void)TarifEuro[0][3]; }},
        {"Euro_day_2", [] { (void)TarifEuro[0][0][2]; }},
        {"Welt_zone_4", [] { (void)TarifWelt[0][4]; }},
        {"Welt_day_2", [] { (void)TarifWelt[0][0][2]; }},
        {"Takt0180_3", [] { (void)Takt0180[3]; }},
        {"Takt0190_9", [] { (void)Takt0190[9]; }},
        {"Takt0190_minus_1", [] { (void)Takt0190[-1]; }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_THROW(r.read(), ERangeError);
    }
}

// ---------------------------------------------------------------------------
// Period texts

namespace {

// Like Band, but with the expected text in place of a number; both hours are included.
struct TextBand {
    int first;
    int last;
    const char *text;
};

// Reads the text for each hour of the bands and counts the hours in covered. The seven workday
// bands give 2 + 3 + 4 + 3 + 6 + 3 + 3 = 24.
void checkTexts(const std::string &name, const std::function<std::string(int)> &text,
                const std::vector<TextBand> &bands)
{
    SCOPED_TRACE(name);
    int covered = 0;
    for (const TextBand &b : bands)
        for (int h = b.first; h <= b.last; ++h, ++covered) {
            SCOPED_TRACE("hour " + std::to_string(h));
            // The function returns a std::string, so this compares characters and not pointers;
            // spaces count as well.
            EXPECT_EQ(text(h), b.text);
        }
    ASSERT_EQ(covered, 24);
}

} // namespace

TEST(TarifzeitNational, EveryHourOfEveryDayTypeAndZone)
{
    for (int zone = 0; zone < 4; ++zone) {
        // The City zone differs in only two workday texts: its Mondscheintarif runs to 5 h instead
        // of 2 h, and its Vormittagstarif is labelled to 18 h instead of 12 h.
        const bool city = zone == 0;
        // The texts split the day more finely than the City prices do. At 12 h the text changes to
        // Nachmittagstarif though the unit stays 90 s. The space in "18- 21 Uhr" is part of the
        // expected text.
        const std::vector<TextBand> workday = {
            {0, 1, city ? "Mondscheintarif: 21-5 Uhr" : "Mondscheintarif: 21-2 Uhr"},
            {2, 4, "Nachttarif: 21-5 Uhr"},
            {5, 8, "Freizeittarif: 5-9 Uhr"},
            {9, 11, city ? "Vormittagstarif: 9-18 Uhr" : "Vormittagstarif: 9-12 Uhr"},
            {12, 17, "Nachmittagstarif: 12-18 Uhr"},
            {18, 20, "Freizeittarif: 18- 21 Uhr"},
            {21, 23, city ? "Mondscheintarif: 21-5 Uhr" : "Mondscheintarif: 21-2 Uhr"},
        };
        // Without a City case: weekends and holidays have the same texts in all four zones, even
        // where Region200 and Fern cost 36 s throughout a holiday.
        const std::vector<TextBand> weekend = {
            {0, 4, "Mondscheintarif: 21-5 Uhr"},
            {5, 20, "Freizeittarif: 5-21 Uhr"},
            {21, 23, "Mondscheintarif: 21-5 Uhr"},
        };
        // Day types 0 and 3 take the workday texts, 1 and 2 the weekend texts. The function wants
        // hour, day type, zone, while the table is indexed by hour, zone, day type; swapping them
        // compiles without complaint.
        for (int day = 0; day < 4; ++day)
            checkTexts("zone " + std::to_string(zone) + " day type " + std::to_string(day),
                       [day, zone](int h) { return TarifzeitNational(h, day, zone); },
                       (day == 0 || day == 3) ? workday : weekend);
    }
}

TEST(TarifzeitNational, NamedCases)
{
    EXPECT_EQ(TarifzeitNational(1, 0, 0), "Mondscheintarif: 21-5 Uhr");
    EXPECT_EQ(TarifzeitNational(1, 0, 2), "Mondscheintarif: 21-2 Uhr");
    EXPECT_EQ(TarifzeitNational(3, 0, 0), "Nachttarif: 21-5 Uhr");
    EXPECT_EQ(TarifzeitNational(3, 3, 1), "Nachttarif: 21-5 Uhr");
    // Hour 4 of day type 1 in zone 3: the weekend has no Nachttarif, so the Mondscheintarif runs
    // through to 5 h.
    EXPECT_EQ(TarifzeitNational(4, 1, 3), "Mondscheintarif: 21-5 Uhr");
    EXPECT_EQ(TarifzeitNational(5, 2, 0), "Freizeittarif: 5-21 Uhr");
    EXPECT_EQ(TarifzeitNational(11, 0, 0), "Vormittagstarif: 9-18 Uhr");
    EXPECT_EQ(TarifzeitNational(12, 0, 0), "Nachmittagstarif: 12-18 Uhr");
}

TEST(TarifzeitMobil, WorkdayByHourAnyOtherDayAllDay)
{
    // The names change through the day as in the national tariff, but the times shown are only
    // 9-18 or 18-9, the two periods between which the mobile prices change.
    checkTexts("workday", [](int h) { return TarifzeitMobil(h, 0); },
               {{0, 1, "Mondscheintarif: 18-9 Uhr"},
                {2, 4, "Nachttarif: 18-9 Uhr"},
                {5, 8, "Freizeittarif: 18-9 Uhr"},
                {9, 11, "Vormittagstarif: 9-18 Uhr"},
                {12, 17, "Nachmittagstarif: 9-18 Uhr"},
                {18, 20, "Freizeittarif: 18-9 Uhr"},
                {21, 23, "Mondscheintarif: 18-9 Uhr"}});
    // Day type 3 (27-30 December) counts as not an ordinary workday here.
    for (int weekend : {1, 2, 3, -1, 255})
        checkTexts("weekend " + std::to_string(weekend), [weekend](int h) { return TarifzeitMobil(h, weekend); },
                   {{0, 23, "Mondscheintarif: 24 h"}});
    EXPECT_EQ(TarifzeitMobil(10, 3), "Mondscheintarif: 24 h");
}

TEST(TarifzeitEuro, EveryHourOfEveryZone)
{
    const std::vector<TextBand> workday = {
        {0, 7, "Spartarif: 18-8 Uhr"}, {8, 17, "Standardtarif: 8-18 Uhr"}, {18, 23, "Spartarif: 18-8 Uhr"}};
    // Zones 0 and 2 share their texts although their day units differ, 7.5 s against 8.6 s. The
    // arguments are hour, zone, weekend here, unlike TarifzeitNational.
    for (int zone : {0, 2}) {
        checkTexts("zone " + std::to_string(zone) + " workday", [zone](int h) { return TarifzeitEuro(h, zone, 0); },
                   workday);
        checkTexts("zone " + std::to_string(zone) + " weekend", [zone](int h) { return TarifzeitEuro(h, zone, 1); },
                   {{0, 23, "Spartarif: 24 h"}});
    }
    // Zone 1 has one unit length, 5.63 s, at all hours, so the text is the same on workdays and
    // weekends.
    for (int weekend : {0, 1})
        checkTexts("Euro 2", [weekend](int h) { return TarifzeitEuro(h, 1, weekend); },
                   {{0, 23, "Standardtarif: 24 h"}});
    EXPECT_EQ(TarifzeitEuro(17, 0, 0), "Standardtarif: 8-18 Uhr");
    EXPECT_EQ(TarifzeitEuro(18, 0, 0), "Spartarif: 18-8 Uhr");
    EXPECT_EQ(TarifzeitEuro(10, 1, 1), "Standardtarif: 24 h");
}

TEST(TarifzeitWelt, EveryHourOfEveryZone)
{
    // The cheap period lies in the middle of the day here: from 3 to 13 h a unit lasts 5.46 s,
    // otherwise 5 s. The standard period runs over midnight and so needs two bands with the same
    // text.
    checkTexts("Welt 1 workday", [](int h) { return TarifzeitWelt(h, 0, 0); },
               {{0, 2, "Standardtarif: 14-3 Uhr"}, {3, 13, "Spartarif: 3-14 Uhr"}, {14, 23, "Standardtarif: 14-3 Uhr"}});
    // Matches the table, where the weekend column has the longer 5.46 s unit for all 24 hours.
    checkTexts("Welt 1 weekend", [](int h) { return TarifzeitWelt(h, 0, 1); }, {{0, 23, "Spartarif: 24 h"}});
    for (int zone : {1, 2, 3})
        for (int weekend : {0, 1})
            checkTexts("zone " + std::to_string(zone), [zone, weekend](int h) { return TarifzeitWelt(h, zone, weekend); },
                       {{0, 23, "Standardtarif: 24 h"}});
    EXPECT_EQ(TarifzeitWelt(2, 0, 0), "Standardtarif: 14-3 Uhr");
    EXPECT_EQ(TarifzeitWelt(3, 0, 0), "Spartarif: 3-14 Uhr");
    EXPECT_EQ(TarifzeitWelt(3, 0, 1), "Spartarif: 24 h");
    EXPECT_EQ(TarifzeitWelt(3, 2, 0), "Standardtarif: 24 h");
}

TEST(TarifzeitJederzeit, SameTextForAnyArgument)
{
    // Values such as -5 and 1000 are no hours, yet they give the text and raise no error, unlike
    // in the other period functions.
    for (int any : {0, 1, 23, -5, 1000})
        EXPECT_EQ(TarifzeitJederzeit(any), "Tarif gilt zu jeder Zeit");
}

TEST(Tarifzeit, ArgumentOutsideItsRangeRaisesRangeError)
{
    // Wrapped in functions so that each call throws inside EXPECT_THROW. TarifzeitMobil has a row
    // for the hour only, because its second argument accepts values such as -1 and 255 as not a
    // workday.
    const struct {
        const char *name;
        std::function<void()> call;
    } rows[] = {
        {"National_hour_24", [] { TarifzeitNational(24, 0, 0); }},
        {"National_hour_minus_1", [] { TarifzeitNational(-1, 0, 0); }},
        {"National_day_type_4", [] { TarifzeitNational(10, 4, 0); }},
        {"National_zone_4", [] { TarifzeitNational(10, 0, 4); }},
        {"Mobil_hour_24", [] { TarifzeitMobil(24, 0); }},
        {"Euro_hour_24", [] { TarifzeitEuro(24, 0, 0); }},
        {"Euro_zone_3", [] { TarifzeitEuro(10, 3, 0); }},
        {"Welt_hour_24", [] { TarifzeitWelt(24, 0, 0); }},
        {"Welt_zone_4", [] { TarifzeitWelt(10, 4, 0); }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_THROW(r.call(), ERangeError);
    }
}
