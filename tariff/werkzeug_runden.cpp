#include "tariff/werkzeug_runden.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace qb {

Real48 AufEinheitenRunden(Real48 A, Real48 B)
{
    if (B == 0)
        return 0; // no step set: no charge, rather than a division by zero

    // The quotient is held as a 48-bit value: that rounding makes most amounts
    // that are a whole number of steps come out whole (36 x 0.12 / 0.12 is 36).
    Real48 Q = A / B;
    // The 40-bit rounding alone still leaves some of them just off a whole
    // number: 57 x 0.12 / 0.12 comes out just below 57, and 7 min at 33 Pf
    // per minute just above 7 steps, which would cost 8. An amount is a whole
    // number of steps when the quotient lies within 2^-32 of one, relative to
    // its size: far beyond the error of the stored values, far below any step
    // that is really begun.
    Q = snapToWhole(Q.value());

    const Real48 F = Frac(Q);
    const Longint steps = Trunc(Q);
    if (F == 0)
        return A; // already whole; steps x B would only add the rounding error of B
    return static_cast<long double>(CheckedAdd<Longint>(steps, 1)) * B.value();
}

long double snapToWhole(long double q)
{
    const long double nearest = std::round(q);
    if (std::fabs(q - nearest) <= std::ldexp(1.0L, -32) * std::max(1.0L, std::fabs(q)))
        return nearest;
    return q;
}

bool amountReached(long double amount, long double limit)
{
    return amount >= limit - std::ldexp(1.0L, -32) * std::max(1.0L, std::fabs(limit));
}

} // namespace qb
