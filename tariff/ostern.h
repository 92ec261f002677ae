#pragma once
// The kind of a day for the tariffs, the holidays that make a day a holiday,
// and Easter with the feasts that move with it.
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/numbers.h"

namespace qb {

// The day-type code of a date: 0 workday (Monday to Friday), 1 Saturday or
// Sunday, 2 enabled holiday (whatever the weekday), 3 Monday to Friday from
// 27 to 30 December. Whole days count; a time of day is ignored. For each
// holiday that is switched on in FeiertagAktiv and falls on the date, its name
// is appended to Names as " (Neujahr)" etc.; Names is not cleared first and is
// cut to 255 characters.
Integer TagesTyp(TDateTime day, std::string &Names);

// Names argument of the calculators that do not show the holiday names. It is
// never cleared; the cut to 255 characters keeps it from growing.
extern std::string FeiertagsnamenPuffer;

// Easter Sunday by the Gauss rule for 1900-2099, in 16-bit checked arithmetic:
// a year outside -32768..32767 throws ERangeError, one outside 1..9999 the
// EConvertError of EncodeDate.
TDateTime Ostersonntag(int Year);
TDateTime Karfreitag(int Year);     // Easter Sunday - 2 days
TDateTime Ostermontag(int Year);    // Easter Sunday + 1 day
TDateTime Himmelfahrt(int Year);    // Easter Sunday + 39 days
TDateTime Pfingstsonntag(int Year); // Easter Sunday + 49 days
TDateTime Pfingstmontag(int Year);  // Easter Sunday + 50 days

// Puts FeiertagsnamenPuffer back to its start value (empty), for tests.
void resetOstern();

} // namespace qb
