/*
 * Converts stored colours to Qt and back, puts them on widgets, builds the classic application
 * palette and runs the colour dialog with German texts. Conversion to Qt goes through toQColor,
 * which resolves system colours in one fixed table. applyColor keeps the unresolved number in a
 * dynamic property beside the palette entry, and colorOf reads that property, not the palette.
 * kindOf gives both the widget's kind, which selects palette role and default. A picker set with
 * setColorPicker takes the place of the dialog.
 */
#include "platform/ui/colors.h"

#include <array>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

namespace qb {

namespace {

// The classic Windows scheme, by COLOR_ index (system colour -(index + 1)).
constexpr std::array<TColor, 21> systemColors = {
    0xC0C0C0, // scroll bar
    0x808000, // desktop
    0x800000, // active caption
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application work space
    0x800000, // highlight
    0xFFFFFF, // highlighted text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
};

// A widget carries this property only once applyColor has run on it, so colorOf reads an invalid
// QVariant as "no colour of its own".
const char *const colorProperty = "qbColor";

enum class Kind { Plain, Button, Edit };

Kind kindOf(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w))
        return Kind::Edit;
    // Must come before the QAbstractButton test: check boxes and radio buttons derive from that
    // class too and would otherwise count as push buttons.
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return Kind::Plain;
    if (qobject_cast<const QAbstractButton *>(w))
        return Kind::Button;
    return Kind::Plain;
}

} // namespace

TColor colorToRGB(TColor c)
{
    if (c < 0) {
        // In 64 bits: the lowest int has no negation in int.
        const long long index = -static_cast<long long>(c) - 1;
        // For example clBtnFace, -16, gives index 15 and so 0xC0C0C0. Index 21 and above, from -22
        // downwards, is past the table and paints black.
        return index < static_cast<long long>(systemColors.size()) ? systemColors[static_cast<std::size_t>(index)]
                                                                   : clBlack;
    }
    return c & 0x00FFFFFF;
}

QColor toQColor(TColor c)
{
    const TColor rgb = colorToRGB(c);
    // Red sits in the lowest byte: clMaroon, 0x000080, becomes red 128 with green and blue 0.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The result is a plain RGB value, so a system colour does not survive the round trip: clWindow,
// -6, comes back as 0xFFFFFF.
TColor fromQColor(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return TColor(rgb.red()) | (TColor(rgb.green()) << 8) | (TColor(rgb.blue()) << 16);
}

QPalette classicPalette()
{
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, TColor c) {
        p.setColor(QPalette::All, role, toQColor(c));
    };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clWindow);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::BrightText, clWhite);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, 0xDFDFDF);
    set(QPalette::Mid, 0xA0A0A0);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, clBlack);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::ToolTipBase, 0x80FFFF);
    set(QPalette::ToolTipText, clBlack);
    set(QPalette::PlaceholderText, clGrayText);
    set(QPalette::Link, clBlue);
    set(QPalette::LinkVisited, clPurple);
    // Has to follow the calls above, because QPalette::All writes the Disabled group as well and
    // would replace the grey with the normal text colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, toQColor(clGrayText));
    return p;
}

void installClassicLook()
{
    // The factory returns null for a style it does not have; the current style then stays and only
    // the palette changes. QApplication takes ownership of the style.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // After the style: setting a style puts its own palette in place.
    QApplication::setPalette(classicPalette());
}

// applyColor writes the role returned here, so a control that paints its own background must read
// the same role, or a set colour would not show.
QPalette::ColorRole backgroundRoleOf(const QWidget *w)
{
    switch (kindOf(w)) {
    case Kind::Edit:
        return QPalette::Base;
    case Kind::Button:
        return QPalette::Button;
    case Kind::Plain:
        break;
    }
    return QPalette::Window;
}

QPalette::ColorRole textRoleOf(const QWidget *w)
{
    switch (kindOf(w)) {
    case Kind::Edit:
        return QPalette::Text;
    case Kind::Button:
        return QPalette::ButtonText;
    case Kind::Plain:
        break;
    }
    return QPalette::WindowText;
}

void applyColor(QWidget *w, TColor c)
{
    // The palette entry below holds only the resolved RGB value, so the number itself has to be
    // kept separately.
    w->setProperty(colorProperty, QVariant::fromValue<int>(c));
    QPalette p = w->palette();
    p.setColor(QPalette::All, backgroundRoleOf(w), toQColor(c));
    w->setPalette(p);
    // Our own controls paint their background themselves; the others need Qt
    // to fill it.
    if (!w->property("qbPaintsOwnBackground").toBool() && kindOf(w) == Kind::Plain)
        w->setAutoFillBackground(true);
    w->update();
}

TColor colorOf(const QWidget *w)
{
    // The default depends on the kind of w, not on the widget where the walk ends. A plain label
    // on a panel set to clWindow gives -6; with no colour set up to its window it gives clBtnFace.
    const Kind kind = kindOf(w);
    for (const QWidget *x = w; x; x = x->parentWidget()) {
        // Read before the stop test below, so a colour set on an edit, a button or the window
        // itself still counts.
        const QVariant v = x->property(colorProperty);
        if (v.isValid())
            return v.toInt();
        // Only plain controls take their parent's colour; edits and buttons
        // have their own default.
        if (kindOf(x) != Kind::Plain || x->isWindow())
            break;
    }
    return kind == Kind::Edit ? clWindow : clBtnFace;
}

// --- colour picker ---------------------------------------------------------

namespace {

// A function-local static exists from its first use, so setColorPicker works however early it is
// called. It starts empty, which selects the real dialog.
ColorPicker &colorPickerSlot()
{
    static ColorPicker picker;
    return picker;
}

std::optional<TColor> runColorDialog(QWidget *parent, TColor current)
{
    installGermanPickerTexts();
    QColorDialog dialog(toQColor(current), parent);
    // The German texts reach only the dialog that Qt draws itself; a native one brings its own.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Confirming without a change still resolves a system colour: clBtnFace goes in as -16 and
    // comes out as 0xC0C0C0.
    return fromQColor(dialog.currentColor());
}

// Translator that looks texts up in a hash filled by its constructor instead of in a loaded file.
// A source text must match Qt's exactly, with its "&" and line breaks, or the lookup misses and
// the text is not translated.
class GermanPickerTexts : public QTranslator {
public:
    GermanPickerTexts()
    {
        // The key is context, a null character, then source; the separator keeps different pairs
        // from running together into one key. translate() must build it the same way.
        auto add = [this](const char *context, const char *source, const char *german) {
            texts_.insert(QString::fromLatin1(context) + QChar(0) + QString::fromUtf8(source),
                          QString::fromUtf8(german));
        };
        add("QColorDialog", "Hu&e:", "&Farbton:");
        add("QColorDialog", "&Sat:", "&Sätt.:");
        add("QColorDialog", "&Val:", "H&ell.:");
        add("QColorDialog", "&Red:", "&Rot:");
        add("QColorDialog", "&Green:", "&Grün:");
        add("QColorDialog", "Bl&ue:", "Bl&au:");
        add("QColorDialog", "A&lpha channel:", "A&lphakanal:");
        add("QColorDialog", "&HTML:", "&HTML:");
        add("QColorDialog", "&Pick Screen Color", "Farbe vom Bild&schirm");
        add("QColorDialog", "&Basic colors", "Gr&undfarben:");
        add("QColorDialog", "&Custom colors", "&Benutzerdefinierte Farben:");
        add("QColorDialog", "&Add to Custom Colors", "Farbe &hinzufügen");
        add("QColorDialog", "Select Color", "Farbe");
        add("QColorDialog", "Cursor at %1, %2\nPress ESC to cancel",
            "Mauszeiger bei %1, %2\nEsc bricht ab");
        add("QFontDialog", "&Font", "Schrift&art:");
        add("QFontDialog", "Font st&yle", "Schrifts&til:");
        add("QFontDialog", "&Size", "Schrift&grad:");
        add("QFontDialog", "Effects", "Darstellung");
        add("QFontDialog", "Stri&keout", "&Durchgestrichen");
        add("QFontDialog", "&Underline", "&Unterstrichen");
        add("QFontDialog", "Sample", "Muster");
        add("QFontDialog", "Wr&iting System", "S&kript:");
        add("QFontDialog", "Select Font", "Schriftart");
        add("QFontDatabase", "Any", "Alle");
        add("QFontDatabase", "Latin", "Westlich");
        // Style names stay as the faces name them: the font dialog matches
        // the font's style against them.
        add("QPlatformTheme", "OK", "OK");
        add("QPlatformTheme", "Cancel", "Abbrechen");
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!context || !source)
            return {};
        // A miss gives a null string, which tells Qt to try the next translator and finally to
        // show the source text.
        return texts_.value(QString::fromLatin1(context) + QChar(0) + QString::fromUtf8(source));
    }
    // The base class knows only loaded translation data and would report this translator as empty,
    // which installTranslator checks.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> texts_;
};

} // namespace

void installGermanPickerTexts()
{
    // The application owns the translator and deletes it with itself; the QPointer then turns
    // null, so a later application object gets a new one. A call made before there is an
    // application does nothing and can be repeated.
    static QPointer<GermanPickerTexts> texts;
    if (texts || !QCoreApplication::instance())
        return;
    texts = new GermanPickerTexts;
    texts->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(texts);
}

std::optional<TColor> chooseColor(QWidget *parent, TColor current)
{
    const ColorPicker &picker = colorPickerSlot();
    return picker ? picker(parent, current) : runColorDialog(parent, current);
}

TColor pickColor(QWidget *parent, TColor current)
{
    // On a cancel a system colour keeps its number, so -16 stays -16 and is not turned into RGB.
    return chooseColor(parent, current).value_or(current);
}

void setColorPicker(ColorPicker picker)
{
    colorPickerSlot() = std::move(picker);
}

} // namespace qb
