#pragma once
// The construction helpers of the calculator windows: named controls at
// their design places, so that every calculator builds its group boxes,
// labels, day radios, check boxes and glyph buttons alike.
#include <initializer_list>
#include <QIcon>
#include <QString>

#include "platform/ui/control.h"
#include "platform/ui/fonts.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qb {

class TCheckBox;
class TLabel;

namespace calc {

using qb::named;

// A group box at x, y of w x h pixels.
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title, int x, int y, int w, int h);
// A label that takes the size of its caption.
TLabel *label(QWidget *parent, const char *name, const QString &caption, int x, int y);
// A label of fixed size: its caption is placed inside it by its alignment.
TLabel *fixedLabel(QWidget *parent, const char *name, int x, int y, int w, int h);
// "MS Sans Serif" in navy, the font of the calculators' result labels.
TFont navyFont(TFontStyles style = {}, int pixelHeight = 11);
// A radio button 17 pixels high; the hint is the short hint (a "|" follows).
QRadioButton *dayRadio(QWidget *parent, const char *name, const QString &caption, int x, int y, int w,
                       const QString &hint);
// Checks the radio that stands for the day type (TagesTyp: 0 workday,
// 1 Saturday or Sunday, 2 holiday, 3 27-30 December) in `byType`; a type
// without a radio keeps the checked one.
void checkDayRadio(int tagesTyp, std::initializer_list<QRadioButton *> byType);
// A check box; hint as the form stores it (with its "|"), none when empty.
TCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h,
                    const QString &hint = {});
// A bitmap button of 27 x 27 pixels showing an 18 x 18 glyph only.
QPushButton *glyphButton(QWidget *parent, const char *name, const QIcon &glyph, int x, int y);
// The order of the controls for Tab, as the form has them.
void tabOrder(std::initializer_list<QWidget *> controls);

} // namespace calc
} // namespace qb
