#pragma once
// The 6-byte real of the tariff tables and money amounts: a value with a
// 40-bit significand. Every store rounds to 40 bits, ties away from zero;
// arithmetic runs in long double (64-bit significand on x86-64), so mixed
// expressions behave like the original's 80-bit intermediates.
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the money arithmetic needs the x87 80-bit long double");

namespace qb {

// Rounds x to the nearest value with a 40-bit significand, ties away from zero.
inline long double roundTo40Bits(long double x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    int exp = 0;
    long double m = std::frexp(x, &exp);          // 0.5 <= |m| < 1
    m = std::round(std::ldexp(m, 40));            // round() is half away from zero
    return std::ldexp(m, exp - 40);
}

class Real48 {
public:
    constexpr Real48() = default;
    Real48(long double v) : m_value(static_cast<double>(roundTo40Bits(v))) {}
    Real48 &operator=(long double v)
    {
        m_value = static_cast<double>(roundTo40Bits(v));
        return *this;
    }
    operator long double() const { return m_value; }
    long double value() const { return m_value; }

    Real48 &operator+=(long double v) { return *this = value() + v; }
    Real48 &operator-=(long double v) { return *this = value() - v; }
    Real48 &operator*=(long double v) { return *this = value() * v; }
    Real48 &operator/=(long double v) { return *this = value() / v; }

private:
    double m_value = 0; // a 40-bit significand fits a double exactly
};

} // namespace qb
