// Fonts and colours in the settings file: any stored list loads as a font or
// fails with the range error; a font saved loads back equal; every colour of
// the colour type paints with an RGB value.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzzsupport.h"
#include "platform/core/errors.h"
#include "platform/ui/colors.h"
#include "tariff/iniutil.h"
#include "tariff/schriften.h"

using namespace qb;
using namespace qb::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string file = scratchFolder() + "QUORBAN.INI";
    IniSetFileName(file);
    const auto anyColor = in.ConsumeIntegral<std::int32_t>();
    const auto color = in.ConsumeIntegralInRange<std::int32_t>(ColorMin, ColorMax);
    const auto points = in.ConsumeIntegralInRange(-200, 200);
    const auto code = in.ConsumeIntegral<std::int16_t>();
    std::string name;
    for (char c : in.ConsumeRandomLengthString(40))
        if (c > ' ' && c < 0x7F && c != ItemSeparator)
            name += c;
    writeFile(file, "[Schriften]\r\nSchrift=" + in.ConsumeRemainingBytesAsString() + "\r\n");

    colorToRGB(anyColor);
    check((colorToRGB(color) & ~0x00FFFFFF) == 0, "a colour paints with 24 bits");
    check(SchriftstilAusZahl(static_cast<std::int16_t>(SchriftstilZuZahl(SchriftstilAusZahl(code)))) ==
              SchriftstilAusZahl(code),
          "a style code reads back");

    TFont loaded;
    try {
        SchriftLaden("Schriften", "Schrift", loaded, clBlack);
    } catch (const ERangeError &) {
    }

    TFont font(QString::fromStdString(name), points, SchriftstilAusZahl(code), color);
    SchriftSpeichern("Schriften", "Neu", font);
    TFont back;
    SchriftLaden("Schriften", "Neu", back, clBlack);
    if (!name.empty())
        check(back == font, "a saved font loads back");
    return 0;
}
