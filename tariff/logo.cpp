/*
 * Paints each logo into a new RGB32 image of the requested size and returns it by value. The
 * functions share no state: each fills the background, then lays shapes over one another. Later
 * shapes cover earlier ones, so the order of the drawing calls is part of the picture.
 */
#include "tariff/logo.h"

#include <algorithm>
#include <QPainter>

namespace qb {

QImage markenLogo(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    // Unsmoothed edges keep to the flat colours; blended pixels would no longer match the teal
    // that is taken as transparent.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // The ring fills the height but for a pixel at each side; the L stands to its right.
    const int d = height - 2;
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(1, 1, d, d);
    p.setBrush(QColor(255, 255, 0));
    // Taking the rounded d / 4 off twice keeps the ring equally thick all round: height 32 gives d
    // = 30 and an inner circle 16 wide starting at 8.
    p.drawEllipse(1 + d / 4, 1 + d / 4, d - 2 * (d / 4), d - 2 * (d / 4));
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(1 + d / 2 - 1, 1 + d / 2 - 1, 3, 3);
    const int x = d + 4;
    const QColor red(128, 0, 0);
    p.fillRect(x, 3, 3, height - 6, red);
    p.fillRect(x, height - 6, width - x - 3, 3, red);
    return img;
}

QImage programmLogo(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor navy(0, 0, 128), maroon(128, 0, 0), yellow(255, 255, 0), black(0, 0, 0);
    // The ring of the Q, a little left of the middle, leaving room for its tail.
    const qreal d = std::min(width, height) * 0.72;
    const QRectF ring(width * 0.08, height * 0.08, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(ring);
    p.setBrush(yellow);
    p.drawEllipse(ring.adjusted(d * 0.16, d * 0.16, -d * 0.16, -d * 0.16));
    // The receiver lies across the ring.
    const QPointF c = ring.center();
    // The receiver is laid out around the origin, then moved and tilted; the restore below returns
    // to image coordinates for the coin.
    p.save();
    p.translate(c);
    p.rotate(-30);
    p.setBrush(black);
    const qreal l = d * 0.62, t = d * 0.11;
    p.drawRoundedRect(QRectF(-l / 2, -t / 2, l, t), t / 2, t / 2);
    p.drawEllipse(QRectF(-l / 2 - t * 0.3, -t * 0.2, t * 1.6, t * 1.3));
    p.drawEllipse(QRectF(l / 2 - t * 1.3, -t * 0.2, t * 1.6, t * 1.3));
    p.restore();
    // The tail of the Q: a copper coin at the lower right.
    const qreal k = d * 0.34;
    // In a 100 by 100 picture the ring ends at 80 and the coin at about 91, clear of the bottom
    // row.
    const QRectF coin(ring.right() - k * 0.55, ring.bottom() - k * 0.55, k, k);
    p.setBrush(maroon);
    p.drawEllipse(coin);
    p.setBrush(QColor(192, 96, 0));
    p.drawEllipse(coin.adjusted(k * 0.15, k * 0.15, -k * 0.15, -k * 0.15));
    return img;
}

QImage partnerLogo(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor navy(0, 0, 128), green(0, 128, 0);
    const int base = height - 3;
    const int bar = std::max(2, width / 7);
    const int gap = std::max(1, bar / 2);
    const int left = (width - 3 * bar - 2 * gap) / 2;
    for (int i = 0; i < 3; ++i) {
        // Multiplying before dividing gives two, three and four quarters of height - 10, so 16, 24
        // and 32 for height 42.
        const int h = (height - 10) * (i + 2) / 4;
        p.fillRect(left + i * (bar + gap), base - h, bar, h, i == 1 ? green : navy);
    }
    p.setPen(QPen(navy, 2));
    p.drawLine(2, height / 2, width / 2, 3);
    p.drawLine(width / 2, 3, width - 3, height / 2);
    p.fillRect(2, base, width - 4, 2, navy);
    return img;
}

} // namespace qb
