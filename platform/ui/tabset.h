#pragma once
// Tab set with VCL semantics: OnChange(new tab, AllowChange) is asked before
// the tab changes, for a click, the wheel, the arrow keys, a mnemonic and a
// change by the program alike; a refused change leaves the tab as it was.
// OnClick follows every change that took place.
#include <functional>
#include <QStringList>
#include <QTabBar>
#include "platform/ui/control.h"

namespace qb {

using TTabChangeEvent = std::function<void(QObject *Sender, int NewTab, bool &AllowChange)>;

class TTabSet : public Control<QTabBar> {
    Q_OBJECT
public:
    explicit TTabSet(QWidget *parent = nullptr);

    QStringList tabs() const;
    // New tabs; a tab index past the last tab becomes the last (no event).
    void setTabs(const QStringList &tabs);

    // -1 (no tab) until set.
    int tabIndex() const { return tabIndex_; }
    // Asks OnChange, then changes and runs OnClick. An index outside -1 to
    // the last tab raises ERangeError before anything is asked.
    void setTabIndex(int index);
    // The same rule where Qt's name is used.
    void setCurrentIndex(int index) { setTabIndex(index); }

    TTabChangeEvent OnChange;
    TNotifyEvent OnClick;

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Returns whether the tab is now `index`.
    bool change(int index, bool byUser);
    int neighbour(int step) const;
    void show(int index);
    int tabIndex_ = -1;
};

} // namespace qb
