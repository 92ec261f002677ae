/*
 * Stacks two arrow buttons and turns their clicks into the owner's OnUpClick and OnDownClick, with
 * the owner as sender. An arrow reports its press first, which lets the owner move the focus, and
 * its click afterwards. As child widgets the arrows are deleted with the owner.
 */
#include "platform/ui/spinbutton.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPolygon>
#include "platform/ui/colors.h"
#include "platform/ui/panel.h"

namespace qb {

class TSpinArrow : public QAbstractButton {
public:
    TSpinArrow(TSpinButton *owner, bool up) : QAbstractButton(owner), owner_(owner), up_(up)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        // While the arrow is held, clicks repeat after 400 ms and then every 100 ms.
        setAutoRepeatDelay(400);
        setAutoRepeatInterval(100);
        connect(this, &QAbstractButton::pressed, owner, &TSpinButton::pressed);
        connect(this, &QAbstractButton::clicked, this, [this] {
            // A copy, so the running handler stays alive even if it replaces the owner's event.
            const TNotifyEvent handler = up_ ? owner_->OnUpClick : owner_->OnDownClick;
            if (handler)
                guarded([this, &handler] { handler(owner_); });
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect all = rect();
        const bool pressed = isDown();
        p.fillRect(all, toQColor(clBtnFace));
        const QColor frame = toQColor(clWindowFrame);
        p.setPen(frame);
        p.drawRect(all.adjusted(0, 0, -1, -1));
        const QRect in = all.adjusted(1, 1, -1, -1);
        buttonBevel(p, in, pressed, false);
        // A small solid triangle in the middle.
        const int s = pressed ? 1 : 0;
        const int cx = all.width() / 2 + s, cy = all.height() / 2 + s;
        // At least 1, so a tiny button still shows an arrow; an arrow button 20 by 13 gives min(5,
        // 4) = 4.
        const int half = std::max(1, std::min(all.width() / 4, all.height() / 3));
        // The tip lies half rows from the base: half / 2 rounds down and half % 2 adds the lost
        // row, as in 2 + 2 + 1 = 5.
        QPolygon tri;
        if (up_)
            tri << QPoint(cx - half, cy + half / 2) << QPoint(cx + half, cy + half / 2)
                << QPoint(cx, cy - half / 2 - (half % 2));
        else
            tri << QPoint(cx - half, cy - half / 2) << QPoint(cx + half, cy - half / 2)
                << QPoint(cx, cy + half / 2 + (half % 2));
        const QColor arrow = isEnabled() ? toQColor(clBtnText) : toQColor(clGrayText);
        p.setPen(arrow);
        p.setBrush(arrow);
        p.drawPolygon(tri);
    }

private:
    TSpinButton *owner_;
    bool up_;
};

TSpinButton::TSpinButton(QWidget *parent)
    : Control<QWidget>(parent), up_(new TSpinArrow(this, true)), down_(new TSpinArrow(this, false))
{
    setFocusPolicy(Qt::NoFocus);
    resize(20, 25);
}

QWidget *TSpinButton::upButton() const
{
    return up_;
}

QWidget *TSpinButton::downButton() const
{
    return down_;
}

void TSpinButton::pressed()
{
    // Auto-repeat signals the press again each time, so a control that has the focus is left
    // alone.
    if (focusControl_ && focusControl_->isEnabled() && focusControl_->isVisible()
        && !focusControl_->hasFocus())
        focusControl_->setFocus(Qt::MouseFocusReason);
}

void TSpinButton::resizeEvent(QResizeEvent *)
{
    // The upper arrow takes the odd pixel: a height of 25 splits into 13 and 12.
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

} // namespace qb
