// Number reading and formatting: any text and any picture run without a
// fault other than the conversion errors; an integer's text reads back as
// the integer, an amount's text as the amount to the Pfennig.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>

#include "fuzzsupport.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"

using namespace qb;
using namespace qb::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string pattern = in.ConsumeRandomLengthString(40);
    const auto n = in.ConsumeIntegral<std::int64_t>();
    const double value = in.ConsumeFloatingPoint<double>();
    const long double raw = [&] {
        std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return static_cast<long double>(d); // NaNs and infinities too
    }();
    const int precision = in.ConsumeIntegralInRange(-5, 30);
    const int digits = in.ConsumeIntegralInRange(-5, 30);
    const std::string text = in.ConsumeRemainingBytesAsString();

    // Readers: a result or a conversion error, nothing else.
    Longint i = 0;
    if (TryStrToInt(text, i))
        check(StrToInt(text) == i, "StrToInt agrees with TryStrToInt");
    long double f = 0;
    if (TextToFloat(text, f))
        check(std::isfinite(f) || std::isinf(f), "a read float is a number");
    TextToFloatCut(text, in.ConsumeIntegralInRange(0, 4), f);
    try {
        StrToFloat(text);
    } catch (const EConvertError &) {
    }

    // Integers.
    const std::string nText = IntToStr(n);
    if (n >= INT32_MIN && n <= INT32_MAX)
        check(StrToInt(nText) == n, "IntToStr reads back");

    // Pictures of any kind on any value.
    for (long double v : {static_cast<long double>(value), raw}) {
        try {
            FormatFloat(pattern, v);
            FloatToStrFixed(v, precision, digits);
        } catch (const EConvertError &) {
            check(!std::isfinite(v) || std::fabs(v) >= 0x1p63L, "only a value beyond the formatting is refused");
        }
    }

    // An amount shown with two decimals reads back to the Pfennig.
    if (std::isfinite(value) && std::fabs(value) < 1e12) {
        long double back = 0;
        const std::string shown = FormatFloat("0.00", value);
        check(TextToFloat(shown, back), "an amount's text reads: " + shown);
        check(std::fabs(back - value) <= 0.005L + std::fabs(value) * 1e-15L, "an amount's text keeps it: " + shown);
    }
    return 0;
}
