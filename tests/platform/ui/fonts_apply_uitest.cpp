// Fonts with colour: sizes in points at 96 ppi, the requested face name, what
// applying does to each kind of widget, what comes back, the picker seam.
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFontDatabase>
#include <gtest/gtest.h>
#include "platform/ui/fonts.h"

using namespace qb;

namespace {

std::string hex(const QColor &c)
{
    return c.name().toStdString();
}

} // namespace

TEST(Fonts, PointsArePixelsAt96PerInch)
{
    struct Row {
        const char *name;
        int size;
        int pixels;
    } rows[] = {
        {"8_points_are_11_pixels", 8, 11},   {"10_points_are_13_pixels", 10, 13},
        {"12_points_are_16_pixels", 12, 16}, {"9_points_are_12_pixels", 9, 12},
        {"1_point_is_1_pixel", 1, 1},        {"72_points_are_96_pixels", 72, 96},
        {"0_stays_0", 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TFont f;
        f.setSize(row.size);
        EXPECT_EQ(f.pixelHeight(), row.pixels);
        EXPECT_EQ(f.size(), row.size);
        if (row.pixels > 0) {
            EXPECT_EQ(f.toQFont().pixelSize(), row.pixels);
        }
    }
    // Every size a settings file can hold comes back as written.
    for (int size = -200; size <= 200; ++size) {
        TFont f;
        f.setSize(size);
        ASSERT_EQ(f.size(), size);
    }
    // Fonts given in pixels stay in pixels.
    TFont px;
    px.setPixelHeight(16);
    EXPECT_EQ(px.toQFont().pixelSize(), 16);
    EXPECT_EQ(px.size(), 12);
}

TEST(Fonts, OldFacesKeepTheirNameAndDrawSansSerif)
{
    // Drawn with Liberation Sans (Arial's widths) where the machine has it.
    const QString sans = QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))
        ? QStringLiteral("Liberation Sans")
        : QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family();
    for (const char *face : {"MS Sans Serif", "System"}) {
        SCOPED_TRACE(face);
        TFont f(QString::fromLatin1(face), 10, {true, false, false, false}, clNavy);
        const QFont q = f.toQFont();
        EXPECT_EQ(q.family(), QString::fromLatin1(face));
        EXPECT_EQ(QFontInfo(q).family(), sans);
        EXPECT_TRUE(q.bold());
    }
}

TEST(Fonts, ApplyingSetsFontAndTextRoleOfEachKind)
{
    QWidget form;
    auto *label = new QLabel(&form);
    auto *box = new QGroupBox(&form);
    auto *check = new QCheckBox(&form);
    auto *button = new QPushButton(&form);
    auto *edit = new QLineEdit(&form);
    const TFont f(QStringLiteral("MS Sans Serif"), 10, {true, true, true, true}, 0xE8FFFF);
    struct Row {
        const char *name;
        QWidget *w;
        QPalette::ColorRole role;
    } rows[] = {
        {"label", label, QPalette::WindowText},     {"group_box", box, QPalette::WindowText},
        {"check_box", check, QPalette::WindowText}, {"button", button, QPalette::ButtonText},
        {"edit", edit, QPalette::Text},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        applyFont(row.w, f);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(hex(row.w->palette().color(group, row.role)), "#ffffe8");
        const QFont q = row.w->font();
        EXPECT_EQ(q.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(q.pixelSize(), 13);
        EXPECT_TRUE(q.bold() && q.italic() && q.underline() && q.strikeOut());
        EXPECT_EQ(fontOf(row.w), f);
    }
}

TEST(Fonts, WhatWasSetComesBackUnchanged)
{
    QWidget form;
    auto *panel = new QWidget(&form);
    auto *child = new QLabel(panel);

    // An empty size item reads as 0: kept, and drawn in the default size.
    TFont empty(QStringLiteral("MS Sans Serif"), 0, {}, clWindowText);
    applyFont(panel, empty);
    EXPECT_EQ(fontOf(panel).size(), 0);
    EXPECT_EQ(fontOf(panel).color(), clWindowText); // -9, not black
    EXPECT_GT(QFontInfo(panel->font()).pixelSize(), 0);

    // A control without a font of its own has its parent's (ParentFont) ...
    EXPECT_EQ(fontOf(child), empty);
    // ... until its colour is set, which gives it a font of its own.
    applyFontColor(child, clRed);
    EXPECT_EQ(fontColorOf(child), clRed);
    EXPECT_EQ(fontOf(child).name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(fontColorOf(panel), clWindowText);
    EXPECT_EQ(hex(child->palette().color(QPalette::WindowText)), "#ff0000");

    QWidget lone;
    EXPECT_EQ(fontOf(&lone), TFont());
    EXPECT_EQ(TFont().name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(TFont().size(), 8);
}

TEST(Fonts, PickerStartsFromTheFontAndCancelKeepsIt)
{
    const TFont start(QStringLiteral("MS Sans Serif"), 10, {true, false, false, false}, clNavy);
    TFont offered;
    setFontPicker([&](QWidget *, const TFont &current) -> std::optional<TFont> {
        offered = current;
        TFont chosen = current;
        chosen.setColor(clRed);
        chosen.setSize(12);
        return chosen;
    });
    const TFont picked = pickFont(nullptr, start);
    EXPECT_EQ(offered, start);
    EXPECT_EQ(picked.color(), clRed);
    EXPECT_EQ(picked.size(), 12);
    EXPECT_EQ(picked.name(), QStringLiteral("MS Sans Serif"));

    setFontPicker([](QWidget *, const TFont &) -> std::optional<TFont> { return std::nullopt; });
    EXPECT_EQ(pickFont(nullptr, start), start);
    setFontPicker({});
}
