#include "tariff/logo.h"

#include <QPainter>

namespace qb {

QImage markenLogo(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // The ring fills the height but for a pixel at each side; the L stands to its right.
    const int d = height - 2;
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(1, 1, d, d);
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(1 + d / 4, 1 + d / 4, d - 2 * (d / 4), d - 2 * (d / 4));
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(1 + d / 2 - 1, 1 + d / 2 - 1, 3, 3);
    const int x = d + 4;
    const QColor red(128, 0, 0);
    p.fillRect(x, 3, 3, height - 6, red);
    p.fillRect(x, height - 6, width - x - 3, 3, red);
    return img;
}

} // namespace qb
