/*
 * Expands compact tariff blocks into tables with one entry for each hour, and names the tariff
 * period for a given hour. The tables are constant globals filled from bands of hours; the naming
 * functions do not read them but repeat the hour limits in their own conditions. A change to a
 * band therefore needs the matching change in the text function, or the period shown will disagree
 * with the units charged.
 */
#include "tariff/tarifdat.h"

#include <initializer_list>

#include "platform/core/errors.h"

namespace qb {

namespace {

// The tables are written the way the tariff leaflets read: for each band of
// hours, one block with every zone and kind of day. The literals are long
// double so that every value is the nearest 48-bit value of its decimal
// (22.5, 5.63, 12.8 ...), not of a double in between.
template <typename Block>
struct HourBand {
    // Both ends are inclusive, and only a pointer to the block is kept, so one block can serve
    // several bands.
    int first;
    int last;
    const Block *block;
};

template <std::size_t Z, std::size_t D>
using Block3 = long double[Z][D];

// Z and D can't be deduced from nested braces, so each call names them, as in byHourBands<4, 4>.
template <std::size_t Z, std::size_t D>
CheckedArray<CheckedArray<CheckedArray<Real48, D>, Z>, 24>
byHourBands(std::initializer_list<HourBand<Block3<Z, D>>> bands)
{
    CheckedArray<CheckedArray<CheckedArray<Real48, D>, Z>, 24> table;
    // Nothing checks that the bands cover the day: an hour left out keeps its default value, and
    // where bands overlap the later one wins. The national bands hold 2, 3, 4, 3, 6, 3 and 3
    // hours, 24 in all.
    for (const auto &band : bands)
        for (int h = band.first; h <= band.last; ++h)
            for (std::size_t z = 0; z < Z; ++z)
                for (std::size_t d = 0; d < D; ++d)
                    table[h][z][d] = Real48((*band.block)[z][d]);
    return table;
}

// National calls: rows City, Region 50, Region 200, Fern; columns day type
// 0 workday, 1 Saturday/Sunday, 2 holiday, 3 workday 27-30 December.
const long double nationalMondschein[4][4] = { // 21-23 and 0-1 h
    {240.0L, 240.0L, 240.0L, 240.0L},
    {60.0L, 60.0L, 60.0L, 60.0L},
    {36.0L, 36.0L, 36.0L, 36.0L},
    {30.0L, 30.0L, 36.0L, 36.0L},
};
// Only the workday columns 0 and 3 outside City differ from the Mondschein block; weekends and
// holidays keep its values, which is why TarifzeitNational names no Nachttarif for them.
const long double nationalNacht[4][4] = { // 2-4 h
    {240.0L, 240.0L, 240.0L, 240.0L},
    {120.0L, 60.0L, 60.0L, 120.0L},
    {120.0L, 36.0L, 36.0L, 120.0L},
    {120.0L, 30.0L, 36.0L, 120.0L},
};
const long double nationalFreizeit[4][4] = { // 5-8 and 18-20 h
    {150.0L, 150.0L, 150.0L, 150.0L},
    {45.0L, 45.0L, 45.0L, 45.0L},
    {22.5L, 22.5L, 36.0L, 36.0L},
    {21.5L, 21.5L, 36.0L, 36.0L},
};
const long double nationalVormittag[4][4] = { // 9-11 h
    {90.0L, 150.0L, 150.0L, 90.0L},
    {26.0L, 45.0L, 45.0L, 36.0L},
    {13.0L, 22.5L, 36.0L, 36.0L},
    {12.0L, 21.5L, 36.0L, 36.0L},
};
// Differs from the morning block only on ordinary workdays outside City, for example 30 s instead
// of 26 s for Region 50.
const long double nationalNachmittag[4][4] = { // 12-17 h
    {90.0L, 150.0L, 150.0L, 90.0L},
    {30.0L, 45.0L, 45.0L, 36.0L},
    {14.0L, 22.5L, 36.0L, 36.0L},
    {13.5L, 21.5L, 36.0L, 36.0L},
};

// Mobile networks: rows D1/D2, E-Plus, C-Netz; columns day type 0-3.
const long double mobilNebenzeit[3][4] = { // 18-23 and 0-8 h
    {13.0L, 13.0L, 13.0L, 13.0L},
    {12.8L, 12.8L, 12.8L, 12.8L},
    {11.5L, 11.5L, 11.5L, 11.5L},
};
// Only column 0 has shorter units than the other hours, so the remaining day types cost the same
// around the clock.
const long double mobilHauptzeit[3][4] = { // 9-17 h
    {5.4L, 13.0L, 13.0L, 13.0L},
    {5.3L, 12.8L, 12.8L, 12.8L},
    {5.4L, 11.5L, 11.5L, 11.5L},
};

// Europe: rows Euro 1, Euro 2, Euro City; columns workday, Saturday/Sunday.
const long double euroSpar[3][2] = { // 18-23 and 0-7 h
    {9.0L, 9.0L},
    {5.63L, 5.63L},
    {9.0L, 9.0L},
};
// Euro 2 has 5.63 s in both blocks, and the weekend column does not change either.
const long double euroStandard[3][2] = { // 8-17 h
    {7.5L, 9.0L},
    {5.63L, 5.63L},
    {8.6L, 9.0L},
};

// World: rows Welt 1 to Welt 4; columns workday, Saturday/Sunday.
const long double weltStandard[4][2] = { // 14-23 and 0-2 h
    {5.0L, 5.46L},
    {3.0L, 3.0L},
    {2.6L, 2.6L},
    {2.31L, 2.31L},
};
// Only Welt 1 on workdays changes with the hour, from 5.0 to 5.46 s.
const long double weltSpar[4][2] = { // 3-13 h
    {5.46L, 5.46L},
    {3.0L, 3.0L},
    {2.6L, 2.6L},
    {2.31L, 2.31L},
};

CitySpecialTable makeCitySpezial()
{
    // CityPlus s, CityWeekend s, CityPlus Pf, CityWeekend Pf
    const long double nacht[4] = {240.0L, 240.0L, 12.0L, 12.0L}; // 21-23 and 0-4 h
    const long double tag[4] = {90.0L, 240.0L, 6.0L, 12.0L};     // 5-20 h
    CitySpecialTable table;
    for (int h = 0; h < 24; ++h) {
        // Hour 20 still takes the day row and hour 21 the night row; only the CityPlus columns
        // differ between the two.
        const long double *row = (h >= 5 && h <= 20) ? tag : nacht;
        for (int c = 0; c < 4; ++c)
            table[h][c] = Real48(row[c]);
    }
    return table;
}

void checkHour(int hour)
{
    CheckRange(hour, 0, 23);
}

} // namespace

// These globals are filled by function calls, so the initialiser of a global in another source
// file must not rely on them being ready.
const NationalTable TarifNational = byHourBands<4, 4>({
    {0, 1, &nationalMondschein},
    {2, 4, &nationalNacht},
    {5, 8, &nationalFreizeit},
    {9, 11, &nationalVormittag},
    {12, 17, &nationalNachmittag},
    {18, 20, &nationalFreizeit},
    {21, 23, &nationalMondschein},
});

const CitySpecialTable TarifCitySpezial = makeCitySpezial();

const MobileTable TarifMobilfunk = byHourBands<3, 4>({
    {0, 8, &mobilNebenzeit},
    {9, 17, &mobilHauptzeit},
    {18, 23, &mobilNebenzeit},
});

const EuroTable TarifEuro = byHourBands<3, 2>({
    {0, 7, &euroSpar},
    {8, 17, &euroStandard},
    {18, 23, &euroSpar},
});

const WorldTable TarifWelt = byHourBands<4, 2>({
    {0, 2, &weltStandard},
    {3, 13, &weltSpar},
    {14, 23, &weltStandard},
});

// The first entry is 0, so a reader has to test for it before dividing a duration by the unit.
const CheckedArray<Word, 3> Takt0180 = {{0, 30, 15}};
const CheckedArray<Byte, 9> Takt0190 = {{6, 6, 6, 9, 6, 9, 3, 2, 3}};

std::string TarifzeitNational(int Hour, int TagesTyp, int Zone)
{
    checkHour(Hour);
    CheckRange(TagesTyp, 0, 3);
    CheckRange(Zone, 0, 3);
    const bool city = Zone == 0;
    // Day type 3 is not caught here: 27 to 30 December use the workday names below.
    if (TagesTyp == 1 || TagesTyp == 2) {
        if (Hour >= 5 && Hour <= 20)
            return "Freizeittarif: 5-21 Uhr";
        return "Mondscheintarif: 21-5 Uhr";
    }
    if (Hour >= 2 && Hour <= 4)
        return "Nachttarif: 21-5 Uhr";
    if (Hour >= 5 && Hour <= 8)
        return "Freizeittarif: 5-9 Uhr";
    if (Hour >= 9 && Hour <= 11)
        return city ? "Vormittagstarif: 9-18 Uhr" : "Vormittagstarif: 9-12 Uhr";
    if (Hour >= 12 && Hour <= 17)
        return "Nachmittagstarif: 12-18 Uhr";
    if (Hour >= 18 && Hour <= 20)
        return "Freizeittarif: 18- 21 Uhr";
    // City keeps 240 s from 21 h until 5 h, while the other zones change their unit at 2 h, hence
    // the two end times.
    return city ? "Mondscheintarif: 21-5 Uhr" : "Mondscheintarif: 21-2 Uhr";
}

std::string TarifzeitMobil(int Hour, int Weekend)
{
    checkHour(Hour);
    if (Weekend != 0)
        return "Mondscheintarif: 24 h";
    // On workdays the name changes more often than the unit, which switches only at 9 h and 18 h;
    // the hours in the text give that wider span.
    if (Hour >= 2 && Hour <= 4)
        return "Nachttarif: 18-9 Uhr";
    if ((Hour >= 5 && Hour <= 8) || (Hour >= 18 && Hour <= 20))
        return "Freizeittarif: 18-9 Uhr";
    if (Hour >= 9 && Hour <= 11)
        return "Vormittagstarif: 9-18 Uhr";
    if (Hour >= 12 && Hour <= 17)
        return "Nachmittagstarif: 9-18 Uhr";
    return "Mondscheintarif: 18-9 Uhr";
}

std::string TarifzeitEuro(int Hour, int Zone, int Weekend)
{
    checkHour(Hour);
    CheckRange(Zone, 0, 2);
    // The zone is tested before the weekend because Euro 2 has one unit at all times, so a Sunday
    // also gives the standard name.
    if (Zone == 1)
        return "Standardtarif: 24 h";
    if (Weekend != 0)
        return "Spartarif: 24 h";
    if (Hour >= 8 && Hour <= 17)
        return "Standardtarif: 8-18 Uhr";
    return "Spartarif: 18-8 Uhr";
}

std::string TarifzeitWelt(int Hour, int Zone, int Weekend)
{
    checkHour(Hour);
    CheckRange(Zone, 0, 3);
    // As for Euro 2, zones whose unit never changes are answered first; only Welt 1 reaches the
    // tests of day and hour.
    if (Zone != 0)
        return "Standardtarif: 24 h";
    if (Weekend != 0)
        return "Spartarif: 24 h";
    if (Hour >= 3 && Hour <= 13)
        return "Spartarif: 3-14 Uhr";
    return "Standardtarif: 14-3 Uhr";
}

std::string TarifzeitJederzeit(int)
{
    return "Tarif gilt zu jeder Zeit";
}

} // namespace qb
