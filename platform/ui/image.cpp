/*
 * Holds a pixmap and paints it on request; a null picture paints nothing. Stretching wins over
 * centring, and auto-size resizes the control only while there is a picture to measure.
 */
#include "platform/ui/image.h"

#include <QMouseEvent>
#include <QPainter>

namespace qb {

TImage::TImage(QWidget *parent) : ClickableControl<QWidget>(parent)
{
}

void TImage::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

bool TImage::loadFromFile(const QString &path)
{
    QPixmap pm;
    if (!pm.load(path))
        return false;
    setPicture(pm);
    return true;
}

void TImage::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on && !picture_.isNull())
        resize(picture_.size());
}

void TImage::setCenter(bool on)
{
    center_ = on;
    update();
}

void TImage::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    QPoint at(0, 0);
    // A picture larger than the control gets a negative offset and is cropped on both sides: 140
    // pixels in a width of 100 start at -20.
    if (center_)
        at = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    p.drawPixmap(at, picture_);
}




} // namespace qb
