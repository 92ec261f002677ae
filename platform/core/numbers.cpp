#include "platform/core/numbers.h"

#include <cmath>

namespace qb {

namespace {

Longint toLongint(long double r)
{
    // r is already whole; NaN fails both comparisons.
    if (!(r >= -2147483648.0L && r <= 2147483647.0L))
        throw EConvertError("Invalid floating point operation");
    return static_cast<Longint>(r);
}

} // namespace

Longint Trunc(long double x)
{
    return toLongint(std::trunc(x));
}

Longint Round(long double x)
{
    // rintl rounds in the current mode, which the program never changes
    // from round-to-nearest-even; std::round would take halves away from 0.
    return toLongint(std::rint(x));
}

long double Frac(long double x)
{
    return x - std::trunc(x);
}

long long CheckRange(long long v, long long low, long long high)
{
    if (v < low || v > high)
        throw ERangeError();
    return v;
}

} // namespace qb
