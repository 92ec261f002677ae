#pragma once
// Colours as the programs store them: a Windows RGB value 0x00BBGGRR, or a
// negative system colour -(COLOR_index + 1) that is looked up when painted.
// QColor(QRgb) reads 0xAARRGGBB, so every crossing to Qt goes through
// toQColor / fromQColor and nothing else.
#include <cstdint>
#include <functional>
#include <optional>
#include <QColor>
#include <QPalette>

class QWidget;

namespace qb {

using TColor = std::int32_t;

// The sixteen named colours, as RGB values ($BBGGRR).
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours: -(COLOR_xxx + 1).
constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;

// The range of the colour type; a stored colour outside it is a range error
// for the reader (which checks, never clamps).
constexpr TColor ColorMin = -21;
constexpr TColor ColorMax = 0x02FFFFFF;
constexpr bool isValidColor(std::int64_t c) { return c >= ColorMin && c <= ColorMax; }

// The RGB value a colour paints with: system colours through the classic
// table, a palette-relative value (high byte 1 or 2) as its low 24 bits.
TColor colorToRGB(TColor c);
QColor toQColor(TColor c);
TColor fromQColor(const QColor &c); // alpha dropped

// The application palette built from the same table (button face $C0C0C0,
// shadow and grey text $808080, highlight and window white, texts black).
QPalette classicPalette();
// Qt's "Windows" style with the classic palette, for the whole application.
void installClassicLook();

// Background colour of a widget (VCL Color): the Window role for panels,
// labels, boxes and forms, Base for edits and lists, Button for push buttons;
// set for every colour group, so a disabled control keeps it. The number
// itself is kept, so colorOf gives back -16 and not an RGB value.
void applyColor(QWidget *w, TColor c);
// The colour set on the widget, else the one it takes from its parents
// (ParentColor), else the kind's default (clWindow for edits, clBtnFace).
TColor colorOf(const QWidget *w);

// The palette roles a widget of this kind paints its background and its text
// with: Base / Text for edits and lists, Button / ButtonText for push and
// tool buttons, Window / WindowText for everything else (labels, boxes,
// check boxes, panels, forms).
QPalette::ColorRole backgroundRoleOf(const QWidget *w);
QPalette::ColorRole textRoleOf(const QWidget *w);

// The colour picker: starts from `current`, gives the chosen colour as RGB,
// or `current` itself when cancelled. Tests replace the dialog.
using ColorPicker = std::function<std::optional<TColor>(QWidget *parent, TColor current)>;
TColor pickColor(QWidget *parent, TColor current);
// The same dialog for a caller that must tell a cancel from a confirmed
// choice of the same colour: none when cancelled.
std::optional<TColor> chooseColor(QWidget *parent, TColor current);
void setColorPicker(ColorPicker picker); // empty: the real dialog again

// German texts for the colour and font dialogs (and their OK / Abbrechen),
// installed once for the application; the pickers call it themselves.
void installGermanPickerTexts();

} // namespace qb
