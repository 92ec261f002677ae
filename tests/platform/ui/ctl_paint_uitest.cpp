// What the drawn controls look like, grabbed offscreen: the gauge's bar and
// pie, the panel's bevels and border, lamps, and the label's accelerator.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include "platform/ui/bevel.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"

using namespace qb;

namespace {

// One pixel as "#rrggbb", the same form that hex gives for a TColor, so the two can be compared
// directly.
std::string at(const QImage &img, int x, int y)
{
    return QColor(img.pixel(x, y)).name().toStdString();
}

std::string hex(TColor c)
{
    return toQColor(c).name().toStdString();
}

// The classic look is installed once for the suite, before any control is drawn. grab renders a
// widget into an image without its having to be shown.
class Painted : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installClassicLook(); }
    QImage grab(QWidget *w) { return w->grab().toImage(); }
};

} // namespace

TEST_F(Painted, BarFillsFromTheLeftByWholePercent)
{
    TGauge g;
    // One border pixel on each side leaves 100 columns, so one percent is one column.
    g.resize(102, 12); // 100 pixels inside the border
    g.setForeColor(clLime);
    g.setBackColor(0xE8FFFF);
    struct Row {
        const char *name;
        int progress;
        int filled; // pixels from the left inside the border
    } rows[] = {{"empty", 0, 0}, {"half", 50, 50}, {"full", 100, 100}, {"past_max_is_full", 180, 100}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        g.setProgress(row.progress);
        const QImage img = grab(&g);
        EXPECT_EQ(at(img, 0, 5), "#000000"); // the border
        EXPECT_EQ(at(img, 101, 5), "#000000");
        if (row.filled > 0) {
            // The border takes x = 0, so the filled columns run from 1 to filled: at 50 the last
            // one is x = 50 and x = 51 shows the background.
            EXPECT_EQ(at(img, row.filled, 5), hex(clLime));
        }
        // At 100 the next column is x = 101, the border, so there is no background left to look
        // at.
        if (row.filled < 100) {
            EXPECT_EQ(at(img, row.filled + 1, 5), hex(0xE8FFFF));
        }
        EXPECT_EQ(at(img, 1, 1), row.filled > 0 ? hex(clLime) : hex(0xE8FFFF));
    }
}

TEST_F(Painted, CounterBarCountsHundredthsOfTheUnit)
{
    // 01802 has no unit length: the maximum 0 shows an empty bar.
    TGauge g;
    // With minimum and maximum both 0 the progress of 5 is cut to 0, and the percentage must come
    // out as 0 without dividing by the empty range.
    g.setMaxValue(0);
    g.setProgress(5);
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(g.percentDone(), 0);
    // 90-s unit: maximum 9000; 4550 is 50,5 %, shown as 50.
    g.setMaxValue(9000);
    g.setProgress(4550);
    EXPECT_EQ(g.percentDone(), 50);
    g.setProgress(8999);
    // 8999 of 9000 is 99.98 percent; it is cut, not rounded, so 100 appears only when the maximum
    // is reached.
    EXPECT_EQ(g.percentDone(), 99);
    // The minimum now lies above the maximum of 9000, and the progress of 8999 is lifted to it.
    g.setMinValue(9500);
    EXPECT_EQ(g.progress(), 9500);
}

TEST_F(Painted, PieFillsClockwiseFromTwelve)
{
    QWidget box; // what the gauge sits on shows in the corners
    applyColor(&box, clSilver);
    auto *g = new TGauge(&box);
    g->setKind(TGaugeKind::gkPie);
    g->setBorderStyle(TBorderStyle::bsNone);
    g->setGeometry(0, 0, 37, 37);
    g->setForeColor(clRed);
    g->setBackColor(clWhite);
    // The centre of the 37 pixels 0 to 36. The samples lie 7 pixels from it both ways, well inside
    // the circle and clear of the lines where the quarters meet.
    const int c = 18;
    struct Row {
        const char *name;
        int progress;
        TColor rightUpper, rightLower, leftLower, leftUpper;
    } rows[] = {
        {"empty", 0, clWhite, clWhite, clWhite, clWhite},
        {"quarter", 25, clRed, clWhite, clWhite, clWhite},
        {"half_is_the_right_side", 50, clRed, clRed, clWhite, clWhite},
        {"three_quarters", 75, clRed, clRed, clRed, clWhite},
        {"full", 100, clRed, clRed, clRed, clRed},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        g->setProgress(row.progress);
        const QImage img = grab(g);
        EXPECT_EQ(at(img, c + 7, c - 7), hex(row.rightUpper));
        EXPECT_EQ(at(img, c + 7, c + 7), hex(row.rightLower));
        EXPECT_EQ(at(img, c - 7, c + 7), hex(row.leftLower));
        EXPECT_EQ(at(img, c - 7, c - 7), hex(row.leftUpper));
        // The corners are outside the circle, so the parent's silver has to show there instead of
        // the gauge's white.
        EXPECT_EQ(at(img, 0, 0), hex(clSilver));
        EXPECT_EQ(at(img, 36, 36), hex(clSilver));
    }
}

// From the outside in come the single border line, the outer bevel, the gap of the border width
// and the inner bevel. In the intro row that is black at 0, highlight at 1 and 2, the gap at 3 and
// the inside from 4. In the last row the gap at 1 separates the raised edge at 0 from the lowered
// one at 2.
TEST_F(Painted, PanelBevelsAndBorder)
{
    TPanel p;
    p.resize(40, 20);
    p.setColor(0xE8FFFF);
    const std::string hi = hex(clBtnHighlight), sh = hex(clBtnShadow);
    struct Row {
        const char *name;
        TPanelBevel outer, inner;
        int bevelWidth, borderWidth;
        TBorderStyle border;
        std::vector<std::tuple<int, int, std::string>> pixels;
    } rows[] = {
        {"raised",
         TPanelBevel::bvRaised, TPanelBevel::bvNone, 1, 0, TBorderStyle::bsNone,
         {{0, 0, hi}, {0, 18, hi}, {38, 0, hi}, {39, 0, sh}, {0, 19, sh}, {39, 19, sh}, {1, 1, "#ffffe8"}}},
        {"lowered",
         TPanelBevel::bvLowered, TPanelBevel::bvNone, 1, 0, TBorderStyle::bsNone,
         {{0, 0, sh}, {39, 10, hi}, {20, 19, hi}, {1, 1, "#ffffe8"}}},
        {"none", TPanelBevel::bvNone, TPanelBevel::bvNone, 1, 0, TBorderStyle::bsNone, {{0, 0, "#ffffe8"}}},
        {"raised_2_border_1_single_like_the_intro",
         TPanelBevel::bvRaised, TPanelBevel::bvNone, 2, 1, TBorderStyle::bsSingle,
         {{0, 0, "#000000"}, {39, 19, "#000000"}, {1, 1, hi}, {2, 2, hi}, {38, 18, sh}, {37, 17, sh},
          {3, 3, "#ffffe8"}, {4, 4, "#ffffe8"}}},
        {"lowered_inner_inside_raised_outer",
         TPanelBevel::bvRaised, TPanelBevel::bvLowered, 1, 1, TBorderStyle::bsNone,
         {{0, 0, hi}, {1, 1, "#ffffe8"}, {2, 2, sh}, {37, 17, hi}, {3, 3, "#ffffe8"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // One panel serves all rows, so every property is set each time; otherwise a row would
        // inherit from the one before.
        p.setBevelOuter(row.outer);
        p.setBevelInner(row.inner);
        p.setBevelWidth(row.bevelWidth);
        p.setBorderWidth(row.borderWidth);
        p.setBorderStyle(row.border);
        const QImage img = grab(&p);
        for (const auto &[x, y, colour] : row.pixels) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(at(img, x, y), colour);
        }
    }
    EXPECT_EQ(p.color(), 0xE8FFFF);
    EXPECT_EQ(TPanel().color(), clBtnFace);
}

TEST_F(Painted, PanelCaptionInItsFontColour)
{
    TPanel p;
    p.resize(120, 30);
    p.setBevelOuter(TPanelBevel::bvNone);
    p.setColor(clWhite);
    applyFont(&p, TFont("MS Sans Serif", 10, {true, false, false, false}, clRed));
    p.setCaption("0,00 DM");
    const QImage img = grab(&p);
    int red = 0, other = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            // Pure red counts as text. Smoothed edges between red and white keep a high red part
            // and are let through by the limit of 200, while black or grey text would fall below
            // it and be counted as other.
            if (c == QColor(Qt::red))
                ++red;
            else if (c != QColor(Qt::white) && c.red() < 200)
                ++other;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0);
}

TEST_F(Painted, LampShowsItsBrushColour)
{
    TShape lamp;
    lamp.setShape(TShapeType::stCircle);
    lamp.resize(10, 10);
    // In $BBGGRR order this is a dark green, the unlit lamp; lime below is the lit one.
    lamp.setBrushColor(0x004000);
    QImage img = grab(&lamp);
    EXPECT_EQ(at(img, 5, 5), hex(0x004000));
    EXPECT_EQ(at(img, 0, 5), hex(clBlack)); // the pen
    lamp.setBrushColor(clLime);
    img = grab(&lamp);
    EXPECT_EQ(at(img, 5, 5), hex(clLime));
    EXPECT_EQ(lamp.brushColor(), clLime);
}

TEST_F(Painted, BevelBoxAndLines)
{
    TBevel b;
    b.resize(20, 10);
    QImage img = grab(&b);
    // The two mixed corners show which edge wins: bottom left belongs to the shadow, top right to
    // the highlight.
    EXPECT_EQ(at(img, 0, 0), hex(clBtnShadow)); // lowered box: shadow top left
    EXPECT_EQ(at(img, 0, 9), hex(clBtnShadow));
    EXPECT_EQ(at(img, 19, 0), hex(clBtnHighlight));
    EXPECT_EQ(at(img, 19, 9), hex(clBtnHighlight));
    b.setStyle(TBevelStyle::bsRaised);
    b.setShape(TBevelShape::bsTopLine);
    img = grab(&b);
    // A raised line is two rows high, light above dark.
    EXPECT_EQ(at(img, 5, 0), hex(clBtnHighlight));
    EXPECT_EQ(at(img, 5, 1), hex(clBtnShadow));
}

TEST_F(Painted, LabelDrawsTheAcceleratorAndMovesTheFocus)
{
    QWidget form;
    form.resize(200, 100);
    applyFont(&form, TFont("MS Sans Serif", 8));
    auto *label = new TLabel(&form);
    label->move(12, 15);
    label->setCaption("&Minuten");
    auto *plain = new TLabel(&form);
    plain->move(12, 60);
    plain->setCaption("Minuten");
    auto *edit = new QLineEdit(&form);
    edit->setGeometry(8, 30, 59, 22);
    auto *away = new QLineEdit(&form);
    away->setGeometry(100, 30, 59, 22);

    // AutoSize: the "&" takes no room, the underline is drawn.
    EXPECT_EQ(label->width(), plain->width());
    EXPECT_EQ(label->height(), plain->height());
    // Both images have the same size, so the difference can only be in what is drawn, the
    // underline.
    EXPECT_NE(grab(label), grab(plain));

    label->setFocusControl(edit);
    form.show();
    QApplication::setActiveWindow(&form);
    // The focus starts elsewhere, so finding it in edit proves that Alt+M on the label moved it.
    away->setFocus();
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());

    // "&&" is one "&".
    auto *amp = new TLabel(&form);
    amp->setCaption("A&&B");
    auto *ref = new TLabel(&form);
    ref->setCaption("A&B");
    // The first shows "A&B", the second "AB" with the B underlined, so the first is wider by the
    // drawn "&".
    EXPECT_GT(amp->width(), ref->width());
}
