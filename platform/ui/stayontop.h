#pragma once
// Stay-on-top of a window, changing only its stacking: the window is not
// hidden, moved or activated, and its show handlers do not run again.
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace qb {

// Makes the window stay above all others, or stop doing so. Nothing happens
// when the window already has that state. Works before the first show too
// (the state then comes with the window). Takes the top-level window of w.
void setStayOnTop(QWidget *w, bool onTop);

// Puts a shown window on top again: stay-on-top on, and the window raised
// above the other topmost windows that came in front of it meanwhile, without
// being activated. Does nothing for a hidden window.
void raiseOnTop(QWidget *w);

// The stay-on-top state the layer gave the window (what setStayOnTop set, or
// the window's own flag). Offscreen and Wayland have no stacking to ask, so
// tests read this.
bool isStayOnTop(const QWidget *w);

// While one exists, every real change of the state is recorded (the change
// itself still happens). Calls that change nothing are not recorded.
class StayOnTopRecorder {
public:
    struct Change {
        QPointer<QWidget> window;
        QString objectName; // of the window when it changed
        bool onTop;
    };

    StayOnTopRecorder();
    ~StayOnTopRecorder();
    StayOnTopRecorder(const StayOnTopRecorder &) = delete;
    StayOnTopRecorder &operator=(const StayOnTopRecorder &) = delete;

    const std::vector<Change> &changes() const { return m_changes; }
    int count() const { return static_cast<int>(m_changes.size()); }
    // The windows raiseOnTop raised, in order (by object name).
    const std::vector<QString> &raises() const { return m_raises; }
    void clear()
    {
        m_changes.clear();
        m_raises.clear();
    }

private:
    friend void setStayOnTop(QWidget *, bool);
    friend void raiseOnTop(QWidget *);
    std::vector<Change> m_changes;
    std::vector<QString> m_raises;
    StayOnTopRecorder *m_previous;
};

} // namespace qb
