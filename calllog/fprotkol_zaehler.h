#pragma once
// What the counting engine hands to the call log at the start and the stop
// of a call. The three are called at every start and stop, with or without
// logging; they check the log mode themselves.
#include "counter/state/zaehlregeln.h"

namespace qb {

// Counter start: while ProtokollModus > 0 the file of this call is named (the
// name is kept in DateiName until the stop) and created with its header when
// missing, the log symbol's menu line shows it, and with InfoModus 2 the
// connection dialog opens with "&Weiter". A file that cannot be created is
// remembered for the stop.
void ProtokollZaehlerStart();

// Counter stop, before the totals: while ProtokollModus > 0, with InfoModus 1
// the connection dialog opens with "&Speichern"; then, unless
// KeinProtokolleintrag is set, the record is appended. Anruf holds the call
// as the last tick left it, taken before the dialog opens; destination, cost
// centre, tariff name and duration format are filled in here. Then
// KeinProtokolleintrag is cleared: a skip holds for one call.
void ProtokollZaehlerStopp(Anrufdaten Anruf);

// After the totals are written: one warning box at the main window when the
// record of the call could not be written (the file could not be created at
// the start, or the line not appended).
void ProtokollFehlerMelden();

// Start values (tests): nothing remembered.
void resetProtokollZaehler();

} // namespace qb
