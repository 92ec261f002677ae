#pragma once
// Spin button: an up and a down arrow button stacked, repeating while held.
// Neither takes the focus; a press moves the focus to FocusControl.
#include <QPointer>
#include "platform/ui/control.h"

namespace qb {

class TSpinArrow;

class TSpinButton : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget *parent = nullptr);

    QWidget *focusControl() const { return focusControl_; }
    void setFocusControl(QWidget *w) { focusControl_ = w; }

    // The two halves (for tests).
    QWidget *upButton() const;
    QWidget *downButton() const;

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    friend class TSpinArrow;
    void pressed();
    TSpinArrow *up_;
    TSpinArrow *down_;
    QPointer<QWidget> focusControl_;
};

} // namespace qb
