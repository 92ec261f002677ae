/*
 * Keeps its own tab index beside QTabBar's, so that a change can be refused before it shows.
 * Clicks, the wheel, arrow keys, mnemonics and setTabIndex all end in change(), which asks
 * OnChange, stores the index, moves the bar and then runs OnClick. The input handlers do not let
 * QTabBar switch tabs itself, as it would do so without asking.
 */
#include "platform/ui/tabset.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWheelEvent>
#include "platform/core/errors.h"

namespace qb {

TTabSet::TTabSet(QWidget *parent) : Control<QTabBar>(parent)
{
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
}

QStringList TTabSet::tabs() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list.append(tabText(i));
    return list;
}

void TTabSet::setTabs(const QStringList &tabs)
{
    while (count() > 0)
        removeTab(count() - 1);
    for (const QString &t : tabs)
        addTab(t);
    // With tabIndex_ at 4 and three new tabs it becomes 2; with no tabs it becomes -1.
    if (tabIndex_ >= count())
        tabIndex_ = count() - 1;
    show(tabIndex_);
}

void TTabSet::setTabIndex(int index)
{
    if (index < -1 || index >= count())
        throw ERangeError();
    change(index, false);
}

bool TTabSet::change(int index, bool byUser)
{
    // Choosing the current tab again counts as success and runs neither handler.
    if (index == tabIndex_)
        return true;
    bool allow = true;
    // User changes come from Qt event handlers, which must not throw, so they are guarded; a
    // change by the program lets the error reach its caller.
    if (OnChange) {
        // An error in the handler ends the change where it is, as if refused.
        if (byUser) {
            if (!guarded([&] { OnChange(this, index, allow); }))
                return false;
        } else
            OnChange(this, index, allow);
    }
    if (!allow)
        return false;
    // Stored before OnClick, so the handler reads the new index; an error there does not undo the
    // change.
    tabIndex_ = index;
    show(index);
    if (OnClick) {
        if (byUser)
            guarded([this] { OnClick(this); });
        else
            OnClick(this);
    }
    return true;
}

void TTabSet::show(int index)
{
    // The base class is named because this class's setCurrentIndex would find the index already
    // stored and leave the bar unmoved.
    if (index >= 0 && index < count() && currentIndex() != index)
        QTabBar::setCurrentIndex(index);
}

int TTabSet::neighbour(int step) const
{
    // Skips disabled tabs and does not wrap: with tab 1 disabled, a step of 1 from tab 0 gives 2.
    // From -1, a forward step starts at tab 0.
    for (int i = tabIndex_ + step; i >= 0 && i < count(); i += step)
        if (isTabEnabled(i))
            return i;
    return -1;
}

bool TTabSet::event(QEvent *e)
{
    // Mnemonics of the tab texts would switch the tab without asking.
    if (e->type() == QEvent::Shortcut) {
        const auto *se = static_cast<QShortcutEvent *>(e);
        for (int i = 0; i < count(); ++i)
            if (isTabEnabled(i) && QKeySequence::mnemonic(tabText(i)) == se->key()) {
                change(i, true);
                return true;
            }
        // A mnemonic matching no enabled tab is swallowed too, so QTabBar never acts on it.
        return true;
    }
    return QTabBar::event(e);
}

void TTabSet::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int i = tabAt(e->position().toPoint());
    if (i >= 0 && isTabEnabled(i))
        change(i, true);
    e->accept();
}

void TTabSet::mouseReleaseEvent(QMouseEvent *e)
{
    // The press has already made the change.
    e->accept();
}

void TTabSet::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}

void TTabSet::wheelEvent(QWheelEvent *e)
{
    const QPoint d = e->angleDelta();
    // The horizontal wheel counts only when the vertical one is still. One event moves one tab,
    // however large its delta.
    const int delta = d.y() != 0 ? d.y() : d.x();
    if (delta != 0) {
        const int i = neighbour(delta > 0 ? -1 : 1);
        if (i >= 0)
            change(i, true);
    }
    e->accept();
}

void TTabSet::keyPressEvent(QKeyEvent *e)
{
    const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast
        || shape() == QTabBar::TriangularWest || shape() == QTabBar::TriangularEast;
    const int back = vertical ? Qt::Key_Up : Qt::Key_Left;
    const int forward = vertical ? Qt::Key_Down : Qt::Key_Right;
    if (e->key() == back || e->key() == forward) {
        const int i = neighbour(e->key() == back ? -1 : 1);
        if (i >= 0)
            change(i, true);
        e->accept();
        return;
    }
    e->ignore();
}

} // namespace qb
