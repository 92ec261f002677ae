/*
 * Converts font styles to and from a four-digit number and moves a whole font between a TFont and
 * one list in the settings file. Saving and loading must agree on the item numbers 0 to 3, since
 * position alone tells the values apart.
 */
#include "tariff/schriften.h"

#include <QString>

#include "platform/core/errors.h"
#include "tariff/iniutil.h"

namespace qb {

TFontStyles SchriftstilAusZahl(std::int16_t code)
{
    if (code < 0 || code > 1111)
        return {};
    // 1011 splits into 1, 0, 1, 1 and gives bold, underline and strike-out; 1200 is refused for
    // its digit 2.
    const int digits[4] = {code / 1000, code / 100 % 10, code / 10 % 10, code % 10};
    for (int d : digits)
        if (d > 1)
            return {};
    return TFontStyles{digits[0] == 1, digits[1] == 1, digits[2] == 1, digits[3] == 1};
}

std::int32_t SchriftstilZuZahl(const TFontStyles &style)
{
    return 1000 * style.Bold + 100 * style.Italic + 10 * style.Underline + style.StrikeOut;
}

void SchriftSpeichern(const std::string &section, const std::string &key, const TFont &font)
{
    IniWriteItemLongint(section, key, 0, font.color());
    IniWriteItemString(section, key, 1, font.name().toStdString());
    IniWriteItemLongint(section, key, 2, font.size());
    IniWriteItemLongint(section, key, 3, SchriftstilZuZahl(font.style()));
}

void SchriftLaden(const std::string &section, const std::string &key, TFont &font,
                  TColor defaultColor)
{
    const std::int32_t color = IniReadItemLongint(section, key, 0, defaultColor);
    if (!isValidColor(color))
        throw ERangeError();
    // Each item is applied as soon as it is read, so a size out of range throws with the new
    // colour and name already set.
    font.setColor(color);

    std::string name;
    IniReadItemString(section, key, 1, "MS Sans Serif", name, 255);
    font.setName(QString::fromStdString(name));

    // The size property is a 16-bit integer of points.
    const std::int32_t size = IniReadItemLongint(section, key, 2, 10);
    if (size < -32768 || size > 32767)
        throw ERangeError();
    font.setSize(size);

    // A missing style item counts as 1000, so the default font is bold.
    const std::int32_t code = IniReadItemLongint(section, key, 3, 1000);
    // A code beyond 16 bits names no style; the narrowing keeps it that way.
    font.setStyle(code < -32768 || code > 32767 ? TFontStyles{}
                                                : SchriftstilAusZahl(static_cast<std::int16_t>(code)));
}

} // namespace qb
