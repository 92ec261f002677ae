// Date-times to text.
#include "platform/core/format.h"

#include <cmath>

namespace qb {

namespace {

// Folds ASCII letters only and ignores the locale, so the bytes of a UTF-8 character pass through
// unchanged.
char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isLetter(char c)
{
    const char u = upper(c);
    return u >= 'A' && u <= 'Z';
}

// Needs i <= s.size(): the subtraction below is unsigned and would wrap for a larger index.
bool matchesAt(std::string_view s, std::size_t i, std::string_view word)
{
    if (s.size() - i < word.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (upper(s[i + k]) != upper(word[k]))
            return false;
    return true;
}

// Pads with zeros on the left but never cuts: 7 at width 2 gives "07", 1997 at width 2 stays
// "1997".
std::string number(int v, std::size_t width)
{
    std::string s = IntToStr(v);
    if (s.size() < width)
        s.insert(0, width - s.size(), '0');
    return s;
}

// The parts of one value, decoded on first use, so that a pattern of time
// fields only never asks for a date and the other way round.
class Parts {
public:
    explicit Parts(TDateTime v) : value(v) {}
    TDateTime value;

    int year() { date(); return m_y; }
    int month() { date(); return m_m; }
    int day() { date(); return m_d; }
    int hour() { time(); return m_h; }
    int minute() { time(); return m_n; }
    int second() { time(); return m_s; }
    int msec() { time(); return m_ms; }

private:
    void date()
    {
        if (!m_haveDate)
            DecodeDate(value, m_y, m_m, m_d);
        // Set only after DecodeDate has returned; the flag is needed because 0, 0, 0 is a valid
        // result for values before day 1.
        m_haveDate = true;
    }
    void time()
    {
        if (!m_haveTime)
            DecodeTime(value, m_h, m_n, m_s, m_ms);
        m_haveTime = true;
    }
    bool m_haveDate = false, m_haveTime = false;
    int m_y = 0, m_m = 0, m_d = 0, m_h = 0, m_n = 0, m_s = 0, m_ms = 0;
};

// Whether the pattern has an AM/PM field outside quotes, which turns every
// hour field of it to the 12-hour clock.
bool uses12HourClock(std::string_view pat)
{
    for (std::size_t i = 0; i < pat.size(); ++i) {
        const char c = pat[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = pat.find(c, i + 1);
            // An unclosed quote makes the rest of the pattern literal, so no marker can follow it.
            if (close == std::string_view::npos)
                return false;
            i = close;
        } else if (matchesAt(pat, i, "am/pm") || matchesAt(pat, i, "a/p") || matchesAt(pat, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Expands one pattern onto the end of out, calling itself for the regional formats behind ddddd, t
// and c. Each call judges the 12-hour clock and the last field from its own pattern, so in "t
// am/pm" the marker leaves the hours of ShortTimeFormat alone.
void append(std::string &out, std::string_view pat, Parts &p, const FormatSettings &fmt, int depth)
{
    if (depth > 2) // a regional pattern that names itself
        return;
    const bool twelve = uses12HourClock(pat);
    char lastToken = ' ';
    std::size_t i = 0;
    while (i < pat.size()) {
        const char starter = pat[i++];
        char token = upper(starter);
        // Only letters update lastToken, so separators and quoted text between hour and "m" do not
        // matter. The stored token is the changed one: in "h:m m" the first "m" becomes N, and the
        // second is the month again.
        if (isLetter(token)) {
            // "m" right after an hour field is the minutes ("hh:mm").
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        // Consumes the rest of a run, i already being past its first character. It compares the
        // exact character, so "dD" is two day fields, not one "dd".
        auto count = [&] {
            std::size_t n = 1;
            while (i < pat.size() && pat[i] == starter) {
                ++i;
                ++n;
            }
            return n;
        };
        switch (token) {
        case 'Y': {
            const std::size_t n = count();
            out += n <= 2 ? number(p.year() % 100, 2) : number(p.year(), 4);
            break;
        }
        case 'M': {
            const std::size_t n = count();
            // Month 0 comes from a value before day 1: the numeric forms print it as 0, while the
            // name forms print nothing, since the index would be -1.
            if (n <= 2)
                out += number(p.month(), n);
            else if (p.month() >= 1)
                out += n == 3 ? fmt.ShortMonthNames[static_cast<std::size_t>(p.month() - 1)]
                              : fmt.LongMonthNames[static_cast<std::size_t>(p.month() - 1)];
            break;
        }
        case 'D': {
            const std::size_t n = count();
            if (n <= 2)
                out += number(p.day(), n);
            else if (n == 3)
                out += fmt.ShortDayNames[static_cast<std::size_t>(WeekDay(p.value))];
            else if (n == 4)
                out += fmt.LongDayNames[static_cast<std::size_t>(WeekDay(p.value))];
            else
                append(out, n == 5 ? fmt.ShortDateFormat : fmt.LongDateFormat, p, fmt, depth + 1);
            break;
        }
        case 'H': {
            const std::size_t n = count();
            int h = p.hour();
            // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
            if (twelve) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += number(h, n == 1 ? 1 : 2); // "hhh" still gives two digits
            break;
        }
        case 'N': {
            const std::size_t n = count();
            out += number(p.minute(), n == 1 ? 1 : 2);
            break;
        }
        case 'S': {
            const std::size_t n = count();
            out += number(p.second(), n == 1 ? 1 : 2);
            break;
        }
        case 'Z': {
            const std::size_t n = count();
            out += number(p.msec(), n == 1 ? 1 : 3);
            break;
        }
        case 'T': {
            const std::size_t n = count();
            append(out, n == 1 ? fmt.ShortTimeFormat : fmt.LongTimeFormat, p, fmt, depth + 1);
            break;
        }
        case 'C': {
            // The length is of no interest, but the call must consume the run, or "cc" would print
            // the date twice.
            count();
            append(out, fmt.ShortDateFormat, p, fmt, depth + 1);
            // The first test keeps a whole negative day away from the time fields, which would
            // throw EDivByZero. The second catches a fraction that rounds to 0:00: 23:59:59.9999
            // prints just the next day's date.
            if (p.value != std::floor(p.value) &&
                (p.hour() != 0 || p.minute() != 0 || p.second() != 0 || p.msec() != 0)) {
                out += ' ';
                append(out, fmt.LongTimeFormat, p, fmt, depth + 1);
            }
            break;
        }
        case 'A': {
            // Steps back to the "a" itself, as i has already moved past it; the offsets below
            // count from there.
            const std::size_t at = i - 1;
            if (matchesAt(pat, at, "am/pm")) {
                // The marker keeps the case the pattern writes it in.
                out.append(pat.substr(p.hour() >= 12 ? at + 3 : at, 2));
                i = at + 5;
            } else if (matchesAt(pat, at, "a/p")) {
                out += pat[p.hour() >= 12 ? at + 2 : at];
                i = at + 3;
            } else if (matchesAt(pat, at, "ampm")) {
                out += p.hour() >= 12 ? fmt.TimePMString : fmt.TimeAMString;
                i = at + 4;
            } else {
                // A lone "a" is printed as it stands, yet it has become lastToken, so an "m" after
                // it is a month even if an hour came before.
                out += starter;
            }
            break;
        }
        case '/':
            out += fmt.DateSeparator;
            break;
        case ':':
            out += fmt.TimeSeparator;
            break;
        case '"':
        case '\'': {
            const std::size_t close = pat.find(starter, i);
            // Without a closing quote the literal runs to the end of the pattern, and i must then
            // stop at the end rather than one past it.
            const std::size_t end = close == std::string_view::npos ? pat.size() : close;
            out.append(pat.substr(i, end - i));
            i = end == pat.size() ? end : end + 1;
            break;
        }
        default:
            out += starter;
        }
    }
}

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value, const FormatSettings &fmt)
{
    // Once this passes, decoding can fail only for a time field of a negative value.
    CheckDecodable(value);
    std::string out;
    // One Parts object serves the nested patterns too, so date and time are each decoded at most
    // once per call.
    Parts parts(value);
    append(out, pattern, parts, fmt, 0);
    return out;
}

} // namespace qb
