#pragma once
// The logos drawn in code: the maker's (a ring and an L) for the counter, the
// calculators and the intro and information windows, the program's own for
// the information window's scrolling picture, and the partner firm's for its
// page there. The maker's background is teal, the colour the glyph helpers
// take as transparent (that of the bottom-left pixel); the other two are
// drawn on the silver of the windows they stand in.
#include <QImage>

namespace qb {

QImage markenLogo(int width, int height);
// A receiver over a "Q" ring with a Pfennig coin as its tail; the top and
// bottom rows are background, so that the picture scrolls round without seam.
QImage programmLogo(int width, int height);
// Three rising bars under a roof line.
QImage partnerLogo(int width, int height);

} // namespace qb
