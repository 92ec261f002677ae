#pragma once
// The Windows regional settings the program relies on. They are fixed German
// values, never taken from the host locale, so every machine shows the same
// texts. Tests may change them (ScopedRegionalSettings puts them back).
#include <array>
#include <string>
#include <string_view>

namespace qb {

// The format record: everything the number and date formatters read.
// Formatting is a pure function of value, pattern and this record.
struct FormatSettings {
    char DecimalSeparator;
    char ThousandSeparator;
    char DateSeparator;
    char TimeSeparator; // WIN.INI [intl] "sTime"
    // Patterns in the formatter's own letters; case does not matter there,
    // so the Windows spelling "dd.MM.yyyy" reads as "dd.mm.yyyy".
    std::string ShortDateFormat;
    std::string LongDateFormat;
    std::string ShortTimeFormat;
    std::string LongTimeFormat;
    std::string TimeAMString; // empty: German Windows uses the 24-hour clock
    std::string TimePMString;
    std::array<std::string, 12> ShortMonthNames; // [0] January
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames; // [0] Sunday; two letters, no full stop
    std::array<std::string, 7> LongDayNames;
};

// The fixed German values.
FormatSettings GermanFormatSettings();

// The settings in use, for reading and (in tests) for changing.
FormatSettings &Regional();
// Back to the German values.
void ResetRegional();

// WIN.INI [intl] as the program reads it, answered from Regional():
// "sDecimal", "sThousand", "sDate", "sTime", "sShortDate", "sLongDate",
// "s1159", "s2359" (keys without regard to case); any other key gives def.
std::string WinIniIntl(std::string_view key, std::string_view def);

// Saves the settings in use and restores them when it goes out of scope.
class ScopedRegionalSettings {
public:
    ScopedRegionalSettings() : m_saved(Regional()) {}
    ~ScopedRegionalSettings() { Regional() = m_saved; }
    ScopedRegionalSettings(const ScopedRegionalSettings &) = delete;
    ScopedRegionalSettings &operator=(const ScopedRegionalSettings &) = delete;

private:
    FormatSettings m_saved;
};

} // namespace qb
