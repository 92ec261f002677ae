#pragma once
// What the information windows share: a fixed dialog frame with only the
// system menu, silver, above the window that opened them (their parent, so
// they stay above it also while it is stay-on-top), an OK button that Enter
// and Esc click, and closing that frees the window once its modal showing
// has ended. Their texts are labels: nothing in them takes input.
#include <QString>
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"

class QPushButton;

namespace qb {

class TLabel;
class TTabbedNotebook;

class InfoWindow : public TForm3D {
    Q_OBJECT
public:
    void FormClose(CloseAction &Action);
    void ButtonOkClick(QObject *Sender);

protected:
    // parent: the window the information is shown over.
    InfoWindow(QWidget *parent, const char *name, const QString &caption);

    // The OK button, 65 × 25, default and cancel button with the modal result OK.
    QPushButton *okButton(QWidget *parent, const char *name, int x, int y);
    // Client width and height: the button's right and bottom edge plus margin.
    void fitToButton(const QPushButton *button, int margin);
    // Top, then Left, so that the window's centre lies on its parent's
    // (ZentriertTop, ZentriertLeft); a parent that is none of our forms
    // leaves the place to the window system.
    void centreOverParent();
    // FormKeyUp of the windows with pages: Ctrl+Tab released shows the next
    // page, Ctrl+Shift+Tab the previous one, wrapping; every other key or
    // shift state does nothing. (The layer swallows the presses.)
    static void cyclePages(TTabbedNotebook &notebook, int Key, TShiftState Shift);
};

// Places window over `over` as the zone windows' openers do: each half an
// integer division that drops the remainder, so the place can lie one pixel
// off the floating-point centring of ZentriertTop and ZentriertLeft.
void centreByIntegerHalves(TForm3D &window, const TForm3D &over);

// The information windows' fonts: "MS Sans Serif" 8 points in a colour.
TFont infoFont(TColor color = clWindowText, TFontStyles style = {});

// A static text at (x, y). With a width it wraps at that width and takes the
// height of its lines ("\r" breaks a line); without one it fits its caption.
TLabel *infoLabel(QWidget *parent, const QString &caption, int x, int y, int width = 0,
                  const TFont &font = infoFont());

} // namespace qb
