// Text to numbers and date-times.
#include "platform/core/format.h"

#include <charconv>
#include <cmath>

namespace qb {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// A float text taken apart: value = sign 0.<digits> x 10^point.
struct FloatText {
    // "12,5" with a decimal comma is held as digits "125" and point 2; "1,5E3" as "15" and point
    // 4. Leading zeros stay in digits and count towards point.
    bool negative = false;
    std::string digits;
    long long point = 0;
};

// Accepts blanks, a sign, digits around an optional separator, an exponent and closing blanks, and
// nothing after them. `out` is written only on success.
bool scanFloat(std::string_view s, char decimalSeparator, FloatText &out)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    FloatText f;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        f.negative = s[i++] == '-';
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        f.digits += s[i++];
        ++intDigits;
    }
    if (i < s.size() && s[i] == decimalSeparator) {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            f.digits += s[i++];
            ++fracDigits;
        }
    }
    // One digit on either side is enough: "5," and ",5" pass, a separator alone does not.
    if (intDigits + fracDigits == 0)
        return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negExp = s[i++] == '-';
        // An exponent letter without a digit after it refuses the whole text, so "1E" is no
        // number.
        if (i >= s.size() || !isDigit(s[i]))
            return false;
        while (i < s.size() && isDigit(s[i])) {
            if (exponent < 1000000) // far beyond any float; stops the count from overflowing
                exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (negExp)
            exponent = -exponent;
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i != s.size())
        return false;
    f.point = static_cast<long long>(intDigits) + exponent;
    out = f;
    return true;
}

bool toLongDouble(const FloatText &f, long double &value)
{
    // Catches zeros and an empty digit string, which TextToFloatCut can leave behind. The sign is
    // dropped, so "-0" gives plain 0, and a huge exponent on a zero cannot cause a range error.
    if (f.digits.find_first_not_of('0') == std::string::npos) {
        value = 0;
        return true;
    }
    // Rebuilt with a point because from_chars ignores the locale and knows no other separator;
    // digits "125" with point 2 become "0.125e2". A result outside the range of long double
    // returns false and leaves `value` alone.
    const std::string text = "0." + f.digits + "e" + IntToStr(f.point);
    long double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return false;
    value = f.negative ? -v : v;
    return true;
}

// ---- date and time scanning, in the manner of the old run-time library

struct Scanner {
    std::string_view s;
    std::size_t pos = 0;

    void blanks()
    {
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
    }
    bool atEnd() const { return pos >= s.size(); }
    // Up to four digits: the old scanner stopped once the number reached 1000.
    bool number(int &n)
    {
        blanks();
        std::size_t i = pos;
        int v = 0;
        // The limit tests the value, not the digit count: "19970910" stops after 1997, while
        // "00012" is read whole as 12.
        while (i < s.size() && isDigit(s[i]) && v < 1000)
            v = v * 10 + (s[i++] - '0');
        if (i == pos)
            return false;
        pos = i;
        n = v;
        return true;
    }
    bool character(char c)
    {
        // The blanks stay skipped even if the character does not match, which is harmless to the
        // callers since each later step skips blanks as well.
        blanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool word(std::string_view w)
    {
        // An empty marker text in the settings must match nothing; otherwise any time would count
        // as AM.
        if (w.empty())
            return false;
        blanks();
        if (s.size() - pos < w.size())
            return false;
        for (std::size_t k = 0; k < w.size(); ++k) {
            // Only ASCII letters are folded to upper case; other bytes must match exactly.
            char a = s[pos + k], b = w[k];
            if (a >= 'a' && a <= 'z')
                a = static_cast<char>(a - 32);
            if (b >= 'a' && b <= 'z')
                b = static_cast<char>(b - 32);
            if (a != b)
                return false;
        }
        pos += w.size();
        return true;
    }
};

enum class DateOrder { MDY, DMY, YMD };

DateOrder dateOrder(std::string_view shortDateFormat)
{
    // The first day, month or year letter decides, so "dd.mm.yyyy" gives DMY. A format with none
    // of them counts as MDY.
    for (char c : shortDateFormat) {
        if (c == 'd' || c == 'D')
            return DateOrder::DMY;
        if (c == 'y' || c == 'Y')
            return DateOrder::YMD;
        if (c == 'm' || c == 'M')
            return DateOrder::MDY;
    }
    return DateOrder::MDY;
}

// Reads two numbers and an optional third from the scanner and leaves it behind the date, so that
// a time can follow. The scanner may have moved even when the result is false; `date` has not
// changed then.
bool scanDate(Scanner &sc, TDateTime &date, const FormatSettings &fmt)
{
    int n1 = 0, n2 = 0, n3 = 0;
    if (!(sc.number(n1) && sc.character(fmt.DateSeparator) && sc.number(n2)))
        return false;
    const DateOrder order = dateOrder(fmt.ShortDateFormat);
    int y = 0, m = 0, d = 0;
    // In "7.9." the second separator is consumed here although no number follows, and the date
    // then takes the current year.
    if (sc.character(fmt.DateSeparator) && sc.number(n3)) {
        switch (order) {
        case DateOrder::MDY: y = n3; m = n1; d = n2; break;
        case DateOrder::DMY: y = n3; m = n2; d = n1; break;
        case DateOrder::YMD: y = n1; m = n2; d = n3; break;
        }
        // A year of one or two digits gets the century of today's date: during 1997, "97" becomes
        // 1997 and "3" becomes 1903.
        if (y <= 99) {
            int cy = 0, cm = 0, cd = 0;
            DecodeDate(Date(), cy, cm, cd);
            y += cy / 100 * 100;
        }
    } else {
        // Without a third number the year is the current one. Only DMY puts the day first; YMD
        // reads the two numbers as month and day, like MDY.
        int cm = 0, cd = 0;
        DecodeDate(Date(), y, cm, cd);
        if (order == DateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    sc.character(fmt.DateSeparator); // a closing separator ("7.9.") is allowed
    sc.blanks();
    // Checked before EncodeDate, so a date such as 31.2. ends as a plain false.
    if (!IsValidDate(y, m, d))
        return false;
    date = EncodeDate(y, m, d);
    return true;
}

bool scanTime(Scanner &sc, TDateTime &time, const FormatSettings &fmt)
{
    // -1 means no marker found, 0 means AM and 12 means PM; the value is later added to the hour.
    // The marker may stand before or after the time, and the settings' own words are tried before
    // "AM" and "PM".
    int baseHour = -1;
    auto marker = [&] {
        if (sc.word(fmt.TimeAMString) || sc.word("AM"))
            baseHour = 0;
        else if (sc.word(fmt.TimePMString) || sc.word("PM"))
            baseHour = 12;
    };
    marker();
    int h = 0, m = 0, s = 0, ms = 0;
    if (!sc.number(h))
        return false;
    // Minutes, seconds and milliseconds are optional and stay 0, so "14" alone is 14:00. Once a
    // separator is read, however, its number must follow.
    if (sc.character(fmt.TimeSeparator)) {
        if (!sc.number(m))
            return false;
        if (sc.character(fmt.TimeSeparator)) {
            if (!sc.number(s))
                return false;
            if (sc.character(fmt.DecimalSeparator) && !sc.number(ms))
                return false;
        }
    }
    if (baseHour < 0)
        marker();
    if (baseHour >= 0) {
        // With a marker the hour must be 1 to 12, and 12 counts as 0 before the base is added: 12
        // AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        if (h == 0 || h > 12)
            return false;
        if (h == 12)
            h = 0;
        h += baseHour;
    }
    sc.blanks();
    if (h > 23 || m > 59 || s > 59 || ms > 999)
        return false;
    time = EncodeTime(h, m, s, ms);
    return true;
}

} // namespace

// Leading blanks are skipped, but closing ones are refused, unlike in scanFloat. `value` changes
// only on success.
bool TryStrToInt(std::string_view text, Longint &value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i < text.size() && text[i] == '$') {
        // Hexadecimal: up to eight digits, the bit pattern of the 32-bit value.
        ++i;
        const std::string_view hex = text.substr(i);
        if (hex.empty() || hex.size() > 8)
            return false;
        std::uint32_t u = 0;
        const auto res = std::from_chars(hex.data(), hex.data() + hex.size(), u, 16);
        if (res.ec != std::errc() || res.ptr != hex.data() + hex.size())
            return false;
        const Longint v = static_cast<Longint>(u);
        // Negated as unsigned, where wrapping is defined: "$FFFFFFFF" and "-$1" both give -1, and
        // "-$80000000" does not overflow.
        value = negative ? static_cast<Longint>(0u - u) : v;
        return true;
    }
    const std::string_view digits = text.substr(i);
    if (digits.empty() || !isDigit(digits[0]))
        return false;
    long long v = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot overflow however long the text is. The limit is
        // one above the largest Longint to let -2147483648 through; the positive value is refused
        // below.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL)
        return false;
    value = static_cast<Longint>(v);
    return true;
}

Longint StrToInt(std::string_view text)
{
    Longint v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(quoted(text) + " is not a valid integer value");
    return v;
}

bool TextToFloat(std::string_view text, long double &value, const FormatSettings &fmt)
{
    FloatText f;
    return scanFloat(text, fmt.DecimalSeparator, f) && toLongDouble(f, value);
}

long double StrToFloat(std::string_view text, const FormatSettings &fmt)
{
    long double v = 0;
    if (!TextToFloat(text, v, fmt))
        throw EConvertError(quoted(text) + " is not a valid floating point value");
    return v;
}

// Cuts towards zero instead of rounding, and does so on the decimal digits before the conversion,
// so binary rounding cannot alter the last digit kept. "1,239" with 2 decimals has point 1, keeps
// 3 digits and gives 1.23.
bool TextToFloatCut(std::string_view text, int decimals, long double &value, const FormatSettings &fmt)
{
    FloatText f;
    if (!scanFloat(text, fmt.DecimalSeparator, f))
        return false;
    // With the exponent already in `point`, the digits to keep are those up
    // to `decimals` places after it.
    const long long keep = f.point + decimals;
    // Nothing is left above the cut: "5E-3" with 2 decimals has point -2, so keep is 0, and the
    // empty digits then read as zero.
    if (keep <= 0)
        f.digits.clear();
    else if (keep < static_cast<long long>(f.digits.size()))
        f.digits.resize(static_cast<std::size_t>(keep));
    return toLongDouble(f, value);
}

bool TryStrToDate(std::string_view text, TDateTime &value, const FormatSettings &fmt)
{
    Scanner sc{text};
    TDateTime d = 0;
    // The whole text must be used up; anything left after the date makes it invalid.
    if (!scanDate(sc, d, fmt) || !sc.atEnd())
        return false;
    value = d;
    return true;
}

bool TryStrToTime(std::string_view text, TDateTime &value, const FormatSettings &fmt)
{
    Scanner sc{text};
    TDateTime t = 0;
    if (!scanTime(sc, t, fmt) || !sc.atEnd())
        return false;
    value = t;
    return true;
}

bool TryStrToDateTime(std::string_view text, TDateTime &value, const FormatSettings &fmt)
{
    Scanner sc{text};
    TDateTime d = 0, t = 0;
    // A date may stand alone or be followed by a time. If that fails, the whole text is read again
    // from its start as a time, so "14:30" gives a value with no day part.
    if (scanDate(sc, d, fmt) && (sc.atEnd() || (scanTime(sc, t, fmt) && sc.atEnd()))) {
        value = d + t;
        return true;
    }
    return TryStrToTime(text, value, fmt);
}

TDateTime StrToDate(std::string_view text, const FormatSettings &fmt)
{
    TDateTime v = 0;
    if (!TryStrToDate(text, v, fmt))
        throw EConvertError(quoted(text) + " is not a valid date");
    return v;
}

TDateTime StrToTime(std::string_view text, const FormatSettings &fmt)
{
    TDateTime v = 0;
    if (!TryStrToTime(text, v, fmt))
        throw EConvertError(quoted(text) + " is not a valid time");
    return v;
}

TDateTime StrToDateTime(std::string_view text, const FormatSettings &fmt)
{
    TDateTime v = 0;
    if (!TryStrToDateTime(text, v, fmt))
        throw EConvertError(quoted(text) + " is not a valid date and time");
    return v;
}

} // namespace qb
