#pragma once
// Whether every running label of a window that stands still within its run
// (stopped at its middle, as the intro and the information window leave
// them) shows its text whole. Running in and out a label is meant to be cut
// by its edges, so a running one and one at either end of its run are left
// out. Each entry says which label cuts what.
#include <QFontMetrics>
#include <QWidget>
#include <string>
#include <vector>
#include "controls/crlabel.h"
#include "support/captionfit.h"

namespace qb::testing {

inline std::vector<std::string> clippedRunLabels(const QWidget &window)
{
    std::vector<std::string> out;
    for (const TRunString *l : window.findChildren<TRunString *>()) {
        if (!l->isVisibleTo(&window) || l->Running() || l->CurrentStep() <= 0 || l->CurrentStep() >= l->Steps() ||
            l->RText().trimmed().isEmpty())
            continue;
        // The ink of the text and its shades; the cell's empty rows above
        // and below the letters may stand outside.
        const RunPosition at = l->TextPosition();
        const QFontMetrics fm(l->RFont().toQFont());
        const QRect ink = fm.tightBoundingRect(l->RText())
                              .translated(at.x, at.y + fm.ascent())
                              .adjusted(0, 0, 2 * TRunString::depth, 2 * TRunString::depth);
        if (!l->rect().contains(ink))
            out.push_back(describe(l, l->RText(), std::max(ink.right() + 1, ink.bottom() + 1),
                                   std::max(l->width(), l->height())) +
                          " (ink at " + std::to_string(ink.x()) + "," + std::to_string(ink.y()) + " " +
                          std::to_string(ink.width()) + "x" + std::to_string(ink.height()) + " in " +
                          std::to_string(l->width()) + "x" + std::to_string(l->height()) + ")");
    }
    return out;
}

// clippedTexts and clippedRunLabels together.
inline std::vector<std::string> clippedTextsAndRunLabels(const QWidget &window)
{
    std::vector<std::string> out = clippedTexts(window);
    for (std::string &e : clippedRunLabels(window))
        out.push_back(std::move(e));
    return out;
}

} // namespace qb::testing
