#pragma once
// A font kept in the settings file as one list: colour, name, size in
// points, style code (1000 bold + 100 italic + 10 underline + 1 strike-out).
// Item 4 may hold a background colour of the caller's; it is left alone.
#include <cstdint>
#include <string>
#include "platform/ui/fonts.h"

namespace qb {

// One of the 16 style codes gives its flags; any other number the plain style.
TFontStyles SchriftstilAusZahl(std::int16_t code);
std::int32_t SchriftstilZuZahl(const TFontStyles &style);

void SchriftSpeichern(const std::string &section, const std::string &key, const TFont &font);
// Reads items 0-3 in the order colour, name, size, style; a colour or size
// outside its range raises ERangeError at that item.
void SchriftLaden(const std::string &section, const std::string &key, TFont &font,
                  TColor defaultColor);

} // namespace qb
