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

} // namespace qb
