#pragma once
// The Telekom tariffs of 1996/97: seconds per charge unit by hour, zone or
// network and kind of day, and the texts that name the tariff periods.
// One charge unit costs 0.12 DM everywhere (CityPlus: its own price below);
// each reader keeps that price itself.
#include <array>
#include <cstddef>
#include <string>

#include "platform/core/numbers.h"
#include "platform/core/real48.h"

namespace qb {

// A fixed array whose every index is checked: an index outside 0..N-1 throws
// ERangeError, as the old program's range-checked indexing did.
template <typename T, std::size_t N>
struct CheckedArray {
    std::array<T, N> items{};

    const T &operator[](long long i) const
    {
        return items[static_cast<std::size_t>(CheckRange(i, 0, static_cast<long long>(N) - 1))];
    }
    T &operator[](long long i)
    {
        return items[static_cast<std::size_t>(CheckRange(i, 0, static_cast<long long>(N) - 1))];
    }
    static constexpr std::size_t size() { return N; }
};

// [hour 0-23][zone 0 City, 1 Region 50, 2 Region 200, 3 Fern][day type 0-3], s per unit.
// The day type is the calendar's code: 0 workday, 1 Saturday or Sunday,
// 2 enabled holiday, 3 workday from 27 to 30 December.
using NationalTable = CheckedArray<CheckedArray<CheckedArray<Real48, 4>, 4>, 24>;
// [hour][0 CityPlus s per unit, 1 CityWeekend s per unit, 2 CityPlus Pf per unit,
// 3 CityWeekend Pf per unit]
using CitySpecialTable = CheckedArray<CheckedArray<Real48, 4>, 24>;
// [hour][network 0 D1 and D2, 1 E-Plus, 2 C-Netz][day type 0-3], s per unit
using MobileTable = CheckedArray<CheckedArray<CheckedArray<Real48, 4>, 3>, 24>;
// [hour][zone 0 Euro 1, 1 Euro 2, 2 Euro City][0 workday, 1 Saturday or Sunday], s per unit
using EuroTable = CheckedArray<CheckedArray<CheckedArray<Real48, 2>, 3>, 24>;
// [hour][zone 0 Welt 1 ... 3 Welt 4][0 workday, 1 Saturday or Sunday], s per unit
using WorldTable = CheckedArray<CheckedArray<CheckedArray<Real48, 2>, 4>, 24>;

extern const NationalTable TarifNational;
extern const CitySpecialTable TarifCitySpezial;
extern const MobileTable TarifMobilfunk;
extern const EuroTable TarifEuro;
extern const WorldTable TarifWelt;
// [0 01802, 1 01803, 2 01805], s per unit; 0 = one unit for the whole call.
extern const CheckedArray<Word, 3> Takt0180;
// [0 01901 ... 8 01909], s per unit.
extern const CheckedArray<Byte, 9> Takt0190;

// Names of the tariff period in force at an hour (0-23), as the counter and
// the calculators show them. Zones use the index orders of the tables.
// Weekend: any value but 0 means the day is not an ordinary workday.
// An hour, day type or zone outside its range throws ERangeError.
std::string TarifzeitNational(int Hour, int TagesTyp, int Zone);
std::string TarifzeitMobil(int Hour, int Weekend);
std::string TarifzeitEuro(int Hour, int Zone, int Weekend);
std::string TarifzeitWelt(int Hour, int Zone, int Weekend);
// 0137/0138, 0180x and 0190x numbers cost the same at any hour; the argument is not used.
std::string TarifzeitJederzeit(int Ignored);

} // namespace qb
