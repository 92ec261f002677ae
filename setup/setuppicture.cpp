// The picture on the wizard's left panel: a computer with the counter on its
// screen and an installation disk, over a blue gradient.
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/colors.h"
#include "setup/diags.h"
#include "setup/gradient.h"

namespace qb::setup {

// Paints into an image of fixed size, back to front, so later shapes cover earlier ones. It needs
// a running QGuiApplication for the fonts and the pixmap.
QPixmap SetupPicture()
{
    const int w = 114, h = 226;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    // The bands cover all 226 rows, which matters because a new QImage starts with undefined
    // pixels. With 64 bands the edges fall at 0, 4, 7, so bands are 4 or 3 rows high.
    for (const GradientBand &b : GradientBands(w, h, 64, TFillDirection::fdTopToBottom, clNavy, clTeal))
        p.fillRect(QRect(b.left, b.top, b.width, b.height), toQColor(static_cast<TColor>(b.rgb)));

    QFont title(QStringLiteral("Times New Roman"));
    title.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                       QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(24);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0));
    // The black copy lies 2 pixels right of and below the yellow one drawn over it, which gives a
    // shadow.
    p.drawText(QRect(2, 10, w, 30), Qt::AlignHCenter, QStringLiteral("Quorbis"));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(0, 8, w, 30), Qt::AlignHCenter, QStringLiteral("Quorbis"));
    title.setPixelSize(14);
    title.setItalic(false);
    // The painter holds its own copy of the font, so a changed size takes effect only after
    // another setFont.
    p.setFont(title);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, 38, w, 18), Qt::AlignHCenter, QStringLiteral("2.0"));

    const QColor face(192, 192, 192), light(255, 255, 255), shade(128, 128, 128), black(0, 0, 0);
    // Draws a raised box with all edges inside r. Black comes after light and so owns the top
    // right and bottom left corners. QRect::bottom() is top + height - 1: the monitor ends at row
    // 133 and its foot starts at 134.
    const auto box = [&](const QRect &r, const QColor &c) {
        p.fillRect(r, c);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), black);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), black);
        p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), shade);
        p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), shade);
    };
    // monitor with the counter on its screen
    box(QRect(17, 70, 80, 64), face);
    p.fillRect(QRect(24, 76, 66, 48), black);
    // Set in by 2 pixels on each side, leaving a black frame round the screen.
    p.fillRect(QRect(26, 78, 62, 44), QColor(0, 0, 128));
    QFont small(QStringLiteral("DejaVu Sans Mono"));
    small.setStyleHint(QFont::Monospace);
    small.setPixelSize(11);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0, 255, 0));
    p.drawText(QRect(26, 82, 62, 14), Qt::AlignHCenter, QStringLiteral("0:03:12"));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(26, 100, 62, 14), Qt::AlignHCenter, QStringLiteral("0,48 DM"));
    box(QRect(45, 134, 24, 6), face);
    box(QRect(12, 140, 90, 16), face); // system unit
    p.fillRect(QRect(70, 146, 22, 2), black);
    p.fillRect(QRect(20, 146, 4, 3), QColor(0, 255, 0));
    box(QRect(8, 160, 98, 12), face);  // keyboard
    // Fifteen keys, 4 wide with gaps of 2, from x = 12 to 96; the second row is shifted by 2.
    for (int x = 12; x < 102; x += 6)
        p.fillRect(QRect(x, 163, 4, 2), shade);
    for (int x = 14; x < 100; x += 6)
        p.fillRect(QRect(x, 167, 4, 2), shade);

    // the installation disk
    const QRect disk(58, 178, 40, 40);
    p.fillRect(disk, QColor(32, 32, 32));
    // The disk's parts are placed relative to its corner, so it can be moved by changing the one
    // rectangle.
    p.fillRect(QRect(disk.left() + 10, disk.top(), 20, 13), face);
    p.fillRect(QRect(disk.left() + 22, disk.top() + 2, 5, 9), QColor(32, 32, 32));
    p.fillRect(QRect(disk.left() + 5, disk.top() + 18, 30, 20), light);
    p.setPen(QColor(0, 0, 128));
    small.setPixelSize(8);
    small.setBold(false);
    p.setFont(small);
    p.drawText(QRect(disk.left() + 5, disk.top() + 19, 30, 10), Qt::AlignCenter, QStringLiteral("1/1"));
    p.fillRect(QRect(disk.left() + 8, disk.top() + 31, 24, 1), QColor(255, 0, 0));
    p.fillRect(QRect(disk.left() + 8, disk.top() + 34, 24, 1), QColor(0, 0, 255));
    // Painting must be finished before the image is converted.
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace qb::setup
