/*
 * Advances the wrapping scroll offset one tick at a time, counting passes down, and splits a frame
 * into bands that follow that offset.
 */
#include "controls/bmscroll_motion.h"

namespace qb {

ScrollTickResult ScrollTick(ScrollMotion &m, int pictureHeight, int step, int loops)
{
    if (pictureHeight <= 0)
        return ScrollTickResult::Idle;
    m.offset = (m.offset + step) % pictureHeight;
    // An offset below the step means the picture has come round again.
    if (m.offset < step && loops > 0)
        --m.loopsLeft;
    if (loops > 0 && m.loopsLeft <= 0) {
        m.offset = 0;
        return ScrollTickResult::Completed;
    }
    return ScrollTickResult::Scrolled;
}

std::array<ScrollBand, 2> ScrollBands(int offset, int windowHeight, int pictureHeight)
{
    // Rows the picture cannot fill from offset down: window 40, offset 80 and picture 100 give 20,
    // so the bands are {80, 0, 20} and {0, 20, 20}.
    int excess = windowHeight + offset - pictureHeight;
    if (excess < 0)
        excess = 0;
    const int top = windowHeight - excess;
    std::array<ScrollBand, 2> bands{ScrollBand{offset, 0, top}, ScrollBand{0, top, 0}};
    if (top < windowHeight)
        bands[1].height = windowHeight - top;
    return bands;
}

} // namespace qb
