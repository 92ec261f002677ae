#pragma once
// Date-times as the settings file stores them: days counted from day 1 =
// 1 January of year 1 (proleptic Gregorian), the fraction being the time of day.
namespace qb {

using TDateTime = double;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// The calendar's last day, 31 December 9999.
constexpr double LastDayNumber = 3652059;
// Whether a stored date-time names a moment of the calendar: finite, and from
// 1 January 1, 0:00 to the end of 31 December 9999 (after the ms rounding of
// the decoding, so 31 December 9999 23:59:59.9999 is past it).
bool IsValidDateTime(TDateTime value);

// Throw EConvertError for an impossible date (years 1-9999) or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
// A value before day 1 decodes as 0, 0, 0. The date follows the same ms
// rounding as DecodeTime, so 23:59:59.9999 reads as 0:00 of the next day.
// A value that is not finite or lies beyond the calendar on either side (more
// than 3652059 days from day 0) throws EConvertError, as do DecodeTime and
// WeekDay: no day number that large is ever stored or computed.
void DecodeDate(TDateTime value, int &year, int &month, int &day);
// Throws the EConvertError of DecodeDate for a value it refuses.
void CheckDecodable(TDateTime value);
// The fraction is rounded to whole milliseconds first, so 31 s never reads as 30.999 s.
// A negative value throws EDivByZero (the old split failed the same way).
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec);

// 0 Sunday ... 6 Saturday (the day number mod 7).
int WeekDay(TDateTime value);
// 1 Sunday ... 7 Saturday, the old run-time library's count.
int DayOfWeek(TDateTime value);

// From the program's clock (platform/core/clock.h): local wall time.
TDateTime Now();
TDateTime Date(); // today, whole days
TDateTime Time(); // the fraction of Now()

} // namespace qb
