/*
 * Splits a rectangle into n solid bands and gives each a colour on the straight line between two
 * end colours. GradientBands takes both the band edges and the colour steps from MulDiv, so they
 * round alike. Nothing is kept between calls.
 */
#include "setup/gradient.h"

#include <cstdlib>
#include <limits>

namespace qb::setup {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const unsigned long long ap = p < 0 ? 0ULL - static_cast<unsigned long long>(p) : p;
    const unsigned long long ac = c < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(c))
                                        : static_cast<unsigned long long>(c);
    // Half the divisor is added to round to nearest; working on magnitudes sends negative halves
    // away from zero too: MulDiv(-5, 1, 2) gives (5 + 1) / 2 = 3, returned as -3.
    const unsigned long long q = (ap + ac / 2) / ac;
    if (q > static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0))
        return -1;
    return negative ? static_cast<std::int32_t>(-static_cast<long long>(q)) : static_cast<std::int32_t>(q);
}

std::vector<GradientBand> GradientBands(int width, int height, int n, TFillDirection dir,
                                        std::uint32_t beginRGB, std::uint32_t endRGB)
{
    std::vector<GradientBand> bands;
    if (n < 1)
        return bands;
    const bool reverse = dir == TFillDirection::fdBottomToTop || dir == TFillDirection::fdRightToLeft;
    const bool vertical = dir == TFillDirection::fdTopToBottom || dir == TFillDirection::fdBottomToTop;
    const std::uint32_t base = reverse ? endRGB : beginRGB;
    const std::uint32_t other = reverse ? beginRGB : endRGB;
    int baseCh[3], delta[3];
    for (int k = 0; k < 3; ++k) {
        baseCh[k] = static_cast<int>((base >> (8 * k)) & 0xFF);
        delta[k] = static_cast<int>((other >> (8 * k)) & 0xFF) - baseCh[k];
    }
    bands.reserve(n);
    for (int i = 0; i < n; ++i) {
        std::uint32_t rgb = 0;
        for (int k = 0; k < 3; ++k) {
            // Dividing by n - 1 gives the last band exactly the other colour; a single band has no
            // step and keeps the base.
            const int step = n == 1 ? 0 : MulDiv(i, delta[k], n - 1);
            rgb |= static_cast<std::uint32_t>((baseCh[k] + step) & 0xFF) << (8 * k);
        }
        GradientBand b{};
        if (vertical) {
            // A band ends where the next one starts, so rounding leaves no gap or overlap: 105
            // rows in 16 bands give edges 0, 7, 13.
            const int from = MulDiv(i, height, n), to = MulDiv(i + 1, height, n);
            b = {0, from, width, to - from, rgb};
        } else {
            const int from = MulDiv(i, width, n), to = MulDiv(i + 1, width, n);
            b = {from, 0, to - from, height, rgb};
        }
        bands.push_back(b);
    }
    return bands;
}

} // namespace qb::setup
