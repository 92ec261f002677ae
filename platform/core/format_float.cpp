// Numbers to text: picture formatting and fixed-point text.
#include "platform/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace qb {

namespace {

// A value as decimal digits: 0.digits x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits; // significant digits without trailing zeros; empty for 0
    int exponent = 0;

    bool zero() const { return digits.empty(); }
};

void stripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// The decimal expansion of v to 18 significant digits: the digits the old
// run-time library worked with, before any rounding to the pattern's places.
Decimal toDecimal(long double v)
{
    Decimal d;
    d.negative = std::signbit(v);
    const long double a = std::fabs(v);
    if (a == 0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf)); // d.ddd...e+XX
    const std::size_t e = s.find('e');
    d.digits.push_back(s[0]);
    for (std::size_t i = 2; i < e; ++i)
        d.digits.push_back(s[i]);
    std::size_t p = e + 1;
    const bool negExp = s[p] == '-';
    if (s[p] == '-' || s[p] == '+')
        ++p;
    int x = 0;
    std::from_chars(s.data() + p, s.data() + s.size(), x);
    d.exponent = (negExp ? -x : x) + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits, rounding the digits half away
// from zero (a 5 in the first dropped place rounds up the magnitude).
void roundToDigits(Decimal &d, int keep)
{
    if (d.zero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    stripTrailingZeros(d);
}

// What a section of a picture asks for.
struct Section {
    std::string_view text;
    int intPlaceholders = 0;
    int firstIntZero = -1; // index of the first "0" among the integer placeholders
    int decPlaceholders = 0;
    int lastDecZero = 0; // decimals up to and including the last "0"
    bool thousands = false;
    bool scientific = false;

    int minIntDigits() const { return firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero; }
};

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool isExponentAt(std::string_view s, std::size_t i)
{
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

Section analyse(std::string_view text)
{
    Section sec;
    sec.text = text;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuote(c)) {
            const std::size_t close = text.find(c, i + 1);
            i = close == std::string_view::npos ? text.size() : close;
            continue;
        }
        if (sec.scientific)
            continue; // nothing after the exponent counts
        if (c == '0' || c == '#') {
            if (!point) {
                if (c == '0' && sec.firstIntZero < 0)
                    sec.firstIntZero = sec.intPlaceholders;
                ++sec.intPlaceholders;
            } else {
                ++sec.decPlaceholders;
                if (c == '0')
                    sec.lastDecZero = sec.decPlaceholders;
            }
        } else if (c == '.') {
            point = true;
        } else if (c == ',') {
            sec.thousands = true;
        } else if (isExponentAt(text, i)) {
            sec.scientific = true;
        }
    }
    return sec;
}

std::vector<std::string_view> splitSections(std::string_view pattern)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (isQuote(c)) {
            const std::size_t close = pattern.find(c, i + 1);
            i = close == std::string_view::npos ? pattern.size() - 1 : close;
        } else if (c == ';' && out.size() < 2) {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

std::string padLeft(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.insert(0, width - s.size(), '0');
    return s;
}

// The value of `d` rounded for `sec`, then the picture filled with it.
struct Filled {
    Decimal d;
    std::string intDigits;
    std::string fracDigits; // already padded to the decimals to show
    int exponent10 = 0;     // scientific only
};

Filled prepare(const Section &sec, Decimal d)
{
    Filled f;
    if (sec.scientific) {
        roundToDigits(d, sec.intPlaceholders + sec.decPlaceholders);
        if (!d.zero()) {
            const std::size_t n = static_cast<std::size_t>(sec.intPlaceholders);
            f.intDigits = d.digits.substr(0, std::min(n, d.digits.size()));
            f.intDigits.append(n - f.intDigits.size(), '0');
            f.fracDigits = d.digits.size() > n ? d.digits.substr(n) : std::string();
            f.exponent10 = d.exponent - sec.intPlaceholders;
        }
    } else {
        roundToDigits(d, d.exponent + sec.decPlaceholders);
        if (!d.zero()) {
            if (d.exponent > 0) {
                const std::size_t n = static_cast<std::size_t>(d.exponent);
                f.intDigits = d.digits.substr(0, std::min(n, d.digits.size()));
                f.intDigits.append(n - f.intDigits.size(), '0');
                if (d.digits.size() > n)
                    f.fracDigits = d.digits.substr(n);
            } else {
                f.fracDigits = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
            }
        }
    }
    f.intDigits = padLeft(f.intDigits, static_cast<std::size_t>(sec.minIntDigits()));
    const std::size_t shown = std::max(f.fracDigits.size(), static_cast<std::size_t>(sec.lastDecZero));
    f.fracDigits.append(shown - f.fracDigits.size(), '0');
    f.d = d;
    return f;
}

std::string fill(const Section &sec, const Filled &f, bool minus, const FormatSettings &fmt)
{
    std::string out;
    if (minus)
        out += '-';
    const std::string_view text = sec.text;
    const std::string &I = f.intDigits;
    const long long total = static_cast<long long>(I.size());
    const bool group = sec.thousands && !sec.scientific;

    auto putInt = [&](long long idx) {
        out += I[static_cast<std::size_t>(idx)];
        const long long rest = total - 1 - idx;
        if (group && rest > 0 && rest % 3 == 0)
            out += fmt.ThousandSeparator;
    };
    auto putAllInt = [&] {
        for (long long idx = 0; idx < total; ++idx)
            putInt(idx);
    };

    int k = 0; // integer placeholders passed
    std::size_t j = 0; // decimal placeholders passed
    bool point = false;
    bool exponentDone = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuote(c)) {
            const std::size_t close = text.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            out.append(text.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (exponentDone) {
            out += c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!point) {
                // The first placeholder takes every digit the picture has no
                // place for; the others take one digit each where there is one.
                const long long idx = total - sec.intPlaceholders + k;
                if (k == 0) {
                    for (long long m = 0; m <= idx; ++m)
                        putInt(m);
                } else if (idx >= 0) {
                    putInt(idx);
                }
                ++k;
            } else {
                if (j < f.fracDigits.size())
                    out += f.fracDigits[j];
                ++j;
            }
        } else if (c == '.') {
            if (!point) {
                point = true;
                if (sec.intPlaceholders == 0)
                    putAllInt();
                if (!f.fracDigits.empty())
                    out += fmt.DecimalSeparator;
            }
        } else if (c == ',') {
            // only switches the grouping on
        } else if (sec.scientific && isExponentAt(text, i)) {
            out += c;
            const char sign = text[i + 1];
            const int e = f.exponent10;
            if (e < 0)
                out += '-';
            else if (sign == '+')
                out += '+';
            std::size_t width = 0;
            i += 2;
            while (i < text.size() && (text[i] == '0' || text[i] == '#')) {
                ++width;
                ++i;
            }
            --i;
            out += padLeft(IntToStr(e < 0 ? -e : e), width);
            exponentDone = true;
        } else {
            out += c;
        }
    }
    return out;
}

// The formatting works on at most 18 significant digits of a value that
// fits a 64-bit integer; what lies beyond is no amount, count or duration
// of the system (it can only come from a damaged file), and its text would
// run to thousands of digits.
void checkFormattable(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p63L)
        throw EConvertError("Invalid floating point operation");
}

} // namespace

std::string FormatFloat(std::string_view pattern, long double value, const FormatSettings &fmt)
{
    checkFormattable(value);
    const std::vector<std::string_view> sections = splitSections(pattern);
    auto present = [&](std::size_t i) { return sections.size() > i && !sections[i].empty(); };

    std::size_t idx = 0;
    if (value < 0 && present(1))
        idx = 1;
    else if (value == 0 && present(2))
        idx = 2;

    const Decimal d = toDecimal(value);
    Section sec = analyse(sections[idx]);
    Filled f = prepare(sec, d);
    if (f.d.zero() && idx != 2 && present(2)) {
        // Rounded to nothing: the zero section takes over.
        idx = 2;
        sec = analyse(sections[2]);
        f = prepare(sec, Decimal{});
    }
    const bool minus = idx == 0 && d.negative && !f.d.zero();
    return fill(sec, f, minus, fmt);
}

std::string FloatToStrFixed(long double value, int precision, int digits, const FormatSettings &fmt)
{
    checkFormattable(value);
    std::string text;
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    Decimal d = toDecimal(value);
    roundToDigits(d, std::min(precision, d.exponent + digits));
    if (!d.zero() && d.negative)
        text += '-';
    if (!d.zero() && d.exponent > precision) {
        // Too many digits before the point for the precision: d,dddE+XX.
        text += d.digits[0];
        if (d.digits.size() > 1) {
            text += fmt.DecimalSeparator;
            text.append(d.digits, 1);
        }
        text += "E+";
        text += padLeft(IntToStr(d.exponent - 1), 2);
        return text;
    }
    std::string intPart = "0", fracPart;
    if (!d.zero()) {
        if (d.exponent > 0) {
            const std::size_t n = static_cast<std::size_t>(d.exponent);
            intPart = d.digits.substr(0, std::min(n, d.digits.size()));
            intPart.append(n - intPart.size(), '0');
            if (d.digits.size() > n)
                fracPart = d.digits.substr(n);
        } else {
            fracPart = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
        }
    }
    text += intPart;
    if (digits > 0) {
        fracPart.append(static_cast<std::size_t>(digits) - fracPart.size(), '0');
        text += fmt.DecimalSeparator;
        text += fracPart;
    }
    return text;
}

std::string IntToStr(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace qb
