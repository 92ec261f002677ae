#include "platform/ui/bevel.h"

#include <QPainter>
#include "platform/ui/colors.h"

namespace qb {

TBevel::TBevel(QWidget *parent) : Control<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn on the parent's surface: under the other controls.
    lower();
}

void TBevel::setShape(TBevelShape s)
{
    shape_ = s;
    update();
}

void TBevel::setStyle(TBevelStyle s)
{
    style_ = s;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor hi = toQColor(clBtnHighlight), sh = toQColor(clBtnShadow);
    QColor first = style_ == TBevelStyle::bsLowered ? sh : hi;
    QColor second = style_ == TBevelStyle::bsLowered ? hi : sh;
    const int w = width(), h = height();
    // A box from (l, t) to (r, b) inclusive: top and left in c1, right and
    // bottom in c2; the top-right corner is c2's, the bottom-left c1's.
    auto box = [&p](int l, int t, int r, int b, const QColor &c1, const QColor &c2) {
        p.fillRect(QRect(l, t, 1, b - t + 1), c1);
        p.fillRect(QRect(l, t, r - l + 1, 1), c1);
        p.fillRect(QRect(r, t, 1, b - t + 1), c2);
        p.fillRect(QRect(l + 1, b, r - l, 1), c2);
    };
    switch (shape_) {
    case TBevelShape::bsBox:
        box(0, 0, w - 1, h - 1, first, second);
        break;
    case TBevelShape::bsFrame:
        // Two boxes, one pixel apart: the lower right one in the second
        // colour, the upper left one in the first, which gives the groove.
        box(1, 1, w - 1, h - 1, second, second);
        box(0, 0, w - 2, h - 2, first, first);
        break;
    case TBevelShape::bsTopLine:
        p.fillRect(QRect(0, 0, w, 1), first);
        p.fillRect(QRect(0, 1, w, 1), second);
        break;
    case TBevelShape::bsBottomLine:
        p.fillRect(QRect(0, h - 2, w, 1), first);
        p.fillRect(QRect(0, h - 1, w, 1), second);
        break;
    case TBevelShape::bsLeftLine:
        p.fillRect(QRect(0, 0, 1, h), first);
        p.fillRect(QRect(1, 0, 1, h), second);
        break;
    case TBevelShape::bsRightLine:
        p.fillRect(QRect(w - 2, 0, 1, h), first);
        p.fillRect(QRect(w - 1, 0, 1, h), second);
        break;
    }
}

} // namespace qb
