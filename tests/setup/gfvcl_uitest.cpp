// The gradient control as it paints on the screen.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "setup/gfvcl.h"

using namespace qb;
using namespace qb::setup;

namespace {

QRgb rgbOf(int r, int g, int b) { return qRgb(r, g, b); }

// MulDiv(i, n, d) with halves away from zero, for non-negative values.
int md(int i, int n, int d) { return (2 * i * n + d) / (2 * d); }

// The control is shown and its events are processed before the grab, so that it has its final size
// and has been painted. RGB32 makes pixel() return opaque values that can be compared with qRgb()
// directly.
QImage shown(TGradientFill &g)
{
    g.show();
    QApplication::processEvents();
    return g.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The values of a bare control, before a form sets its own; the title screen uses other colours
// and 255 of them.
TEST(GradientFillPaint, StartsWithTheDesignerDefaults)
{
    TGradientFill g;
    EXPECT_EQ(g.width(), 105);
    EXPECT_EQ(g.height(), 105);
    EXPECT_EQ(g.BeginColor(), clBlue);
    EXPECT_EQ(g.EndColor(), clBlack);
    EXPECT_EQ(g.FillDirection(), TFillDirection::fdTopToBottom);
    EXPECT_EQ(g.NumberOfColors(), 16);
    EXPECT_FALSE(g.AutoSize());
}

TEST(GradientFillPaint, OneColourPaintsEveryPixelInTheBaseColour)
{
    TGradientFill g;
    g.resize(370, 214);
    g.SetBeginColor(0x336699); // $BBGGRR: red 0x99, green 0x66, blue 0x33
    g.SetEndColor(clWhite);
    // With one colour there is no ramp, so EndColor must not show anywhere.
    g.SetNumberOfColors(1);
    const QImage img = shown(g);
    // Stops here if the size is wrong, since the loops below would read outside the image.
    ASSERT_EQ(img.size(), QSize(370, 214));
    for (int y = 0; y < 214; ++y)
        for (int x = 0; x < 370; ++x)
            ASSERT_EQ(img.pixel(x, y), rgbOf(0x99, 0x66, 0x33)) << x << "," << y;
}

TEST(GradientFillPaint, TheTitleScreenGradientRunsFromBlackToPureBlueOver214Rows)
{
    TGradientFill g;
    g.resize(370, 214);
    g.SetBeginColor(clBlack);
    g.SetEndColor(clBlue);
    g.SetNumberOfColors(255);
    const QImage img = shown(g);
    EXPECT_EQ(img.pixel(0, 0), rgbOf(0, 0, 0));
    EXPECT_EQ(img.pixel(369, 213), rgbOf(0, 0, 255));
    // row y belongs to the last band i whose top MulDiv(i, 214, 255) is y
    int band = 0;
    for (int y = 0; y < 214; ++y) {
        // With 255 bands on 214 rows some bands have no height, and the next one takes their row.
        // Bands 3 and 4 both start at row 3, since 3 * 214 / 255 is 2.52 and 4 * 214 / 255 is
        // 3.36, so row 3 shows band 4.
        while (band + 1 < 255 && md(band + 1, 214, 255) <= y)
            ++band;
        SCOPED_TRACE(y);
        // The ramp has 254 steps between 255 colours, so the last band reaches 255 exactly.
        const QRgb expected = rgbOf(0, 0, md(band, 255, 254));
        EXPECT_EQ(img.pixel(0, y), expected);
        EXPECT_EQ(img.pixel(369, y), expected);
    }
    // the blue rises with every row, never falls
    for (int y = 1; y < 214; ++y)
        EXPECT_GT(qBlue(img.pixel(5, y)), qBlue(img.pixel(5, y - 1))) << y;
}

// Band 0 lies at the top or the left whatever the direction. A reversed direction swaps the
// colours and not the places, which is why beginFirst is kept apart from the two points.
struct Direction {
    const char *name;
    TFillDirection dir;
    QPoint first, last; // a pixel of band 0 and one of band N - 1
    bool beginFirst;    // band 0 has BeginColor
};

class GradientFillDirections : public ::testing::TestWithParam<Direction> {};

TEST_P(GradientFillDirections, PaintTheRampAlongTheirAxis)
{
    const Direction &d = GetParam();
    TGradientFill g;
    g.resize(100, 60);
    // Red falls while green rises, so a mix-up of the channels or of the two ends shows in the
    // pixels.
    g.SetBeginColor(clRed);
    g.SetEndColor(clLime);
    g.SetNumberOfColors(4);
    g.SetFillDirection(d.dir);
    const QImage img = shown(g);
    const QRgb begin = rgbOf(255, 0, 0), end = rgbOf(0, 255, 0);
    EXPECT_EQ(img.pixel(d.first), d.beginFirst ? begin : end);
    EXPECT_EQ(img.pixel(d.last), d.beginFirst ? end : begin);
    // bands run across the other axis: the opposite edge has the same colour
    const bool vertical = d.dir == TFillDirection::fdTopToBottom || d.dir == TFillDirection::fdBottomToTop;
    // The mirrored point on the far edge of the same band: for a vertical ramp 0,0 becomes 99,0,
    // for a horizontal one 0,59.
    const QPoint across = vertical ? QPoint(99 - d.first.x(), d.first.y()) : QPoint(d.first.x(), 59 - d.first.y());
    EXPECT_EQ(img.pixel(across), img.pixel(d.first));
    // the second band: base + MulDiv(1, delta, 3) on each channel (85 of 255)
    const QPoint second = vertical ? QPoint(50, d.first.y() < 30 ? 20 : 39) : QPoint(d.first.x() < 50 ? 30 : 69, 30);
    // Four bands on 60 rows are 15 high, so row 20 lies in the second; on 100 columns they are 25
    // wide, and column 30 does. One step of 85 from red gives 170,85,0, and from lime 85,170,0.
    EXPECT_EQ(img.pixel(second), d.beginFirst ? rgbOf(170, 85, 0) : rgbOf(85, 170, 0));
}

INSTANTIATE_TEST_SUITE_P(
    All, GradientFillDirections,
    ::testing::Values(Direction{"top_to_bottom", TFillDirection::fdTopToBottom, {0, 0}, {0, 59}, true},
                      Direction{"bottom_to_top", TFillDirection::fdBottomToTop, {0, 0}, {0, 59}, false},
                      Direction{"left_to_right", TFillDirection::fdLeftToRight, {0, 0}, {99, 0}, true},
                      Direction{"right_to_left", TFillDirection::fdRightToLeft, {0, 0}, {99, 0}, false}),
    [](const ::testing::TestParamInfo<Direction> &i) { return std::string(i.param.name); });

TEST(GradientFillPaint, ColourAndDirectionChangesDrawAtOnceAnEqualDirectionNot)
{
    TGradientFill g;
    g.resize(50, 50);
    g.show();
    QApplication::processEvents();
    // Showing the control has painted it already, so the counts below are taken relative to this
    // one.
    const int before = g.paintCount();
    g.SetBeginColor(clRed);
    EXPECT_EQ(g.paintCount(), before + 1) << "drawn at once, without the event loop";
    g.SetFillDirection(TFillDirection::fdLeftToRight);
    EXPECT_EQ(g.paintCount(), before + 2);
    // Lets any paint still waiting happen first, so that it is not blamed on the next call.
    QApplication::processEvents();
    const int settled = g.paintCount();
    g.SetFillDirection(TFillDirection::fdLeftToRight);
    QApplication::processEvents();
    EXPECT_EQ(g.paintCount(), settled) << "an equal direction neither draws nor invalidates";
    // Unlike the colours and the direction, this waits for the event loop: the count rises only
    // after processEvents().
    g.SetNumberOfColors(3);
    EXPECT_EQ(g.paintCount(), settled) << "only invalidated";
    QApplication::processEvents();
    EXPECT_EQ(g.paintCount(), settled + 1);
}

} // namespace
