/*
 * Paints a progress gauge from stored state. The setters keep a new value and call update(), which
 * queues a repaint instead of drawing at once; paintEvent then draws the border, shrinks its
 * rectangle by it and fills bar or pie from percentDone. Both shapes thus move in whole percents.
 */
#include "platform/ui/gauge.h"

#include <algorithm>
#include <cstdint>
#include <QPainter>

namespace qb {

TGauge::TGauge(QWidget *parent) : Control<QWidget>(parent)
{
    setProperty("qbPaintsOwnBackground", true);
}

void TGauge::setKind(TGaugeKind k)
{
    kind_ = k;
    update();
}

void TGauge::setMinValue(int v)
{
    min_ = v;
    progress_ = std::max(progress_, min_);
    update();
}

void TGauge::setMaxValue(int v)
{
    max_ = v;
    progress_ = std::min(progress_, max_);
    update();
}

void TGauge::setProgress(int v)
{
    v = std::max(min_, std::min(v, max_));
    if (v == progress_)
        return;
    progress_ = v;
    update();
}

int TGauge::percentDone() const
{
    // Widened before subtracting: limits of -2000000000 and 2000000000 span 4000000000, more than
    // a 32-bit int holds.
    const std::int64_t range = std::int64_t(max_) - min_;
    if (range <= 0)
        return 0;
    return int((std::int64_t(progress_) - min_) * 100 / range);
}

void TGauge::setForeColor(TColor c)
{
    fore_ = c;
    update();
}

void TGauge::setBackColor(TColor c)
{
    back_ = c;
    update();
}

void TGauge::setBorderStyle(TBorderStyle s)
{
    border_ = s;
    update();
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (border_ == TBorderStyle::bsSingle) {
        p.setPen(toQColor(clBlack));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the given width and height.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (r.isEmpty())
        return;
    const int percent = percentDone();
    const QColor fore = toQColor(fore_), back = toQColor(back_);
    if (kind_ == TGaugeKind::gkHorizontalBar) {
        p.fillRect(r, back);
        const int fill = std::min(r.width(), int(std::int64_t(r.width()) * percent / 100));
        if (fill > 0)
            p.fillRect(QRect(r.left(), r.top(), fill, r.height()), fore);
        return;
    }
    // Pie: the corners keep the colour of what the gauge sits on.
    p.fillRect(r, palette().color(QPalette::Active, QPalette::Window));
    const QRect circle(r.left(), r.top(), r.width() - 1, r.height() - 1);
    p.setPen(fore);
    p.setBrush(back);
    p.drawEllipse(circle);
    if (progress_ > min_ && percent > 0) {
        p.setBrush(fore);
        // drawPie counts in sixteenths of a degree from 3 o'clock, so 90 * 16 starts at the top
        // and a negative span runs clockwise: 25 percent gives -1440, a quarter turn. A full gauge
        // is an ellipse, which has no radius line.
        if (percent >= 100)
            p.drawEllipse(circle);
        else
            p.drawPie(circle, 90 * 16, -percent * 360 * 16 / 100);
    }
}

} // namespace qb
