#pragma once
// The machine's substitute for "MS Sans Serif" is wider than the original
// face, so a caption sized for the original can be cut at its end. Before a
// window first shows, every check box, radio item and fixed-size label whose
// caption does not fit grows by the missing pixels, within its parent and
// clear of any control it did not already overlap; where it cannot grow, its
// face is set a pixel smaller.
#include <QString>

class QWidget;

namespace qb {

void fitCaptions(QWidget *window);

// A caption as it is drawn: "&" marks the next letter, "&&" is one "&".
QString drawnText(const QString &caption);

} // namespace qb
