#pragma once
// Date-times and money amounts stored in the settings file (in the float form
// of iniutil.h), read with the check that a hand-edited or damaged file needs.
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

// An amount item (DM): the stored value when the number formatting can show
// it (finite, below 2^63 in size). A missing or empty item gives the default;
// any other value is a bad setting as above, reported once per reading.
long double IniReadItemAmount(const std::string &section, const std::string &key, int index,
                              long double defaultValue);

} // namespace qb
