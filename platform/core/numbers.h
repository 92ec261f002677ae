#pragma once
// Rounding and the checked integer arithmetic of the old platform. Signed
// overflow, an integer division by zero and an out-of-range float-to-integer
// conversion are undefined or fatal in C++; the old program got an exception
// for each, and its rules rely on catching them.
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/core/errors.h"

namespace qb {

// The integer types the rules name.
using Byte = std::uint8_t;    // 8-bit unsigned
using Word = std::uint16_t;   // 16-bit unsigned
using Integer = std::int16_t; // 16-bit signed
using Longint = std::int32_t; // 32-bit signed

// Toward zero, to a 32-bit integer. NaN, infinities and values whose result
// does not fit 32 bits throw EConvertError ("Invalid floating point operation").
Longint Trunc(long double x);
// To the nearest 32-bit integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as the floating-point unit rounds; same range check as Trunc.
Longint Round(long double x);
// The part after the point, with the sign of x: Frac(-2.75) = -0.75.
long double Frac(long double x);

template <typename T>
concept SmallInteger = std::is_integral_v<T> && sizeof(T) <= 4 &&
                       !(std::is_unsigned_v<T> && sizeof(T) == 4) && !std::is_same_v<T, bool>;

// Range check of a value stored into T: throws ERangeError when it does not fit.
template <SmallInteger T>
T RangeCast(long long v)
{
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw ERangeError();
    return static_cast<T>(v);
}

// Range check against declared bounds (an array index, a subrange): v itself,
// or ERangeError.
long long CheckRange(long long v, long long low, long long high);

namespace detail {
template <SmallInteger T>
T overflowChecked(long long r)
{
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        throw EIntOverflow();
    return static_cast<T>(r);
}
} // namespace detail

// Arithmetic in T with overflow detection: CheckedAdd<Word>(m * 60, s).
// Each operand must itself fit T (else ERangeError, as storing it into a T
// would have failed); a result outside T throws EIntOverflow. For unsigned
// T a subtraction below 0 is an overflow too.
template <SmallInteger T>
T CheckedAdd(long long a, long long b)
{
    return detail::overflowChecked<T>(static_cast<long long>(RangeCast<T>(a)) + RangeCast<T>(b));
}

template <SmallInteger T>
T CheckedSub(long long a, long long b)
{
    return detail::overflowChecked<T>(static_cast<long long>(RangeCast<T>(a)) - RangeCast<T>(b));
}

template <SmallInteger T>
T CheckedMul(long long a, long long b)
{
    return detail::overflowChecked<T>(static_cast<long long>(RangeCast<T>(a)) * RangeCast<T>(b));
}

// Integer division (toward zero) and remainder (sign of the dividend).
// A divisor of 0 throws EDivByZero; so does a quotient outside T
// (-32768 div -1 in Integer), which the processor reports the same way.
template <SmallInteger T>
T CheckedDiv(long long a, long long b)
{
    const long long x = RangeCast<T>(a), y = RangeCast<T>(b);
    if (y == 0)
        throw EDivByZero();
    const long long q = x / y;
    if (q < std::numeric_limits<T>::min() || q > std::numeric_limits<T>::max())
        throw EDivByZero();
    return static_cast<T>(q);
}

template <SmallInteger T>
T CheckedMod(long long a, long long b)
{
    CheckedDiv<T>(a, b); // same faults as the division
    return static_cast<T>(static_cast<long long>(RangeCast<T>(a)) % RangeCast<T>(b));
}

} // namespace qb
