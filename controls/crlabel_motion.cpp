/*
 * Turns a step of a run into text coordinates, and holds the rules for mirroring a direction and
 * limiting the speed.
 */
#include "controls/crlabel_motion.h"

#include "platform/core/numbers.h"

namespace qb {

int CentreOffset(int controlSize, int textSize)
{
    return textSize < controlSize ? (controlSize - textSize) / 2 : 0;
}

RunPosition RunLabelPosition(TRDirection direction, int step, int steps, int controlWidth,
                             int controlHeight, int textWidth, int textHeight)
{
    // steps must not be 0. The cast comes before the division, since integer division would give 0
    // for every step below steps.
    const long double f = static_cast<long double>(step) / steps;
    const int cx = CentreOffset(controlWidth, textWidth);
    const int cy = CentreOffset(controlHeight, textHeight);
    const long double runX = textWidth + controlWidth;
    const long double runY = textHeight + controlHeight;
    switch (direction) {
    case rdRightToLeft:
        // Control 100 and text 40 wide give runX 140: x is 100 at step 0, 30 halfway and -40 at
        // the end.
        return {Round((1 - f) * runX) - textWidth, cy};
    case rdLeftToRight:
        return {Round(f * runX) - textWidth, cy};
    case rdTopToBottom:
        return {cx, Round(f * runY) - textHeight};
    case rdBottomToTop:
        return {cx, Round((1 - f) * runY) - textHeight};
    case rdStatic:
        break;
    }
    // rdStatic ignores the step and rests at both centre offsets.
    return {cx, cy};
}

TRDirection Mirrored(TRDirection direction)
{
    switch (direction) {
    case rdLeftToRight:
        return rdRightToLeft;
    case rdRightToLeft:
        return rdLeftToRight;
    case rdTopToBottom:
        return rdBottomToTop;
    case rdBottomToTop:
        return rdTopToBottom;
    case rdStatic:
        break;
    }
    return direction;
}

int ClampSpeed(int ms)
{
    return ms > 1000 ? 1000 : ms < 1 ? 1 : ms;
}

} // namespace qb
