// Scroll arithmetic of the scrolling bitmap and text positions of the running
// label, apart from their widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/bmscroll_motion.h"
#include "controls/crlabel_motion.h"

namespace qb {
namespace {

// ---- scrolling bitmap ---------------------------------------------------------

struct LoopRun {
    // Stays 0 if maxTicks runs out before the scrolling completes.
    int ticks = 0;         // ticks until the scrolling completed
    int completions = 0;
    // One entry per tick, taken after the tick, so offsets[0] is the position after the first move
    // and not the start.
    std::vector<int> offsets;
};

// Ticks the motion by hand, without a timer. With loops at 0 the scrolling has no end of its own,
// so maxTicks is what stops the run.
LoopRun runScroll(int pictureHeight, int step, int loops, int maxTicks)
{
    ScrollMotion m{0, loops};
    LoopRun run;
    for (int i = 1; i <= maxTicks; ++i) {
        const ScrollTickResult r = ScrollTick(m, pictureHeight, step, loops);
        // Recorded before the result is looked at, so the offset left by the completing tick is
        // the last entry.
        run.offsets.push_back(m.offset);
        if (r == ScrollTickResult::Completed) {
            ++run.completions;
            run.ticks = i;
            break;
        }
    }
    return run;
}

// The offset is taken modulo the picture height. With height 10 and step 3, 9 + 3 = 12 becomes 2,
// and a step of 13 moves like a step of 3.
TEST(ScrollMotion, OffsetsWrapRound)
{
    struct Row {
        const char *name;
        int height, step, ticks;
        std::vector<int> offsets;
    };
    const std::vector<Row> rows = {
        {"step_1_moves_a_row", 35, 1, 3, {1, 2, 3}},
        {"step_3_wraps_past_the_end", 10, 3, 7, {3, 6, 9, 2, 5, 8, 1}},
        {"step_of_the_height_stays_at_0", 10, 10, 3, {0, 0, 0}},
        {"step_above_the_height", 10, 13, 3, {3, 6, 9}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(runScroll(r.height, r.step, 0, r.ticks).offsets, r.offsets);
    }
}

TEST(ScrollMotion, PictureOfWindowHeightIsBackAtStartAfterItsHeight)
{
    const LoopRun run = runScroll(35, 1, 0, 35);
    EXPECT_EQ(run.offsets.back(), 0);
    EXPECT_EQ(run.completions, 0); // endless
}

// A pass counts when the offset reaches or crosses the picture's end. Height 10 with step 3 gives
// 3, 6, 9, 12, so one pass takes 4 ticks, and two passes (20 rows) take 7.
TEST(ScrollMotion, LoopsEndScrollingOnce)
{
    struct Row {
        const char *name;
        int height, step, loops, ticks;
    };
    const std::vector<Row> rows = {
        {"two_passes_of_35_rows", 35, 1, 2, 70},
        {"one_pass", 35, 1, 1, 35},
        {"step_3_counts_the_wrap_past_the_end", 10, 3, 1, 4},
        {"step_3_two_passes", 10, 3, 2, 7},
        {"step_of_the_height_wraps_each_tick", 10, 10, 3, 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The limit of 1000 is far above the ticks expected, so a run that never completes shows
        // up as ticks 0 instead of hanging.
        const LoopRun run = runScroll(r.height, r.step, r.loops, 1000);
        EXPECT_EQ(run.ticks, r.ticks);
        EXPECT_EQ(run.completions, 1);
        // The completing tick puts the offset at 0 and drops the remainder: at height 10 and step
        // 3 the seventh tick of an endless run gives 1, but as the end of the second pass it gives
        // 0.
        EXPECT_EQ(run.offsets.back(), 0);
    }
}

// A height of 0 leaves nothing to wrap at. The tick reports Idle and changes neither the offset
// nor the loops left, so no pass is used up.
TEST(ScrollMotion, EmptyPictureDoesNothing)
{
    ScrollMotion m{0, 2};
    EXPECT_EQ(ScrollTick(m, 0, 1, 2), ScrollTickResult::Idle);
    EXPECT_EQ(m.offset, 0);
    EXPECT_EQ(m.loopsLeft, 2);
}

// The first band shows the picture from the offset down, as far as the picture or the window
// reaches; the second fills the rest from the picture's top. Offset 20 in a picture of 35 leaves
// 15 rows, so a window of 20 takes 5 more from the beginning. The two heights always add up to the
// window in these rows, and a second band that is not needed has height 0.
TEST(ScrollMotion, BandsJoinEndAndBeginning)
{
    struct Row {
        const char *name;
        int offset, window, picture;
        ScrollBand first, second;
    };
    const std::vector<Row> rows = {
        {"at_start", 0, 35, 35, {0, 0, 35}, {0, 35, 0}},
        {"ten_rows_on", 10, 35, 35, {10, 0, 25}, {0, 25, 10}},
        {"tall_picture_fills", 5, 20, 35, {5, 0, 20}, {0, 20, 0}},
        {"tall_picture_near_its_end", 20, 20, 35, {20, 0, 15}, {0, 15, 5}},
        {"last_row_on_top", 34, 35, 35, {34, 0, 1}, {0, 1, 34}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const auto bands = ScrollBands(r.offset, r.window, r.picture);
        EXPECT_EQ(bands[0].sourceTop, r.first.sourceTop);
        EXPECT_EQ(bands[0].targetTop, r.first.targetTop);
        EXPECT_EQ(bands[0].height, r.first.height);
        EXPECT_EQ(bands[1].sourceTop, r.second.sourceTop);
        EXPECT_EQ(bands[1].targetTop, r.second.targetTop);
        EXPECT_EQ(bands[1].height, r.second.height);
    }
}

// ---- running label ------------------------------------------------------------

struct PosRow {
    std::string name;
    TRDirection direction;
    int step, steps, cw, ch, tw, th;
    RunPosition expected;
};

// GoogleTest finds this function by the argument's type and prints the row's name in a failure
// message instead of the bytes of the struct.
void PrintTo(const PosRow &r, std::ostream *os)
{
    *os << r.name;
}

class RunLabelPositions : public ::testing::TestWithParam<PosRow> {};

// The run covers the control's extent plus the text's, so the text starts and ends just out of
// sight. Going right to left in the usual case, that is 100 + 40 = 140 pixels in 10 steps: step 5
// has moved 70 and stands at 100 - 70 = 30. Across the run the text is centred, here (20 - 16) / 2
// = 2 from the top.
TEST_P(RunLabelPositions, TextStandsWhereTheStepPutsIt)
{
    const PosRow &r = GetParam();
    EXPECT_EQ(RunLabelPosition(r.direction, r.step, r.steps, r.cw, r.ch, r.tw, r.th), r.expected);
}

// A control 100 x 20 with a text 40 x 16 (shades included) in 10 steps,
// unless a row says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Directions, RunLabelPositions,
    ::testing::Values(
        PosRow{"right_to_left_step0_just_right", rdRightToLeft, 0, 10, 100, 20, 40, 16, {100, 2}},
        PosRow{"right_to_left_middle_centred", rdRightToLeft, 5, 10, 100, 20, 40, 16, {30, 2}},
        PosRow{"right_to_left_end_just_left", rdRightToLeft, 10, 10, 100, 20, 40, 16, {-40, 2}},
        PosRow{"left_to_right_step0_just_left", rdLeftToRight, 0, 10, 100, 20, 40, 16, {-40, 2}},
        PosRow{"left_to_right_middle_centred", rdLeftToRight, 5, 10, 100, 20, 40, 16, {30, 2}},
        PosRow{"left_to_right_end_just_right", rdLeftToRight, 10, 10, 100, 20, 40, 16, {100, 2}},
        PosRow{"top_to_bottom_step0_just_above", rdTopToBottom, 0, 10, 100, 20, 40, 16, {30, -16}},
        PosRow{"top_to_bottom_middle_centred", rdTopToBottom, 5, 10, 100, 20, 40, 16, {30, 2}},
        PosRow{"top_to_bottom_end_just_below", rdTopToBottom, 10, 10, 100, 20, 40, 16, {30, 20}},
        PosRow{"bottom_to_top_step0_just_below", rdBottomToTop, 0, 10, 100, 20, 40, 16, {30, 20}},
        PosRow{"bottom_to_top_middle_centred", rdBottomToTop, 5, 10, 100, 20, 40, 16, {30, 2}},
        PosRow{"bottom_to_top_end_just_above", rdBottomToTop, 10, 10, 100, 20, 40, 16, {30, -16}},
        PosRow{"static_step0_centred", rdStatic, 0, 10, 100, 20, 40, 16, {30, 2}},
        PosRow{"static_end_centred", rdStatic, 10, 10, 100, 20, 40, 16, {30, 2}},
        // Round takes halves to the even neighbour: 106.5 -> 106, 35.5 -> 36.
        PosRow{"right_to_left_quarter_half_to_even_down", rdRightToLeft, 1, 4, 101, 20, 41, 16, {65, 2}},
        PosRow{"right_to_left_three_quarters_half_to_even_up", rdRightToLeft, 3, 4, 101, 20, 41, 16, {-5, 2}},
        PosRow{"left_to_right_quarter_half_to_even_up", rdLeftToRight, 1, 4, 101, 20, 41, 16, {-5, 2}},
        PosRow{"left_to_right_three_quarters_half_to_even_down", rdLeftToRight, 3, 4, 101, 20, 41, 16, {65, 2}},
        PosRow{"odd_run_middle_70_5_to_70", rdLeftToRight, 5, 10, 100, 20, 41, 16, {29, 2}},
        // 71.5 goes up to 72: the middle stands a pixel right of the centre offset 28.
        PosRow{"odd_run_middle_71_5_to_72", rdLeftToRight, 5, 10, 100, 20, 43, 16, {29, 2}},
        // A text taller than the control runs from -H to the control height;
        // one wider than the control has centre offset 0.
        PosRow{"tall_text_step0", rdTopToBottom, 0, 10, 100, 20, 40, 30, {30, -30}},
        PosRow{"tall_text_end", rdTopToBottom, 10, 10, 100, 20, 40, 30, {30, 20}},
        PosRow{"wide_text_centre_x_0", rdTopToBottom, 5, 10, 100, 20, 140, 16, {0, 2}},
        PosRow{"wide_text_right_to_left_middle", rdRightToLeft, 5, 10, 100, 20, 140, 16, {-20, 2}}),
    [](const ::testing::TestParamInfo<PosRow> &info) { return info.param.name; });

TEST(RunLabelMotion, ReverseKeepsThePosition)
{
    // The mirrored direction at Steps - step draws where the run stood.
    for (TRDirection d : {rdRightToLeft, rdLeftToRight, rdTopToBottom, rdBottomToTop}) {
        // The counts include some that do not divide the run evenly, so the rounding of in-between
        // positions is tested as well as the ends.
        for (int steps : {2, 10, 25, 66, 100}) {
            for (int step = 0; step <= steps; ++step) {
                SCOPED_TRACE(testing::Message() << "direction " << int(d) << " step " << step << "/" << steps);
                // 412 + 181 = 593 is odd, so the middle of two steps falls on 296.5, rounded to
                // 296. Both directions must then stand at 296 - 181 = 115. That holds only if they
                // round the same distance: rounding the way travelled from the right edge would
                // give 412 - 296 = 116, and the text would jump a pixel on reversal.
                EXPECT_EQ(RunLabelPosition(Mirrored(d), steps - step, steps, 412, 25, 181, 27),
                          RunLabelPosition(d, step, steps, 412, 25, 181, 27));
            }
        }
    }
    // A static text has no way back, so its mirror image is itself.
    EXPECT_EQ(Mirrored(rdStatic), rdStatic);
    EXPECT_EQ(Mirrored(rdLeftToRight), rdRightToLeft);
    EXPECT_EQ(Mirrored(rdBottomToTop), rdTopToBottom);
}

// Values outside 1 to 1000 take the nearer bound. 0 and negative values thus become 1, so the
// result is always a positive interval.
TEST(RunLabelMotion, SpeedLimits)
{
    struct Row {
        const char *name;
        int ms, expected;
    };
    const std::vector<Row> rows = {
        {"zero_is_1", 0, 1},      {"negative_is_1", -50, 1}, {"one_stays", 1, 1},
        {"default_stays", 200, 200}, {"thousand_stays", 1000, 1000}, {"5000_is_1000", 5000, 1000},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ClampSpeed(r.ms), r.expected);
    }
}

} // namespace
} // namespace qb
