#pragma once
// The round-up rule with which every charge is brought to whole steps:
// whole units of 0.12 DM, whole steps of the online-service surcharge.
#include "platform/core/real48.h"

namespace qb {

// A (DM) rounded up to a whole multiple of the step B (DM). An amount that
// already is a whole number of steps comes back as it is. A step of 0
// charges nothing (0). Both arguments are 48-bit values, as callers pass them;
// a quotient A / B beyond the 32-bit range throws EConvertError, and
// (Trunc(A / B) + 1) beyond it EIntOverflow.
Real48 AufEinheitenRunden(Real48 A, Real48 B);

// A quotient of an amount or a duration by its step, taken as the whole number
// it lies within 2^-32 of (relative to its size, at least 1); any other value
// comes back as it is. The stored steps (0.12 DM, 5.63 s) are binary
// approximations, so an exact multiple divides to just off a whole number.
long double snapToWhole(long double q);

// Whether an amount (DM) has reached the limit (DM). An amount within 2^-32
// of the limit (relative to its size, at least 1) has reached it: a sum of
// 48-bit amounts (bands at 0.06 and 0.12 DM) can end a last bit below the
// typed limit it equals.
bool amountReached(long double amount, long double limit);

} // namespace qb
