#include "platform/core/datetime.h"

#include "platform/core/clock.h"
#include "platform/core/errors.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qb {

namespace {

constexpr long long MSecsPerDay = 86400000;

// The shortest text that reads back as the value ("1000057850399", "nan").
std::string invalidDateTimeText(TDateTime value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return "'" + std::string(buf, res.ptr) + "' is not a valid date and time";
}

// Days from 1 January of year 1 to the day before 1 January of `year`.
long long daysBeforeYear(int year)
{
    const long long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Whole days and milliseconds of the day. The fraction is rounded to whole
// ms first: near day 729000 a double resolves only about 10 microseconds, so
// a whole 31 s would otherwise split as 30.999 s. A fraction that rounds up
// to 24:00 belongs to the next day.
void split(TDateTime value, long long &days, long long &msOfDay)
{
    // Checked first: beyond this the whole days no longer fit the integer
    // types below, and the year of a day number above some 7.8e11 not an int.
    if (!std::isfinite(value) || std::fabs(value) >= LastDayNumber + 1)
        throw EConvertError(invalidDateTimeText(value));
    const long double whole = std::floor(static_cast<long double>(value));
    days = static_cast<long long>(whole);
    msOfDay = std::llround((static_cast<long double>(value) - whole) * MSecsPerDay);
    if (msOfDay >= MSecsPerDay) {
        msOfDay -= MSecsPerDay;
        ++days;
    }
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool IsValidDateTime(TDateTime value)
{
    if (!std::isfinite(value) || value < 1 || value >= LastDayNumber + 1)
        return false;
    long long days = 0, ms = 0;
    split(value, days, ms);
    return days <= LastDayNumber;
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw EConvertError("Invalid argument to date encode");
    long long n = daysBeforeYear(year);
    for (int m = 1; m < month; ++m)
        n += DaysInMonth(year, m);
    return static_cast<TDateTime>(n + day);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        throw EConvertError("Invalid argument to time encode");
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return static_cast<TDateTime>(static_cast<long double>(ms) / MSecsPerDay);
}

namespace {

// Whole days of a value the calendar can decode: split's range, and on the
// upper side no day after 31 December 9999 once the ms are rounded.
long long calendarDays(TDateTime value, long long &ms)
{
    long long n = 0;
    split(value, n, ms);
    if (n > LastDayNumber) // 31 December 9999 23:59:59.9995 and later
        throw EConvertError(invalidDateTimeText(value));
    return n;
}

} // namespace

void CheckDecodable(TDateTime value)
{
    long long ms = 0;
    calendarDays(value, ms);
}

void DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    long long ms = 0;
    const long long n = calendarDays(value, ms);
    if (n <= 0) { // before 1 January of year 1: no calendar date
        year = month = day = 0;
        return;
    }
    // Walk down 400-, 100-, 4- and 1-year cycles from day 1.
    long long t = n - 1;
    const long long y400 = t / 146097;
    t %= 146097;
    long long y100 = t / 36524;
    t %= 36524;
    if (y100 == 4) { // 31 December of a year divisible by 400
        y100 = 3;
        t += 36524;
    }
    const long long y4 = t / 1461;
    t %= 1461;
    long long y1 = t / 365;
    t %= 365;
    if (y1 == 4) { // 31 December of a leap year
        y1 = 3;
        t += 365;
    }
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    month = 1;
    int dayOfYear = static_cast<int>(t); // 0-based
    while (dayOfYear >= DaysInMonth(year, month)) {
        dayOfYear -= DaysInMonth(year, month);
        ++month;
    }
    day = dayOfYear + 1;
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec)
{
    if (value < 0)
        throw EDivByZero();
    long long days = 0, ms = 0;
    split(value, days, ms);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int WeekDay(TDateTime value)
{
    long long days = 0, ms = 0;
    split(value, days, ms);
    const long long r = days % 7;
    return static_cast<int>(r < 0 ? r + 7 : r);
}

int DayOfWeek(TDateTime value)
{
    return WeekDay(value) + 1;
}

TDateTime Now()
{
    return clock().localNow();
}

TDateTime Date()
{
    return std::floor(Now());
}

TDateTime Time()
{
    const TDateTime now = Now();
    return now - std::floor(now);
}

} // namespace qb
