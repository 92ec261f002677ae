#include "tariff/ostern.h"

#include <cmath>
#include <cstddef>

#include "tariff/werkzeug.h"

namespace qb {

std::string FeiertagsnamenPuffer;

namespace {

// Names are text of at most 255 characters, as the old short strings were.
// The text is UTF-8, so the cut counts characters, never splitting one.
constexpr std::size_t MaxNamesLength = 255;

void cutToMaxLength(std::string &text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue; // continuation byte of the same character
        if (++characters > MaxNamesLength) {
            text.resize(i);
            return;
        }
    }
}

struct Feiertag {
    int switchIndex; // index in FeiertagAktiv
    const char *name;
};

} // namespace

TDateTime Ostersonntag(int Year)
{
    // Gauss with the constants M = 24 and N = 5 of the years 1900-2099.
    const Integer a = CheckedMod<Integer>(Year, 19);
    const Integer b = CheckedMod<Integer>(Year, 4);
    const Integer c = CheckedMod<Integer>(Year, 7);
    const Integer d = CheckedMod<Integer>(CheckedAdd<Integer>(CheckedMul<Integer>(19, a), 24), 30);
    const Integer e = CheckedMod<Integer>(
        CheckedAdd<Integer>(CheckedAdd<Integer>(CheckedAdd<Integer>(CheckedMul<Integer>(2, b),
                                                                    CheckedMul<Integer>(4, c)),
                                                CheckedMul<Integer>(6, d)),
                            5),
        7);
    Integer day = CheckedAdd<Integer>(CheckedAdd<Integer>(22, d), e); // day of March, past 31 into April
    // Easter never falls after 25 April: 26 April becomes 19 April, and
    // 25 April becomes 18 April in the years whose cycle needs it.
    if (day == 57)
        day = 50;
    else if (day == 56 && a > 10)
        day = 49;
    if (day <= 31)
        return EncodeDate(Year, 3, day);
    return EncodeDate(Year, 4, day - 31);
}

TDateTime Karfreitag(int Year)
{
    return Ostersonntag(Year) - 2;
}

TDateTime Ostermontag(int Year)
{
    return Ostersonntag(Year) + 1;
}

TDateTime Himmelfahrt(int Year)
{
    return Ostersonntag(Year) + 39;
}

TDateTime Pfingstsonntag(int Year)
{
    return Ostersonntag(Year) + 49;
}

TDateTime Pfingstmontag(int Year)
{
    return Ostersonntag(Year) + 49 + 1;
}

Integer TagesTyp(TDateTime day, std::string &Names)
{
    const TDateTime date = std::floor(day);
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(date, year, month, dayOfMonth);

    const int weekday = WeekDay(date); // 0 Sunday ... 6 Saturday
    const bool weekend = weekday == 0 || weekday == 6;
    Integer result = weekend ? 1 : 0;
    if (date >= EncodeDate(year, 12, 27) && date <= EncodeDate(year, 12, 30))
        result = weekend ? 1 : 3;

    const TDateTime easter = Ostersonntag(year);
    // The order in which the names are appended when two holidays share a date.
    const struct {
        TDateTime date;
        Feiertag holiday;
    } holidays[] = {
        {easter, {3, " (Ostersonntag)"}},
        {easter + 1, {4, " (Ostermontag)"}},
        {easter - 2, {2, " (Karfreitag)"}},
        {easter + 49, {6, " (Pfingstsonntag)"}},
        {easter + 50, {7, " (Pfingstmontag)"}},
        {easter + 39, {5, " (Himmelfahrt)"}},
        {EncodeDate(year, 12, 24), {9, " (Heiligabend)"}},
        {EncodeDate(year, 12, 25), {10, " (1. Weihnachtstag)"}},
        {EncodeDate(year, 12, 26), {11, " (2. Weihnachtstag)"}},
        {EncodeDate(year, 12, 31), {12, " (Silvester)"}},
        {EncodeDate(year, 1, 1), {0, " (Neujahr)"}},
        {EncodeDate(year, 10, 3), {8, " (Tag der dt. Einheit)"}},
        {EncodeDate(year, 5, 1), {1, " (Tag der Arbeit)"}},
    };
    for (const auto &h : holidays) {
        if (FeiertagAktiv[static_cast<std::size_t>(h.holiday.switchIndex)] && h.date == date) {
            result = 2;
            Names += h.holiday.name;
            cutToMaxLength(Names);
        }
    }
    return result;
}

void resetOstern()
{
    FeiertagsnamenPuffer.clear();
}

} // namespace qb
