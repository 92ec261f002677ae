// Date reading, decoding and formatting: any text, picture and day number run
// without a fault other than the conversion and division errors; a
// calendar date-time shown to the second reads back to the second.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>

#include "fuzzsupport.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"

using namespace qb;
using namespace qb::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static FakeClock fixed(EncodeDate(1997, 9, 10) + 0.5);
    setClock(&fixed);
    FuzzedDataProvider in(data, size);
    const std::string pattern = in.ConsumeRandomLengthString(40);
    const TDateTime value = [&] {
        std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }();
    const TDateTime calendar = in.ConsumeFloatingPointInRange<double>(1, LastDayNumber + 0.99);
    const std::string text = in.ConsumeRemainingBytesAsString();

    for (auto reader : {&TryStrToDate, &TryStrToTime, &TryStrToDateTime}) {
        TDateTime t = 0;
        const std::string_view s(text);
        if (reader(s, t, Regional()))
            check(std::isfinite(t), "a read date-time is a number");
    }

    for (TDateTime v : {value, calendar}) {
        try {
            FormatDateTime(pattern, v);
            int y, m, d, h, n, s, ms;
            DecodeDate(v, y, m, d);
            DecodeTime(v, h, n, s, ms);
            check(IsValidDateTime(v) || v < 1, "a decoded date lies in the calendar");
        } catch (const EConvertError &) {
            check(!IsValidDateTime(v), "a calendar date-time decodes");
        } catch (const EDivByZero &) {
            check(v < 0, "only a negative time is a division error");
        }
    }

    // Years up to 99 read in the clock's century, as the old scanner read
    // any year below 100, "0001" among them.
    if (IsValidDateTime(calendar) && calendar >= EncodeDate(100, 1, 1)) {
        const std::string shown = FormatDateTime("dd.mm.yyyy hh:nn:ss", calendar);
        TDateTime back = 0;
        check(TryStrToDateTime(shown, back), "a shown date-time reads: " + shown);
        check(std::fabs(back - calendar) * 86400 <= 1.0, "a shown date-time keeps its second: " + shown);
    }
    setClock(nullptr);
    return 0;
}
