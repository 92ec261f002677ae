/*
 * Draws a flat button that can stay down as one of a group, and cuts its images out of a strip
 * bitmap. A click arrives from QAbstractButton, updates the down state through setDown and then
 * runs OnClick, so the handler already sees the new state. Painting picks an image by state, makes
 * its background transparent and centres it together with the caption. The lasting state is kept
 * in down_, apart from Qt's isDown(), which follows the press; painting joins the two.
 */
#include "platform/ui/speedbutton.h"

#include <algorithm>
#include <QBitmap>
#include <QPainter>
#include "platform/ui/colors.h"
#include "platform/ui/panel.h"

namespace qb {

QPixmap transparentGlyph(const QImage &bitmap)
{
    if (bitmap.isNull())
        return QPixmap();
    // A 32-bit format with alpha lets the loop treat a scan line as an array of QRgb and clear
    // single pixels in place.
    QImage img = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        // Alpha is masked off, so pixels match on colour alone; a match becomes 0, which is fully
        // transparent.
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (clear & 0xFFFFFF))
                line[x] = 0;
    }
    return QPixmap::fromImage(img);
}

namespace {

// The disabled look of a glyph: its dark pixels engraved, a highlight one
// pixel below right and the shadow colour on top.
QPixmap engraved(const QPixmap &glyph)
{
    const QImage src = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage mask(src.size(), QImage::Format_ARGB32);
    mask.fill(0);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y);
            // Light pixels are left out so that only the outline is engraved: white (grey level
            // 255) is dropped, mid grey (128) is kept.
            if (qAlpha(c) != 0 && qGray(c) < 192)
                mask.setPixel(x, y, 0xFF000000);
        }
    auto tinted = [&mask](const QColor &c) {
        QImage t = mask;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (qAlpha(t.pixel(x, y)))
                    t.setPixel(x, y, c.rgb());
        return t;
    };
    // One pixel larger each way, to hold the shifted highlight: a 16 by 16 glyph gives 17 by 17.
    QPixmap out(glyph.width() + 1, glyph.height() + 1);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The highlight goes first; the shadow copy then covers it where they overlap, which leaves a
    // light edge at the lower right.
    p.drawImage(1, 1, tinted(toQColor(clBtnHighlight)));
    p.drawImage(0, 0, tinted(toQColor(clBtnShadow)));
    return out;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget *parent) : Control<QAbstractButton>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &TSpeedButton::clickedByUser);
}

void TSpeedButton::setGlyph(const QImage &bitmap)
{
    glyph_ = bitmap;
    update();
}

bool TSpeedButton::loadGlyph(const QString &path)
{
    QImage img;
    if (!img.load(path))
        return false;
    setGlyph(img);
    return true;
}

void TSpeedButton::setNumGlyphs(int n)
{
    // Never 0, because glyphImage divides by it.
    numGlyphs_ = std::clamp(n, 1, 4);
    update();
}

void TSpeedButton::setGroupIndex(int index)
{
    groupIndex_ = index;
    // Cleared directly: setDown(false) would refuse to release the button while allowAllUp_ is
    // off.
    if (index == 0)
        down_ = false;
    update();
}

void TSpeedButton::setAllowAllUp(bool on)
{
    allowAllUp_ = on;
}

void TSpeedButton::setDown(bool down)
{
    if (groupIndex_ == 0)
        down = false;
    if (down == down_)
        return;
    // Past the equality test, a button that is down is being asked to go up.
    if (down_ && !allowAllUp_)
        return;
    down_ = down;
    if (down_ && parentWidget())
        for (auto *other : parentWidget()->findChildren<TSpeedButton *>(Qt::FindDirectChildrenOnly))
            if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                // Written directly, since the other button's setDown(false) would return early
                // without its allowAllUp_. Its OnClick does not run.
                other->down_ = false;
                other->update();
            }
    update();
}

void TSpeedButton::clickedByUser()
{
    guarded([this] {
        if (groupIndex_ != 0) {
            // In a group without allowAllUp_, a click on the down button changes nothing, yet
            // OnClick still runs.
            if (!down_)
                setDown(true);
            else if (allowAllUp_)
                setDown(false);
        }
        if (OnClick)
            OnClick(this);
    });
}

QPixmap TSpeedButton::glyphImage(int index) const
{
    if (glyph_.isNull())
        return QPixmap();
    // A strip 64 wide with 4 images gives 16 each, so image 1 starts at x = 16. The transparent
    // colour is taken from the cut image, so each one may have its own.
    const int w = glyph_.width() / numGlyphs_;
    return transparentGlyph(glyph_.copy(index * w, 0, w, glyph_.height()));
}

QSize TSpeedButton::sizeHint() const
{
    return QSize(25, 25);
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool pressed = isDown() || down_;
    const QRect all = rect();
    const QColor face = toQColor(clBtnFace), hi = toQColor(clBtnHighlight),
                 sh = toQColor(clBtnShadow), frame = toQColor(clWindowFrame);

    // A black frame with its corner pixels left out, then the bevel.
    p.fillRect(all.adjusted(1, 1, -1, -1), face);
    p.fillRect(QRect(all.left() + 1, all.top(), all.width() - 2, 1), frame);
    p.fillRect(QRect(all.left() + 1, all.bottom(), all.width() - 2, 1), frame);
    p.fillRect(QRect(all.left(), all.top() + 1, 1, all.height() - 2), frame);
    p.fillRect(QRect(all.right(), all.top() + 1, 1, all.height() - 2), frame);
    const QRect in = all.adjusted(1, 1, -1, -1);
    buttonBevel(p, in, pressed, true);

    // The glyph left of the caption, both centred together.
    QPixmap pm;
    const bool enabled = isEnabled();
    // The choice falls back on what the strip holds: a down button shows image 3 of four, image 2
    // of three, and otherwise image 0. A disabled one shows image 1, or an engraved image 0 when
    // there is no second.
    if (!enabled)
        pm = numGlyphs_ >= 2 ? glyphImage(1) : engraved(glyphImage(0));
    else if (down_ && numGlyphs_ >= 4)
        pm = glyphImage(3);
    else if (pressed && numGlyphs_ >= 3)
        pm = glyphImage(2);
    else
        pm = glyphImage(0);
    const QString caption = text();
    const QFontMetrics fm(font());
    const int spacing = (!pm.isNull() && !caption.isEmpty()) ? 4 : 0;
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const int total = (pm.isNull() ? 0 : pm.width()) + spacing + textWidth;
    const int shift = pressed ? 1 : 0;
    // A glyph 16 wide, a gap of 4 and text 40 wide make 60; in a button 100 wide x starts at 20,
    // or at 21 while pressed.
    int x = (width() - total) / 2 + shift;
    if (!pm.isNull()) {
        p.drawPixmap(x, (height() - pm.height()) / 2 + shift, pm);
        x += pm.width() + spacing;
    }
    if (!caption.isEmpty()) {
        const QRect tr(x, shift, textWidth + 2, height());
        p.setFont(font());
        if (enabled) {
            p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
            p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
        } else {
            // Same look as the engraved glyph: a light copy one pixel below right, then the shadow
            // copy over it.
            p.setPen(hi);
            p.drawText(tr.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
            p.setPen(sh);
            p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
        }
    }
}

} // namespace qb
