/*
 * Holds one process-wide FormatSettings record and answers WIN.INI style lookups from it. The
 * record is filled with the German values on first use, and a change made through Regional() shows
 * in the next WinIniIntl call.
 */
#include "platform/core/regional.h"

#include <cctype>

namespace qb {

FormatSettings GermanFormatSettings()
{
    FormatSettings f;
    f.DecimalSeparator = ',';
    f.ThousandSeparator = '.';
    f.DateSeparator = '.';
    f.TimeSeparator = ':';
    f.ShortDateFormat = "dd.MM.yyyy";
    f.LongDateFormat = "dddd, d. MMMM yyyy";
    f.ShortTimeFormat = "hh:mm";
    f.LongTimeFormat = "hh:mm:ss";
    f.TimeAMString = "";
    f.TimePMString = "";
    f.ShortMonthNames = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                         "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    f.LongMonthNames = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    f.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    f.LongDayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    return f;
}

FormatSettings &Regional()
{
    static FormatSettings settings = GermanFormatSettings();
    return settings;
}

void ResetRegional()
{
    // Assigns into the existing record, so references taken from Regional() earlier stay valid and
    // see the German values.
    Regional() = GermanFormatSettings();
}

std::string WinIniIntl(std::string_view key, std::string_view def)
{
    std::string k;
    // The literals below must stay lower case, as "sShortDate" is compared as "sshortdate".
    // std::tolower is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    for (char c : key)
        k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const FormatSettings &f = Regional();
    if (k == "sdecimal")
        return std::string(1, f.DecimalSeparator);
    if (k == "sthousand")
        return std::string(1, f.ThousandSeparator);
    if (k == "sdate")
        return std::string(1, f.DateSeparator);
    if (k == "stime")
        return std::string(1, f.TimeSeparator);
    if (k == "sshortdate")
        return f.ShortDateFormat;
    if (k == "slongdate")
        return f.LongDateFormat;
    if (k == "s1159")
        return f.TimeAMString;
    if (k == "s2359")
        return f.TimePMString;
    // Only an unmatched key gets here; a matched key returns its setting even when that is empty.
    return std::string(def);
}

} // namespace qb
