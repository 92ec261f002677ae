#pragma once
// Keys as the old platform delivered them: the form sees keys before its
// controls (key preview), Ctrl+Tab acts on the key-up, a held key gives one
// key-up, and a shift state also holds the mouse buttons.
#include <Qt>

class QInputEvent;
class QKeyEvent;
class QWidget;

namespace qb {

// A VCL shift state: a set of these flags. ssOther stands for any further
// modifier (Meta, AltGr), so "exactly Ctrl" is Shift == ssCtrl.
using TShiftState = unsigned;
enum : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
    ssOther = 1u << 7,
};

// The shift state of modifiers (the keypad flag left out) and mouse buttons.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The shift state of an input event, with the mouse buttons held right now.
TShiftState shiftStateOf(const QInputEvent *e);

// The key of a key event as the form handlers see it: Shift+Tab arrives from
// Qt as Key_Backtab and is Key_Tab here (with ssShift in the shift state).
int formKey(const QKeyEvent *e);

// A Tab or Shift+Tab press with Ctrl held. The layer swallows these presses
// in every TForm3D window (Qt's tab widgets would step on them) and hands the
// release to the form's OnKeyUp; plain Tab and Shift+Tab still move the focus.
bool isCtrlTabPress(const QKeyEvent *e);

// Installs the application-wide key filter behind key preview, Ctrl+Tab and
// the dropped auto-repeat releases. TForm3D calls it; calling again does
// nothing.
void installKeyFilter();

} // namespace qb
