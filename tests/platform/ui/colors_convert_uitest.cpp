// Colours: the $BBGGRR value against Qt's colours, the system colours and
// their table, what a widget keeps of the colour set on it, the picker seam.
#include <QApplication>
#include <climits>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include "platform/ui/colors.h"

using namespace qb;

namespace {

// The number and the red, green and blue it must paint. Red is the low byte: 0xE8FFFF gives r FF,
// g FF, b E8.
struct ColorRow {
    const char *name;
    TColor color;
    int r, g, b;
};

// Gives "#rrggbb", which leaves out alpha and is readable when a comparison fails.
std::string hex(const QColor &c)
{
    return c.name().toStdString();
}

} // namespace

// Numbers from 0 up paint their low 24 bits whatever the high byte says. Those from -1 down to -21
// are system colours taken from a table, and what lies below them paints black instead of indexing
// past its end.
TEST(Colors, EveryKindOfValuePaintsAsTheTableSays)
{
    const ColorRow rows[] = {
        {"default_background_E8FFFF_is_pale_yellow", 0xE8FFFF, 0xFF, 0xFF, 0xE8},
        {"clRed_is_low_byte", clRed, 0xFF, 0, 0},
        {"clNavy", clNavy, 0, 0, 0x80},
        {"clMaroon", clMaroon, 0x80, 0, 0},
        {"clOlive", clOlive, 0x80, 0x80, 0},
        {"clTeal", clTeal, 0, 0x80, 0x80},
        {"clLime", clLime, 0, 0xFF, 0},
        {"clAqua", clAqua, 0, 0xFF, 0xFF},
        {"clFuchsia", clFuchsia, 0xFF, 0, 0xFF},
        {"clYellow", clYellow, 0xFF, 0xFF, 0},
        {"clSilver", clSilver, 0xC0, 0xC0, 0xC0},
        {"grey_5F5F5F", 0x5F5F5F, 0x5F, 0x5F, 0x5F},
        {"clScrollBar_-1_is_face", clScrollBar, 0xC0, 0xC0, 0xC0},
        {"clWindow_-6_is_white", clWindow, 0xFF, 0xFF, 0xFF},
        {"clWindowFrame_-7_is_black", clWindowFrame, 0, 0, 0},
        {"clWindowText_-9_is_black", clWindowText, 0, 0, 0},
        {"clHighlight_-14_is_navy", clHighlight, 0, 0, 0x80},
        {"clBtnFace_-16_is_C0C0C0", clBtnFace, 0xC0, 0xC0, 0xC0},
        {"clBtnShadow_-17_is_808080", clBtnShadow, 0x80, 0x80, 0x80},
        {"clGrayText_-18_is_808080", clGrayText, 0x80, 0x80, 0x80},
        {"clBtnText_-19_is_black", clBtnText, 0, 0, 0},
        {"clBtnHighlight_-21_is_white", clBtnHighlight, 0xFF, 0xFF, 0xFF},
        {"palette_relative_high_byte_2_shows_low_24_bits", 0x020000FF, 0xFF, 0, 0},
        {"palette_index_high_byte_1_shows_low_24_bits", 0x01E8FFFF, 0xFF, 0xFF, 0xE8},
        {"below_the_system_colours_is_black", -22, 0, 0, 0},
        {"lowest_int_is_black", INT32_MIN, 0, 0, 0},
    };
    for (const ColorRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hex(toQColor(row.color)), hex(QColor(row.r, row.g, row.b)));
    }
    // The system number -16 is resolved to 0xC0C0C0, which is clSilver; the second line only loses
    // its high byte, 0x020000FF to 0x0000FF.
    EXPECT_EQ(colorToRGB(clBtnFace), clSilver);
    EXPECT_EQ(colorToRGB(0x020000FF), clRed);
}

TEST(Colors, QtColoursComeBackAsTheStoredNumbers)
{
    EXPECT_EQ(fromQColor(QColor(0xFF, 0xFF, 0xE8)), 0xE8FFFF);
    EXPECT_EQ(fromQColor(QColor(0xFF, 0, 0)), clRed);
    EXPECT_EQ(fromQColor(QColor(0, 0, 0x80)), clNavy);
    // Red 0x12 becomes the low byte and blue 0x56 the high one, so the digits pairs appear in
    // reverse.
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56, 0x10)), 0x563412); // alpha dropped
    // The round trip holds for plain RGB numbers. A system colour would not survive it: -16 paints
    // as C0C0C0 and a QColor no longer tells where that came from.
    for (TColor c : {clBlack, clWhite, TColor(0x123456), TColor(0xE8FFFF), clFuchsia})
        EXPECT_EQ(fromQColor(toQColor(c)), c);
}

TEST(Colors, RangeOfTheColourType)
{
    EXPECT_TRUE(isValidColor(-21));
    // 50331647 is 0x02FFFFFF, the last number with high byte 2; one more is 0x03000000 and out of
    // range.
    EXPECT_TRUE(isValidColor(50331647));
    // Not valid, although toQColor still accepts it and paints black.
    EXPECT_FALSE(isValidColor(-22));
    EXPECT_FALSE(isValidColor(50331648));
}

TEST(Colors, ClassicPaletteUsesTheSameTable)
{
    const QPalette p = classicPalette();
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::Window)), "#c0c0c0");
    EXPECT_EQ(hex(p.color(QPalette::Inactive, QPalette::Button)), "#c0c0c0");
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::Base)), "#ffffff");
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::Dark)), "#808080");
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::Light)), "#ffffff");
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::WindowText)), "#000000");
    // Disabled text takes the grey of clGrayText, while the same role is black in the active
    // group.
    EXPECT_EQ(hex(p.color(QPalette::Disabled, QPalette::WindowText)), "#808080");
    EXPECT_EQ(hex(p.color(QPalette::Active, QPalette::Highlight)), "#000080");
}

TEST(Colors, WidgetKeepsTheNumberAndPaintsItInEveryGroup)
{
    QWidget form;
    // The form's colour is the one that inner finds further down: inner and its group box have
    // none of their own, so the search climbs two levels.
    applyColor(&form, clSilver);
    auto *label = new QLabel(&form);
    auto *edit = new QLineEdit(&form);
    auto *button = new QPushButton(&form);
    auto *box = new QGroupBox(&form);
    auto *inner = new QCheckBox(box);

    applyColor(label, clBtnFace);
    EXPECT_EQ(colorOf(label), clBtnFace); // -16, not $C0C0C0
    // All three groups are checked because a colour set for Active alone would change as soon as
    // the window loses the focus or the control is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(hex(label->palette().color(group, QPalette::Window)), "#c0c0c0");
    // A plain label does not paint its background unless this is on, so the palette entry alone
    // would stay invisible.
    EXPECT_TRUE(label->autoFillBackground());

    // Edits paint their colour as Base, buttons as Button.
    applyColor(edit, 0xE8FFFF);
    EXPECT_EQ(hex(edit->palette().color(QPalette::Disabled, QPalette::Base)), "#ffffe8");
    applyColor(button, clRed);
    EXPECT_EQ(hex(button->palette().color(QPalette::Active, QPalette::Button)), "#ff0000");

    // Without a colour of their own: the parent's for plain controls, the
    // kind's default for edits.
    EXPECT_EQ(colorOf(inner), clSilver);
    // The parent chain would give clSilver here, but an edit without its own colour does not ask
    // it. The new widgets belong to box and go with it.
    EXPECT_EQ(colorOf(new QLineEdit(box)), clWindow);
    EXPECT_EQ(colorOf(new QPushButton(box)), clBtnFace);
    QWidget lone;
    EXPECT_EQ(colorOf(&lone), clBtnFace);
}

TEST(Colors, TextRolesByKind)
{
    QWidget form;
    EXPECT_EQ(textRoleOf(new QLabel(&form)), QPalette::WindowText);
    EXPECT_EQ(textRoleOf(new QCheckBox(&form)), QPalette::WindowText);
    EXPECT_EQ(textRoleOf(new QGroupBox(&form)), QPalette::WindowText);
    EXPECT_EQ(textRoleOf(new QPushButton(&form)), QPalette::ButtonText);
    EXPECT_EQ(textRoleOf(new QLineEdit(&form)), QPalette::Text);
    EXPECT_EQ(backgroundRoleOf(new QLineEdit(&form)), QPalette::Base);
}

TEST(Colors, PickerStartsFromTheValueAndCancelKeepsIt)
{
    QWidget parent;
    TColor offered = 0;
    // Stands in for the dialog: a value means chosen, nullopt means cancelled. It also records the
    // colour it was offered.
    setColorPicker([&](QWidget *, TColor current) -> std::optional<TColor> {
        offered = current;
        return 0x123456;
    });
    EXPECT_EQ(pickColor(&parent, clBtnFace), 0x123456);
    // The picker gets -16 itself, not the C0C0C0 it paints as.
    EXPECT_EQ(offered, clBtnFace);

    setColorPicker([](QWidget *, TColor) -> std::optional<TColor> { return std::nullopt; });
    EXPECT_EQ(pickColor(&parent, clBtnFace), clBtnFace); // the number itself, not its RGB
    EXPECT_EQ(pickColor(&parent, 0xE8FFFF), 0xE8FFFF);
    // The picker is kept outside this test, and the first one refers to the local variable
    // offered; an empty function takes the stub out again.
    setColorPicker({});
}

TEST(Colors, DialogsShowGermanTexts)
{
    // Installed before the dialogs are constructed, because Qt looks up their texts while it
    // builds them.
    installGermanPickerTexts();
    // Collects the texts of buttons, labels and group boxes at any depth below the dialog. The "&"
    // of the accelerators is part of the text, so the expected strings carry it too.
    auto texts = [](QWidget &dialog) {
        QStringList all;
        for (auto *b : dialog.findChildren<QAbstractButton *>())
            all << b->text();
        for (auto *l : dialog.findChildren<QLabel *>())
            all << l->text();
        for (auto *g : dialog.findChildren<QGroupBox *>())
            all << g->title();
        return all;
    };
    QColorDialog colors;
    // A native dialog would have no Qt child widgets to search, so Qt's own one is forced before
    // the texts are read.
    colors.setOption(QColorDialog::DontUseNativeDialog);
    const QStringList c = texts(colors);
    EXPECT_TRUE(c.contains(QStringLiteral("Abbrechen"))) << c.join(u'|').toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("Gr&undfarben:")));
    EXPECT_TRUE(c.contains(QStringLiteral("&Rot:")));
    EXPECT_FALSE(c.contains(QStringLiteral("Cancel")));

    QFontDialog fonts;
    fonts.setOption(QFontDialog::DontUseNativeDialog);
    const QStringList f = texts(fonts);
    EXPECT_TRUE(f.contains(QStringLiteral("&Durchgestrichen"))) << f.join(u'|').toStdString();
    EXPECT_TRUE(f.contains(QStringLiteral("Schrift&art:")));
}
