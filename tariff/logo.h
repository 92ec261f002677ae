#pragma once
// The maker's logo - a ring and an L - drawn in code, for the counter and the
// calculators. The background is teal, the colour the glyph helpers take as
// transparent (that of the bottom-left pixel).
#include <QImage>

namespace qb {

QImage markenLogo(int width, int height);

} // namespace qb
