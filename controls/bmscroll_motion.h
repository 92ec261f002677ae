#pragma once
// The motion of the scrolling bitmap, apart from its widget: which picture row
// stands at the top of the window, the passes counted, and which rows of the
// picture a frame shows where.
#include <array>

namespace qb {

struct ScrollMotion {
    int offset = 0;    // picture row at the top of the window, 0 .. height - 1
    int loopsLeft = 0; // passes still to go; counted only when loops > 0
};

enum class ScrollTickResult {
    Idle,      // empty picture: nothing moved
    Scrolled,  // moved up by the step
    Completed, // the last pass is done: offset back to 0, scrolling ends
};

// One timer tick for a picture `pictureHeight` rows high, moving `step` rows
// (at least 1), stopping after `loops` passes (0: never).
ScrollTickResult ScrollTick(ScrollMotion &m, int pictureHeight, int step, int loops);

// A band of rows copied from the picture into the window.
struct ScrollBand {
    int sourceTop;
    int targetTop;
    int height;
};

// The rows of a frame: the picture from `offset` down to its end, then, where
// the window is taller than what is left, the picture's beginning below, so
// the loop shows no seam. The second band has height 0 when not needed.
std::array<ScrollBand, 2> ScrollBands(int offset, int windowHeight, int pictureHeight);

} // namespace qb
