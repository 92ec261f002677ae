#include "tariff/inidatetime.h"

#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "tariff/iniutil.h"

namespace qb {

TDateTime IniReadItemDateTime(const std::string &section, const std::string &key, int index,
                              TDateTime defaultValue)
{
    // Filling a gap before a later item leaves the earlier ones empty, so an
    // empty item is as normal as a missing one.
    std::string text;
    IniReadItemString(section, key, index, std::string(), text, 255);
    if (text.find_first_not_of(' ') == std::string::npos)
        return defaultValue;
    const TDateTime value = static_cast<TDateTime>(IniReadItemFloat(section, key, index, defaultValue));
    if (IsValidDateTime(value))
        return value;
    const std::size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
    handleException(EConvertError("'" + text.substr(from, to - from + 1) + "' is not a valid date and time"));
    return defaultValue;
}

} // namespace qb
