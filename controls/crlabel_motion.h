#pragma once
// Where a running label's text stands at a step, apart from its widget.
#include <cstdint>

namespace qb {

enum TRLabelStyle : std::uint8_t { rlNormal, rlRaised, rlLowered };
enum TRDirection : std::uint8_t { rdStatic, rdRightToLeft, rdLeftToRight, rdTopToBottom, rdBottomToTop };

// (control - text) div 2, or 0 when the text is at least as large as the control.
int CentreOffset(int controlSize, int textSize);

struct RunPosition {
    int x;
    int y;
    bool operator==(const RunPosition &) const = default;
};

// Top-left corner of the text (shades included) at `step` of `steps`: at step
// 0 just outside the rectangle on the side it comes in from, at the middle on
// the centre offset, at `steps` just outside the opposite side. Positions are
// rounded halves to even.
RunPosition RunLabelPosition(TRDirection direction, int step, int steps, int controlWidth,
                             int controlHeight, int textWidth, int textHeight);

// The direction that runs back the same way (rdStatic stays).
TRDirection Mirrored(TRDirection direction);

// Milliseconds per step are held within 1 .. 1000.
int ClampSpeed(int ms);

} // namespace qb
