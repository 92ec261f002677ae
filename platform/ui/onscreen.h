#pragma once
// Stored window places and the screens of this session.

namespace qb {

// Whether a window of this size at left/top (its frame's top left corner)
// shows at least a part of itself on one of the screens. A place stored on
// another screen setup, or a damaged one (a coordinate of -40000 reads as
// 25536 in 16 bits), would leave the window unreachable: the caller centres
// it instead. True when there is no screen to ask.
bool IsOnSomeScreen(int left, int top, int width, int height);

} // namespace qb
