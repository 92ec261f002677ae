/*
 * Draws one figure in the widget with a brush and a pen colour. The setters store their value and
 * ask for a repaint; paintEvent derives the figure's rectangle from the widget's size and the pen
 * width.
 */
#include "platform/ui/shape.h"

#include <algorithm>
#include <QPainter>

namespace qb {

TShape::TShape(QWidget *parent) : Control<QWidget>(parent)
{
    setProperty("qbPaintsOwnBackground", true);
}

void TShape::setShape(TShapeType s)
{
    shape_ = s;
    update();
}

void TShape::setBrushColor(TColor c)
{
    if (c == brush_)
        return;
    brush_ = c;
    update();
}

void TShape::setPenColor(TColor c)
{
    pen_ = c;
    update();
}

void TShape::setPenWidth(int w)
{
    penWidth_ = std::max(0, w);
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The figure's outer edge runs along the widget's edge; the pen lies
    // inside it.
    int x = penWidth_ / 2, y = penWidth_ / 2;
    // The pen is centred on the outline, so half of it is taken off at each side: width 100 and
    // pen 3 give x 1 and w 98, and the drawn line covers pixels 0 to 99.
    int w = width() - penWidth_ + (penWidth_ == 0 ? 0 : 1);
    int h = height() - penWidth_ + (penWidth_ == 0 ? 0 : 1);
    const int s = std::min(w, h);
    if (shape_ == TShapeType::stSquare || shape_ == TShapeType::stRoundSquare
        || shape_ == TShapeType::stCircle) {
        // Centres the square in the longer direction: 100 by 60 with pen 1 gives side 60 and x 20.
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
    if (penWidth_ > 0)
        p.setPen(QPen(toQColor(pen_), penWidth_));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(toQColor(brush_));
    // Qt's outlines cover one pixel more to the right and below.
    const QRect r(x, y, w - 1, h - 1);
    switch (shape_) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare:
        p.drawRect(r);
        break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare:
        // The corner radius is an eighth of the shorter side: 10 for a side of 80.
        p.drawRoundedRect(r, s / 8.0, s / 8.0);
        break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        p.drawEllipse(r);
        break;
    }
}

} // namespace qb
