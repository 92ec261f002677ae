#pragma once
// What every control of the programs carries beside its Qt widget: a Tag,
// a hint "short|long" (hints.h), the own Visible and Enabled flags, and event
// handlers that also run when the program changes the value (and only when
// it changes). A handler set off by the user runs guarded (application.h):
// its error goes to the application's report. One run by a change the
// program makes is called directly, so its error reaches that code.
#include <functional>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include "platform/ui/application.h"
#include "platform/ui/hints.h"

class QObject;

namespace qb {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBorderStyle { bsNone, bsSingle };

// An event handler; Sender is the control the event belongs to.
using TNotifyEvent = std::function<void(QObject *Sender)>;

// Gives the control its object name (the name the form has) and returns it.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Tag of any object (widget or menu action); 0 until set.
int tagOf(const QObject *o);
void setTag(QObject *o, int tag);

// The control's own flags, true also while a parent hides or disables it.
// (Qt marks the children of a disabled widget WA_Disabled too; only the
// widget's own setEnabled(false) sets WA_ForceDisabled.)
inline bool visibleFlag(const QWidget *w) { return !w->isHidden(); }
inline bool enabledFlag(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// The focus moving to or from another window, or a popup or the menu bar
// taking it, is no entering or leaving of a control as far as its form is
// concerned: OnEnter and OnExit do not run for it.
inline bool isWindowActivation(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

// The common members of the controls of this layer.
template <class W>
class Control : public W {
public:
    using W::W;
    int tag() const { return tagOf(this); }
    void setTag(int tag) { qb::setTag(this, tag); }
    QString hint() const { return qb::hint(this); }
    void setHint(const QString &hint) { qb::setHint(this, hint); }
    bool visibleFlag() const { return qb::visibleFlag(this); }
    bool enabledFlag() const { return qb::enabledFlag(this); }
};

// A control with the VCL's OnClick and OnDblClick: a click is a left press
// and release inside the control; the release after a double click is none.
template <class W>
class ClickableControl : public Control<W> {
public:
    using Control<W>::Control;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            pressed_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const bool click = pressed_ && e->button() == Qt::LeftButton
            && this->rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click && OnClick)
            guarded([this] { OnClick(this); });
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        pressed_ = false;
        if (e->button() == Qt::LeftButton && OnDblClick)
            guarded([this] { OnDblClick(this); });
        e->accept();
    }

private:
    bool pressed_ = false;
};

} // namespace qb
