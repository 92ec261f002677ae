/*
 * Paints a colour gradient over the control's whole rectangle. The setters store a value and
 * request painting: colours and direction through drawNow, the others at the next paint event.
 * Each paint event has PaintGradient build a fresh image from the current size and properties and
 * copies it to the widget, so no frame is kept that could go stale.
 */
#include "setup/gfvcl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/errors.h"

namespace qb::setup {

TGradientFill::TGradientFill(QWidget *parent) : Control<QWidget>(parent)
{
    // A graphic control: it paints its own rectangle and nothing behind it.
    setAutoFillBackground(false);
    // Qt does not clear the background first, so paintEvent has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(105, 105);
}

void TGradientFill::SetAutoSize(bool value)
{
    m_autoSize = value;
    update();
}

void TGradientFill::SetBeginColor(TColor value)
{
    m_beginColor = value;
    drawNow();
}

void TGradientFill::SetEndColor(TColor value)
{
    m_endColor = value;
    drawNow();
}

void TGradientFill::SetFillDirection(TFillDirection value)
{
    if (value == m_fillDirection)
        return;
    m_fillDirection = value;
    drawNow();
}

void TGradientFill::SetNumberOfColors(int value)
{
    // Checked before storing, so a refused value leaves the old count in force.
    if (value < 1 || value > 255)
        throw ERangeError();
    m_numberOfColors = value;
    update();
}

void TGradientFill::drawNow()
{
    // The colour setters draw at once, not at the next paint.
    if (isVisible())
        repaint();
    else
        update();
}

QImage TGradientFill::PaintGradient() const
{
    // At least 1 x 1, because a QPainter cannot open an image of zero size.
    QImage image(qMax(width(), 1), qMax(height(), 1), QImage::Format_RGB32);
    // Any pixel that no band covers stays black.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    const auto bands = GradientBands(width(), height(), m_numberOfColors, m_fillDirection,
                                     static_cast<std::uint32_t>(colorToRGB(m_beginColor)),
                                     static_cast<std::uint32_t>(colorToRGB(m_endColor)));
    for (const GradientBand &b : bands) {
        if (b.width <= 0 || b.height <= 0)
            continue;
        // The band's rectangle without its right and bottom edge, as FillRect fills.
        p.fillRect(QRect(b.left, b.top, b.width, b.height), toQColor(static_cast<TColor>(b.rgb)));
    }
    return image;
}

void TGradientFill::paintEvent(QPaintEvent *)
{
    ++m_paints;
    const QImage frame = PaintGradient();
    QPainter p(this);
    p.drawImage(0, 0, frame);
}

void TGradientFill::mouseReleaseEvent(QMouseEvent *e)
{
    // A release outside the control is no click, so dragging off it cancels.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        guarded([&] { OnClick(this); });
}

void TGradientFill::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && OnDblClick)
        guarded([&] { OnDblClick(this); });
}

} // namespace qb::setup
