#pragma once
// A font as the programs keep it: face name as requested, size in points at
// 96 pixels per inch, the four style flags and a colour (QFont has none).
#include <functional>
#include <optional>
#include <QFont>
#include <QMetaType>
#include <QString>
#include "platform/ui/colors.h"

class QWidget;

namespace qb {

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool operator==(const TFontStyles &) const = default;
};

class TFont {
public:
    // "MS Sans Serif", 8 points (11 pixels), plain, clWindowText.
    TFont() = default;
    TFont(const QString &name, int size, TFontStyles style = {}, TColor color = clWindowText);

    // The name as requested ("MS Sans Serif" stays "MS Sans Serif" whatever
    // face the machine draws it with).
    QString name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

    // Points at 96 pixels per inch: 8 points are 11 pixels, 10 points 13.
    // A size of 0 (an empty settings item) is kept as 0 and drawn in the
    // application's default size.
    int size() const;
    void setSize(int points);

    // The character height in pixels, for fonts given by pixel height.
    int pixelHeight() const { return -height_; }
    void setPixelHeight(int pixels) { height_ = -pixels; }

    TFontStyles style() const { return style_; }
    void setStyle(TFontStyles style) { style_ = style; }

    TColor color() const { return color_; }
    void setColor(TColor color) { color_ = color; }

    // The Qt font to draw with: pixel size, the four flags, and a sans-serif
    // face where the requested one is missing.
    QFont toQFont() const;

    bool operator==(const TFont &) const = default;

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int height_ = -11; // negative: character height in pixels; 0: default
    TFontStyles style_;
    TColor color_ = clWindowText;
};

// Sets the widget's font and the text colour of its kind (see textRoleOf) in
// every colour group; the value is kept on the widget, so fontOf gives it
// back unchanged (name, size 0, system colour).
void applyFont(QWidget *w, const TFont &font);
// The font set on the widget, else its parent's (ParentFont), else the
// default font.
TFont fontOf(const QWidget *w);

// Only the colour of the widget's font (the rest as fontOf gives it).
void applyFontColor(QWidget *w, TColor c);
TColor fontColorOf(const QWidget *w);

// The font picker with colour: starts from `current`, gives the confirmed
// font, or `current` itself when cancelled. Tests replace the dialog.
using FontPicker = std::function<std::optional<TFont>(QWidget *parent, const TFont &current)>;
TFont pickFont(QWidget *parent, const TFont &current);
// The same dialog, none when cancelled.
std::optional<TFont> chooseFont(QWidget *parent, const TFont &current);
void setFontPicker(FontPicker picker); // empty: the real dialog again

} // namespace qb

Q_DECLARE_METATYPE(qb::TFont)
