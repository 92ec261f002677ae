/*
 * Keeps the program's single host pointer, null until set and not owned here.
 */
#include "calculators/calchost.h"

namespace qb {

namespace {
CalculatorHost *g_host = nullptr;
}

CalculatorHost *calculatorHost()
{
    return g_host;
}

void setCalculatorHost(CalculatorHost *host)
{
    g_host = host;
}

} // namespace qb
