#pragma once
// The T-Online calculator's computation as a pure function: from the day
// radio, the hour, the duration, the surcharge boxes and the surcharges of
// the moment to every text, colour and gauge value the window shows.
#include <cstdint>
#include <string>

#include "calculators/calcframe_display.h"

namespace qb {

struct TOnlineInput {
    bool weekend = false; // "Sa., S&o., Feiertag" checked, else "&Werktag"
    int hour = 0;         // 0-23
    Longint minutes = 0;
    Longint seconds = 0;
    bool btxPlus = false;  // KBTXplus checked
    bool internet = false; // KInternet checked (ignored with Btx plus)
    // The T-Online surcharges in force, Pf per minute.
    std::uint16_t zuschlagTag = 0;  // workdays 8-18 h
    std::uint16_t zuschlagRest = 0; // other times
    std::uint16_t btxPlusZuschlag = 0;
    std::uint16_t internetZuschlag = 0;
};

struct TOnlineDisplay {
    CalculatorDisplay display;   // the cost includes the minute surcharge
    Longint surcharge = 0;       // Pf per minute of this computation
    std::string surchargeText;   // LZuschlag: "+ 6,00 Pf/ Min. Zuschlag"
};

// The access number is reached at the City tariff: the units are those of
// the national City column. An hour outside 0-23 throws ERangeError, a
// duration beyond 32 bits EIntOverflow.
TOnlineDisplay computeTOnline(const TOnlineInput &in, bool gaugeVisible, const CalculatorColors &colors);

} // namespace qb
