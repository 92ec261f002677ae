/*
 * Checks the arithmetic behind setup's gradient without opening a window. MulDiv() multiplies and
 * divides with rounding, and GradientBands() cuts a control into strips along one axis and gives
 * each its colour on the way from one end to the other. The tests work out positions and colours
 * on their own and compare them band by band, so a gap, an overlap or a rounding slip shows up
 * with its band number.
 */
#include <gtest/gtest.h>

#include "setup/gradient.h"

using namespace qb;
using namespace qb::setup;

namespace {

struct MulDivRow {
    const char *name;
    int a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivRow> {};

TEST_P(MulDivTest, RoundsToNearestHalvesAwayFromZero)
{
    const MulDivRow &r = GetParam();
    EXPECT_EQ(MulDiv(r.a, r.b, r.c), r.expected);
}

// Halves go away from zero on both sides: 3 / -2 is -1.5 and gives -2. 100000 * 100000 does not
// fit in 32 bits although the result does, so the product has to be formed in a wider type. A
// divisor of 0 and a result too large both give -1, which is also an ordinary result, as two other
// rows show. The lowest 32-bit value still counts as fitting.
INSTANTIATE_TEST_SUITE_P(
    Rows, MulDivTest,
    ::testing::Values(MulDivRow{"exact", 6, 4, 3, 8}, MulDivRow{"half_rounds_up", 1, 1, 2, 1},
                      MulDivRow{"most_of_one_rounds_up", 1, 214, 255, 1}, // 0.839 -> 1
                      MulDivRow{"third_rounds_down", 1, 1, 3, 0},
                      MulDivRow{"negative_half_away_from_zero", -1, 1, 2, -1},
                      MulDivRow{"negative_divisor", 3, 1, -2, -2}, MulDivRow{"both_negative", -3, 1, -2, 2},
                      MulDivRow{"negative_delta_of_ramp", 1, -255, 254, -1},
                      MulDivRow{"product_beyond_32_bits", 100000, 100000, 100000, 100000},
                      MulDivRow{"divisor_zero_gives_minus_one", 5, 5, 0, -1},
                      MulDivRow{"result_beyond_32_bits_gives_minus_one", 0x7FFFFFFF, 4, 2, -1},
                      MulDivRow{"lowest_32_bit_result", -0x40000000, 4, 2, -0x7FFFFFFF - 1}),
    [](const ::testing::TestParamInfo<MulDivRow> &i) { return std::string(i.param.name); });

// Packs red into the low byte and blue into the third, for values from 0 to 255. Nothing lies
// above blue, so a shift by 16 gives blue alone.
std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r | g << 8 | b << 16); }

TEST(GradientBands, OneColourFillsTheWholeControlWithTheBaseColour)
{
    for (auto dir : {TFillDirection::fdTopToBottom, TFillDirection::fdLeftToRight}) {
        // One colour leaves N - 1 = 0 steps to divide the ramp by, so the band must simply take
        // the base colour and the full size.
        const auto bands = GradientBands(370, 214, 1, dir, rgb(10, 20, 30), rgb(200, 100, 0));
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].left, 0);
        EXPECT_EQ(bands[0].top, 0);
        EXPECT_EQ(bands[0].width, 370);
        EXPECT_EQ(bands[0].height, 214);
        EXPECT_EQ(bands[0].rgb, rgb(10, 20, 30));
    }
    // the reverse directions start from EndColor
    const auto back = GradientBands(370, 214, 1, TFillDirection::fdBottomToTop, rgb(10, 20, 30), rgb(200, 100, 0));
    EXPECT_EQ(back[0].rgb, rgb(200, 100, 0));
}

TEST(GradientBands, TwoHundredFiftyFiveColoursOn214RowsRunEvenlyFromBlackToBlue)
{
    const auto bands = GradientBands(370, 214, 255, TFillDirection::fdTopToBottom, rgb(0, 0, 0), rgb(0, 0, 255));
    ASSERT_EQ(bands.size(), 255u);
    // row adds up the heights so far and is therefore the top the next band must have; empty
    // counts the bands that got no row.
    int row = 0, empty = 0;
    for (int i = 0; i < 255; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bands[i].top, row);           // no gap, no overlap
        EXPECT_TRUE(bands[i].height == 0 || bands[i].height == 1);
        EXPECT_EQ(bands[i].width, 370);
        // 255 over 254 intervals: round(i * 255 / 254), the half at band 127 rounding up
        const int blue = (2 * i * 255 + 254) / (2 * 254);
        EXPECT_EQ(bands[i].rgb, rgb(0, 0, blue));
        if (i > 0) {
            const int step = static_cast<int>(bands[i].rgb >> 16) - static_cast<int>(bands[i - 1].rgb >> 16);
            // Band 126 is 126.496 and gives 126, band 127 is exactly 127.5 and gives 128. So the
            // value 127 is skipped once, and the steps elsewhere are 1.
            EXPECT_EQ(step, i == 127 ? 2 : 1);
        }
        row += bands[i].height;
        empty += bands[i].height == 0;
    }
    EXPECT_EQ(row, 214);
    // No band is higher than one row, so 214 bands fill the control and the other 41 have no
    // height.
    EXPECT_EQ(empty, 255 - 214);
    EXPECT_EQ(bands.back().rgb, rgb(0, 0, 255));
}

TEST(GradientBands, ChannelsFallAsWellAsRiseAndEachIsTakenOnItsOwn)
{
    // Red falls, green rises and blue is equal at both ends, so its delta is 0 and it must stay at
    // 100. At band 2 the exact change is 127.5: red becomes 255 - 128 = 127 and green 0 + 128 =
    // 128.
    const auto bands = GradientBands(100, 100, 5, TFillDirection::fdTopToBottom, rgb(255, 0, 100), rgb(0, 255, 100));
    std::vector<std::uint32_t> got;
    for (const auto &b : bands)
        got.push_back(b.rgb);
    // MulDiv(i, -255, 4): 0, -64, -128, -191, -255 (halves away from zero)
    EXPECT_EQ(got, (std::vector<std::uint32_t>{rgb(255, 0, 100), rgb(191, 64, 100), rgb(127, 128, 100),
                                               rgb(64, 191, 100), rgb(0, 255, 100)}));
}

struct DirectionRow {
    const char *name;
    TFillDirection dir;
    bool vertical;
    // Also tells which way the ramp runs: if it equals the begin colour the last band must have
    // the end colour, otherwise the other way round.
    std::uint32_t first; // the colour of band 0 (top or left)
};

class GradientDirection : public ::testing::TestWithParam<DirectionRow> {};

TEST_P(GradientDirection, BandsRunAcrossTheRightAxisFromTheirBaseColour)
{
    const DirectionRow &d = GetParam();
    const std::uint32_t begin = rgb(0, 0, 0), end = rgb(0, 0, 255);
    // 90 and 60 both divide by 3, so the bands are exactly 30 wide or 20 high and no rounding
    // blurs the check of the axis.
    const auto bands = GradientBands(90, 60, 3, d.dir, begin, end);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].rgb, d.first);
    EXPECT_EQ(bands[2].rgb, d.first == begin ? end : begin);
    EXPECT_EQ(bands[1].rgb, rgb(0, 0, d.first == begin ? 128 : 127)); // 255/2 away from zero, up or down
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only the axis the bands are cut along changes with i; across it each band keeps the full
        // size of the control.
        if (d.vertical) {
            EXPECT_EQ(bands[i].top, 20 * i);
            EXPECT_EQ(bands[i].height, 20);
            EXPECT_EQ(bands[i].width, 90);
        } else {
            EXPECT_EQ(bands[i].left, 30 * i);
            EXPECT_EQ(bands[i].width, 30);
            EXPECT_EQ(bands[i].height, 60);
        }
    }
}

// The reversed directions expect blue, the end colour, in band 0, while the places of the bands
// stay as in the forward ones.
INSTANTIATE_TEST_SUITE_P(
    Directions, GradientDirection,
    ::testing::Values(DirectionRow{"top_to_bottom", TFillDirection::fdTopToBottom, true, rgb(0, 0, 0)},
                      DirectionRow{"bottom_to_top", TFillDirection::fdBottomToTop, true, rgb(0, 0, 255)},
                      DirectionRow{"left_to_right", TFillDirection::fdLeftToRight, false, rgb(0, 0, 0)},
                      DirectionRow{"right_to_left", TFillDirection::fdRightToLeft, false, rgb(0, 0, 255)}),
    [](const ::testing::TestParamInfo<DirectionRow> &i) { return std::string(i.param.name); });

} // namespace
