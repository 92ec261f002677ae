#pragma once
// Hints of the old platform. A hint is "short|long": the tooltip shows the
// short part (the whole text when there is no "|"), "\r" breaks its lines.
// Whether a control shows its hint is its ShowHint flag; with ParentShowHint
// set (the start state) the control takes the flag of its parent, up to the
// window, whose flag is the window's hint switch. A control exempt from the
// window's switch has ParentShowHint false and its own ShowHint.
#include <QString>

class QWidget;

namespace qb {

QString GetShortHint(const QString &hint);
QString GetLongHint(const QString &hint);

// Sets the hint of a control (the tooltip shows its short part).
void setHint(QWidget *w, const QString &hint);
QString hint(const QWidget *w);

// The control's own flag; setting it clears ParentShowHint, as in the VCL.
void setShowHint(QWidget *w, bool show);
bool ShowHint(const QWidget *w); // the flag in force (through the parents)
void setParentShowHint(QWidget *w, bool parent);
bool ParentShowHint(const QWidget *w);

// Would a tooltip show for w now? The test of the hint filter.
bool hintShown(const QWidget *w);

// Installs the application-wide filter that swallows tooltips of controls
// whose ShowHint is off. TForm3D calls it; calling again does nothing.
void installHintFilter();

} // namespace qb
