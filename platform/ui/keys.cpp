/*
 * Translates Qt input events into shift states and key codes, and lets a form see keys before its
 * controls. A filter on the application object takes key presses and releases, finds the TForm3D
 * that is the receiver's window and asks its previewKey, whose result decides whether the receiver
 * still gets the event. Other windows' keys pass untouched.
 */
#include "platform/ui/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include "platform/ui/form.h"

namespace qb {

TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Dropped first, or a key of the numeric keypad would count as a further modifier and set
    // ssOther below.
    modifiers &= ~Qt::KeypadModifier;
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        s |= ssOther;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

TShiftState shiftStateOf(const QInputEvent *e)
{
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    TShiftState extra = 0;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
        e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick) {
        // A mouse event carries the button state that belongs to it; on a release the button just
        // let go is no longer in it.
        buttons = static_cast<const QMouseEvent *>(e)->buttons();
        if (e->type() == QEvent::MouseButtonDblClick)
            extra = ssDouble;
    }
    return shiftStateOf(e->modifiers(), buttons) | extra;
}

int formKey(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : e->key();
}

bool isCtrlTabPress(const QKeyEvent *e)
{
    return e->type() == QEvent::KeyPress &&
           (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           (e->modifiers() & Qt::ControlModifier);
}

namespace {

// Sees every key event of the application before its receiver. Qt hands an
// ignored key event on to the parents, through this filter again each time;
// only the first delivery (to the focus widget) is the form's preview.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *form = qobject_cast<TForm3D *>(w->window());
        if (!form)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        // The address alone does not identify an event, since a later one may reuse it. A climb to
        // a parent also needs a receiver that is an ancestor of the last one; the same address at
        // the same widget is previewed as a new event.
        if (k == m_last && m_lastReceiver && w != m_lastReceiver && w->isAncestorOf(m_lastReceiver))
            return false; // handed on to a parent: the form has seen it
        m_last = k;
        m_lastReceiver = w;
        return form->previewKey(k, w == form);
    }

private:
    const QKeyEvent *m_last = nullptr;
    // Becomes null if a handler destroys the receiver, so the ancestor test never touches a dead
    // widget.
    QPointer<QWidget> m_lastReceiver;
};

QPointer<KeyFilter> g_keyFilter;

} // namespace

void installKeyFilter()
{
    // The filter is a child of qApp and dies with it, which clears this pointer.
    if (g_keyFilter || !qApp)
        return;
    g_keyFilter = new KeyFilter(qApp);
    qApp->installEventFilter(g_keyFilter);
}

} // namespace qb
