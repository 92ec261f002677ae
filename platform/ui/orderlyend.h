#pragma once
// An orderly end of the program from outside: SIGTERM, SIGHUP and SIGINT,
// and the session manager asking the application to commit its data when the
// desktop session ends. The request is handed to the event loop (the signal
// handler only writes a byte to a pipe that a socket notifier reads), so the
// program ends from its own loop, as a user's "Beenden" would end it.
#include <functional>

namespace qb {

// Installs the handlers; `end` runs in the event loop at the first request
// (later requests are dropped). Needs the application object.
// Installing again replaces `end`. From the first request on nothing waits
// for a user: message boxes take their default button (their text goes to
// the error output) and the program's own modal windows are closed at once,
// until removeOrderlyEnd.
void installOrderlyEnd(std::function<void()> end);

// Puts the default signal actions and the boxes back and forgets `end`; the
// program calls it once its loop has ended.
void removeOrderlyEnd();

} // namespace qb
