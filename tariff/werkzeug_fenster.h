#pragma once
// Small window and input helpers that nearly every window uses: centring over
// another window, stay-on-top, beeps, Ctrl+Tab page cycling, greying out an
// input, reading a typed DM amount, calculator captions.
#include <cstdint>
#include <QString>
#include "platform/core/real48.h"
#include "platform/ui/keys.h"

class QWidget;

namespace qb {

class TForm3D;

// The Top (Left) that centres form over `over`: the halves are not rounded,
// the sum is cut toward zero to a 16-bit value.
std::int16_t ZentriertTop(const TForm3D &form, const TForm3D &over);
std::int16_t ZentriertLeft(const TForm3D &form, const TForm3D &over);

// Only the stacking changes: the window is neither moved, resized nor activated.
void FensterImVordergrund(QWidget *form, bool onTop);

// Beeps count times when on (the caller passes the signal-tone menu check).
void SignalTon(bool on, std::uint16_t beepType, std::uint8_t count);

// Enables the input in window colours, or disables it in button-face and grey.
void EingabeAktiv(QWidget *control, bool enabled);

// The page after Ctrl+Tab (Ctrl+Shift+Tab: before), wrapping at 0 and max;
// any other shift state, a held mouse button included, keeps index.
std::int16_t NaechsterReiter(TShiftState shift, std::int16_t index, std::int16_t max);

// A typed DM amount: blanks dropped, regional decimal separator, cut to whole
// Pfennig. On bad text: a hand beep, an error box at the form's left edge and
// half its height down, and false with amount unchanged. stayOnTop is the
// main window's stay-on-top choice, which the form takes back after the box.
bool DezimalwertPruefen(TForm3D &form, Real48 &amount, const QString &text, bool stayOnTop);

QString RechnerTitel(const QString &caption);
QString LeerzeichenEntfernen(const QString &text);
QString AmpersandEntfernen(const QString &text);

} // namespace qb
