// The value forms of the settings: any file text reads as numbers, words,
// floats, lists and rectangles without a fault; each form written reads back,
// and a list item written leaves the other items as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <vector>

#include "fuzzsupport.h"
#include "tariff/iniutil.h"

using namespace qb;
using namespace qb::fuzz;

namespace {

// An item that a list keeps as it is: no separator, no line break, no blanks
// at its ends, at most 40 characters of printable ASCII.
std::string plainItem(std::string_view s)
{
    const auto plain = [](char c) { return c >= ' ' && c < 0x7F && c != ItemSeparator; };
    return withoutEndBlanks(keptChars(s, plain, 40));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string file = scratchFolder() + "QUORBAN.INI";
    IniSetFileName(file);
    const std::string section = plainName(in.ConsumeRandomLengthString(16));
    const std::string key = plainName(in.ConsumeRandomLengthString(16));
    const int index = in.ConsumeIntegralInRange(0, 20);
    const std::string item = plainItem(in.ConsumeRandomLengthString(60));
    const auto i16 = in.ConsumeIntegral<std::int16_t>();
    const auto i32 = in.ConsumeIntegral<std::int32_t>();
    const long double f = in.ConsumeFloatingPoint<double>();
    IniRect rect{in.ConsumeIntegral<std::int16_t>(), in.ConsumeIntegral<std::int16_t>(),
                 in.ConsumeIntegral<std::int16_t>(), in.ConsumeIntegral<std::int16_t>()};
    writeFile(file, in.ConsumeRemainingBytesAsString());

    // Reads of whatever the file holds.
    std::string s;
    IniReadString(section, key, "", s, 256);
    IniReadInteger(section, key, 0);
    IniReadLongint(section, key, 0);
    IniReadBool(section, key, "Nein", "Ja", false);
    check(std::isfinite(IniReadFloat(section, key, 0)), "a stored float reads as a number");
    IniReadItemInteger(section, key, index, 0);
    IniReadItemLongint(section, key, index, 0);
    IniReadItemBool(section, key, "Nein", "Ja", index, false);
    check(std::isfinite(IniReadItemFloat(section, key, index, 0)), "a stored item reads as a number");
    IniRect r;
    IniReadRect(section, key, r);

    // A list item written: the others stay.
    std::vector<std::string> before;
    for (int k = 0; k <= 21; ++k) {
        IniReadItemString(section, key, k, "<none>", s, 255);
        before.push_back(s);
    }
    std::string whole;
    IniReadString(section, key, "", whole, 2048);
    if (whole.size() < 1000 && IniWriteItemString(section, key, index, item)) {
        IniReadItemString(section, key, index, "<none>", s, 255);
        check(s == item, "a list item reads back");
        for (int k = 0; k <= 21; ++k) {
            if (k == index)
                continue;
            IniReadItemString(section, key, k, "<none>", s, 255);
            const std::string &was = before[static_cast<std::size_t>(k)];
            // A gap before the written item fills with empty items.
            const std::string expected = k < index && was == "<none>" ? "" : was;
            check(s == expected, "another item stays: " + std::to_string(k));
        }
    }

    // Each form reads back.
    if (IniWriteInteger(section, key, i16))
        check(IniReadInteger(section, key, 0) == i16, "a 16-bit number reads back");
    if (IniWriteLongint(section, key, i32))
        check(IniReadLongint(section, key, 0) == i32, "a 32-bit number reads back");
    if (IniWriteBool(section, key, "Nein", "Ja", i16 & 1))
        check(IniReadBool(section, key, "Nein", "Ja", !(i16 & 1)) == bool(i16 & 1), "a word reads back");
    if (std::isfinite(f) && IniWriteFloat(section, key, f))
        check(IniFloatText(IniReadFloat(section, key, 0)) == IniFloatText(f), "a float reads back as its text");
    if (IniWriteRect(section, key, rect)) {
        IniRect back;
        check(IniReadRect(section, key, back) && back.Left == rect.Left && back.Top == rect.Top &&
                  back.Right == rect.Right && back.Bottom == rect.Bottom,
              "a rectangle reads back");
    }
    return 0;
}
