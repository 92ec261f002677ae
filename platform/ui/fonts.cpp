/*
 * Converts fonts between points and pixel heights, puts them on widgets and lets the user choose
 * one. applyFont() stores the whole TFont as a property of the widget besides setting the Qt font
 * and palette, and fontOf() reads that property back, going up through the parents when a widget
 * has none. The picker returns a changed copy of the font it was given and touches no widget, so
 * callers apply the result themselves.
 */
#include "platform/ui/fonts.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace qb {

namespace {

const char *const fontProperty = "qbFont";

// a * b / c rounded half away from zero, on the exact product.
int mulDiv(int a, int b, int c)
{
    // The 64-bit product cannot overflow. For 8 points, 8 * 96 / 72 gives 10 with remainder 48;
    // twice 48 reaches 72, so the result is 11. The divisor c must not be 0.
    const std::int64_t p = std::int64_t(a) * b;
    const std::int64_t q = p / c;
    const std::int64_t r = p % c;
    if (2 * std::abs(r) >= std::abs(std::int64_t(c)))
        return int(q + (((p < 0) != (c < 0)) ? -1 : 1));
    return int(q);
}

// The old faces are not on the machine: draw them with its sans-serif face.
// Liberation Sans comes first: it has Arial's widths, close to those the
// fixed-size windows were laid out for; DejaVu Sans runs wider.
void installFaceSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Noto Sans"), QStringLiteral("FreeSans"),
                              QStringLiteral("Sans Serif")};
    for (const char *face : {"MS Sans Serif", "System", "Arial", "Helv", "MS Serif"})
        if (QFont::substitutes(QString::fromLatin1(face)).isEmpty())
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
}

} // namespace

TFont::TFont(const QString &name, int size, TFontStyles style, TColor color)
    : name_(name), style_(style), color_(color)
{
    setSize(size);
}

int TFont::size() const
{
    return -mulDiv(height_, 72, 96);
}

void TFont::setSize(int points)
{
    height_ = -mulDiv(points, 96, 72);
}

QFont TFont::toQFont() const
{
    installFaceSubstitutes();
    QFont f(name_);
    f.setStyleHint(QFont::SansSerif);
    // Qt accepts only pixel sizes above 0, so height 0 leaves the default size in place. A size in
    // pixels also keeps the text independent of the screen's resolution setting.
    if (height_ != 0)
        f.setPixelSize(std::abs(height_));
    f.setBold(style_.Bold);
    f.setItalic(style_.Italic);
    f.setUnderline(style_.Underline);
    f.setStrikeOut(style_.StrikeOut);
    return f;
}

void applyFont(QWidget *w, const TFont &font)
{
    w->setProperty(fontProperty, QVariant::fromValue(font));
    w->setFont(font.toQFont());
    QPalette p = w->palette();
    p.setColor(QPalette::All, textRoleOf(w), toQColor(font.color()));
    w->setPalette(p);
    w->update();
}

TFont fontOf(const QWidget *w)
{
    // The search ends at the window, after looking at the window itself: a dialog does not take
    // over the font of the window that owns it.
    for (const QWidget *x = w; x; x = x->parentWidget()) {
        const QVariant v = x->property(fontProperty);
        if (v.isValid())
            return v.value<TFont>();
        if (x->isWindow())
            break;
    }
    return TFont();
}

// The font may come from a parent, but applyFont() stores it on this widget, which from then on no
// longer follows changes of the parent's font.
void applyFontColor(QWidget *w, TColor c)
{
    TFont f = fontOf(w);
    f.setColor(c);
    applyFont(w, f);
}

TColor fontColorOf(const QWidget *w)
{
    return fontOf(w).color();
}

// --- font picker -------------------------------------------------------------

namespace {

FontPicker &fontPickerSlot()
{
    static FontPicker picker;
    return picker;
}

struct NamedColor {
    TColor color;
    const char *name;
};

// The colours a font may take, as the system's font dialog offers them.
constexpr std::array<NamedColor, 16> fontColors = {{
    {clBlack, "Schwarz"},
    {clMaroon, "Kastanienbraun"},
    {clGreen, "Grün"},
    {clOlive, "Olivgrün"},
    {clNavy, "Marineblau"},
    {clPurple, "Violett"},
    {clTeal, "Blaugrün"},
    {clGray, "Grau"},
    {clSilver, "Silber"},
    {clRed, "Rot"},
    {clLime, "Hellgrün"},
    {clYellow, "Gelb"},
    {clBlue, "Blau"},
    {clFuchsia, "Fuchsia"},
    {clAqua, "Aquamarin"},
    {clWhite, "Weiß"},
}};

QIcon swatch(TColor c)
{
    QPixmap pm(24, 12);
    pm.fill(toQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // The one-pixel outline reaches one pixel beyond the given size, so 23 by 11 just fits into 24
    // by 12.
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

std::optional<TFont> runFontDialog(QWidget *parent, const TFont &current)
{
    installGermanPickerTexts();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Schriftart"));
    auto *layout = new QVBoxLayout(&dialog);

    auto *fonts = new QFontDialog(&dialog);
    // As a plain widget the font dialog sits inside this dialog instead of opening its own window;
    // its buttons are left out because the box below decides for font and colour together.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The dialog lists the machine's faces: start it on the one that draws
    // the font.
    QFont start = current.toQFont();
    start.setFamily(QFontInfo(start).family());
    // toQFont() sets pixels while the dialog works in points; size 0 has no point value to show
    // and is left alone.
    if (current.size() > 0)
        start.setPointSize(current.size());
    fonts->setCurrentFont(start);
    // Read back after setting, since the dialog may settle on another face or size. The
    // comparisons after closing need what was really shown.
    const QFont shown = fonts->currentFont();
    layout->addWidget(fonts);

    auto *colorRow = new QHBoxLayout;
    auto *colorLabel = new QLabel(QStringLiteral("&Farbe:"), &dialog);
    auto *colors = new QComboBox(&dialog);
    colorLabel->setBuddy(colors);
    bool known = false;
    for (const NamedColor &nc : fontColors)
        known = known || nc.color == current.color();
    // A colour outside the table gets an entry of its own, so findData() finds the current colour
    // and an untouched box returns it exactly.
    if (!known)
        colors->addItem(swatch(current.color()), QStringLiteral("Benutzerdefiniert"),
                        QVariant::fromValue<int>(current.color()));
    for (const NamedColor &nc : fontColors)
        colors->addItem(swatch(nc.color), QString::fromUtf8(nc.name), QVariant::fromValue<int>(nc.color));
    colors->setCurrentIndex(colors->findData(QVariant::fromValue<int>(current.color())));
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colors, 1);
    layout->addLayout(colorRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // What the user left as the dialog showed it keeps the value it had: the
    // dialog lists only the machine's faces and sizes in whole points.
    const QFont chosen = fonts->currentFont();
    TFont result = current;
    // "MS Sans Serif" drawn with Liberation Sans keeps its name unless another face is picked;
    // choosing the face already shown counts as no change.
    if (chosen.family() != shown.family())
        result.setName(chosen.family());
    // pointSizeF() is -1 for a font sized in pixels, which must not reach setSize(). Fractions are
    // rounded, 10.5 to 11.
    if (chosen.pointSizeF() != shown.pointSizeF() && chosen.pointSizeF() > 0)
        result.setSize(int(std::lround(chosen.pointSizeF())));
    TFontStyles style = current.style();
    if (chosen.bold() != shown.bold())
        style.Bold = chosen.bold();
    if (chosen.italic() != shown.italic())
        style.Italic = chosen.italic();
    if (chosen.underline() != shown.underline())
        style.Underline = chosen.underline();
    if (chosen.strikeOut() != shown.strikeOut())
        style.StrikeOut = chosen.strikeOut();
    result.setStyle(style);
    result.setColor(colors->currentData().toInt());
    return result;
}

} // namespace

std::optional<TFont> chooseFont(QWidget *parent, const TFont &current)
{
    const FontPicker &picker = fontPickerSlot();
    return picker ? picker(parent, current) : runFontDialog(parent, current);
}

// Cancelling and confirming without a change look alike here; callers that must tell them apart
// need chooseFont().
TFont pickFont(QWidget *parent, const TFont &current)
{
    return chooseFont(parent, current).value_or(current);
}

void setFontPicker(FontPicker picker)
{
    fontPickerSlot() = std::move(picker);
}

} // namespace qb
