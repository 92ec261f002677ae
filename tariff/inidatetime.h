#pragma once
// Date-times stored in the settings file (the day count of datetime.h in the
// float form of iniutil.h).
#include <string>

#include "platform/core/datetime.h"

namespace qb {

// A date-time item: the stored value when it is a moment of the calendar
// (1 January 1 to 31 December 9999). A missing or empty item gives the
// default; any other value (text, 0, a day number beyond the year 9999, a
// value that is no number) is a bad setting: it gives the default and its
// EConvertError goes to the application's error report, as every bad
// setting does. The caller's next write of the item repairs the file.
TDateTime IniReadItemDateTime(const std::string &section, const std::string &key, int index,
                              TDateTime defaultValue);

} // namespace qb
