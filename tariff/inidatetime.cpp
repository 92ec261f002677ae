#include "tariff/inidatetime.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "tariff/iniutil.h"

namespace qb {

namespace {

// The item's text without its blanks; empty for a missing or empty item.
std::string itemText(const std::string &section, const std::string &key, int index)
{
    std::string text;
    IniReadItemString(section, key, index, std::string(), text, 255);
    const std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

} // namespace

long double IniReadItemAmount(const std::string &section, const std::string &key, int index,
                              long double defaultValue)
{
    const std::string text = itemText(section, key, index);
    if (text.empty())
        return defaultValue;
    const long double value = IniReadItemFloat(section, key, index, defaultValue);
    if (std::isfinite(value) && std::fabs(value) < 0x1p63L)
        return value;
    handleException(EConvertError("'" + text + "' is not a valid amount"));
    return defaultValue;
}

TDateTime IniReadItemDateTime(const std::string &section, const std::string &key, int index,
                              TDateTime defaultValue)
{
    // Filling a gap before a later item leaves the earlier ones empty, so an
    // empty item is as normal as a missing one.
    const std::string text = itemText(section, key, index);
    if (text.empty())
        return defaultValue;
    const TDateTime value = static_cast<TDateTime>(IniReadItemFloat(section, key, index, defaultValue));
    if (IsValidDateTime(value))
        return value;
    handleException(EConvertError("'" + text + "' is not a valid date and time"));
    return defaultValue;
}

} // namespace qb
