#pragma once
// Number and date formatting and parsing in the manner of the old run-time
// library, over the format record of the regional settings. Nothing here asks
// the host locale: digits come from std::to_chars / std::from_chars only.
#include <string>
#include <string_view>

#include "platform/core/datetime.h"
#include "platform/core/numbers.h"
#include "platform/core/regional.h"

namespace qb {

// ---- numbers to text

// Picture formatting: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal separator (shown only when decimals follow),
// "," anywhere: thousands separators, "E+0"/"E-0" an exponent, up to three
// sections "positive;negative;zero", quoted text and any other character
// literal. The value is taken to 18 significant decimal digits and those
// digits are rounded half away from zero at the pattern's places, so 0.125
// with "0.00" gives "0,13". "#" of 0 gives "". A value that rounds to zero
// shows no minus sign.
// NaN, infinities and values of 2^63 and more throw EConvertError
// "Invalid floating point operation", here and in FloatToStrFixed.
std::string FormatFloat(std::string_view pattern, long double value,
                        const FormatSettings &fmt = Regional());

// Fixed-point text with `digits` decimals after rounding to `precision`
// significant digits ("5,00" for 5 with 7 and 2). A value with more than
// `precision` digits before the point is shown in scientific form.
std::string FloatToStrFixed(long double value, int precision, int digits,
                            const FormatSettings &fmt = Regional());

std::string IntToStr(long long value);

// ---- text to numbers

// Decimal (or "$" hexadecimal) 32-bit integer, leading blanks allowed, nothing
// after the digits. Throws EConvertError "'abc' is not a valid integer value".
Longint StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, Longint &value);

// Float with the regional decimal separator and no thousands separator:
// blanks around, optional sign, digits with at most one separator, optional
// exponent "E[+|-]digits". StrToFloat throws EConvertError
// "'x' is not a valid floating point value"; TextToFloat returns false and
// leaves value unchanged.
long double StrToFloat(std::string_view text, const FormatSettings &fmt = Regional());
bool TextToFloat(std::string_view text, long double &value,
                 const FormatSettings &fmt = Regional());
// As TextToFloat, but the number is cut (not rounded) after `decimals`
// decimal places on its decimal digits, so "0,29" cut to 2 stays 0.29 where
// Trunc(0.29 * 100) would give 28 Pf.
bool TextToFloatCut(std::string_view text, int decimals, long double &value,
                    const FormatSettings &fmt = Regional());

// ---- date-times

// Patterns: d dd (day), ddd (short day name), dddd (long day name), ddddd
// (short date), dddddd (long date); m mm (month, or minutes right after an
// hour), mmm mmmm (month names); yy yyyy; h hh (hh and longer: two digits);
// n nn (minutes); s ss; z zzz (ms); t tt (short, long time); c (short date
// and, unless 0:00, long time); am/pm a/p ampm (12-hour clock); "/" the date
// separator, ":" the time separator; '...' and "..." literal; letters match
// without regard to case. Whole days are ignored by the time fields, so
// "hhh:mm:ss" of a duration of 25 h gives "01:00:00". A time field of a
// negative value throws EDivByZero.
// A value that DecodeDate refuses (not finite, beyond 31 December 9999)
// throws its EConvertError whatever the pattern, before any text is made.
std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const FormatSettings &fmt = Regional());

// Dates in the order of ShortDateFormat with DateSeparator ("7.9.97",
// "07.09.1997", "7.9" for this year; two-digit years in the clock's century);
// times "h[:m[:s[,ms]]]" with TimeSeparator and the decimal separator, an
// optional AM/PM marker; date-times a date, blanks, a time. The whole text
// must be read. Errors: EConvertError "'x' is not a valid date", "... time",
// "... date and time".
TDateTime StrToDate(std::string_view text, const FormatSettings &fmt = Regional());
TDateTime StrToTime(std::string_view text, const FormatSettings &fmt = Regional());
TDateTime StrToDateTime(std::string_view text, const FormatSettings &fmt = Regional());
bool TryStrToDate(std::string_view text, TDateTime &value, const FormatSettings &fmt = Regional());
bool TryStrToTime(std::string_view text, TDateTime &value, const FormatSettings &fmt = Regional());
bool TryStrToDateTime(std::string_view text, TDateTime &value,
                      const FormatSettings &fmt = Regional());

} // namespace qb
