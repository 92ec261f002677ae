/*
 * Draws the bevels of buttons and the bevels, border and caption of a panel. frame3D shrinks the
 * caller's rectangle with each frame it draws, so paintEvent works from the outside in and what
 * remains is the area for face and caption. The panel's setters store a value and call update,
 * which leaves the drawing to a later paintEvent.
 */
#include "platform/ui/panel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace qb {

void buttonBevel(QPainter &p, const QRect &in, bool pressed, bool deep)
{
    const QColor hi = toQColor(clBtnHighlight), sh = toQColor(clBtnShadow);
    if (pressed) {
        p.fillRect(QRect(in.left(), in.top(), in.width(), 1), sh);
        p.fillRect(QRect(in.left(), in.top(), 1, in.height()), sh);
        return;
    }
    // The highlight stops one pixel short, leaving the top right and bottom left corners to the
    // shadow: in a 10 by 10 area at 0,0 the top line covers x 0 to 8 and the right shadow x 9.
    p.fillRect(QRect(in.left(), in.top(), in.width() - 1, 1), hi);
    p.fillRect(QRect(in.left(), in.top(), 1, in.height() - 1), hi);
    p.fillRect(QRect(in.right(), in.top(), 1, in.height()), sh);
    p.fillRect(QRect(in.left(), in.bottom(), in.width(), 1), sh);
    if (deep) {
        // The second shadow line starts one pixel in, so it does not cut into the highlight at the
        // top and left edges.
        p.fillRect(QRect(in.right() - 1, in.top() + 1, 1, in.height() - 1), sh);
        p.fillRect(QRect(in.left() + 1, in.bottom() - 1, in.width() - 1, 1), sh);
    }
}

void frame3D(QPainter &p, QRect &r, const QColor &top, const QColor &bottom, int width)
{
    // Stops once the rectangle is used up: width 5 on 6 by 6 draws three frames (6, 4, 2) and
    // leaves it empty.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        // QRect's right() and bottom() are the last pixels inside, hence the + 1 where a line must
        // include the corner.
        const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
        p.fillRect(QRect(l, t, 1, b - t), top);      // left, without the bottom corner
        p.fillRect(QRect(l, t, rr - l, 1), top);     // top, without the right corner
        p.fillRect(QRect(rr, t, 1, b - t + 1), bottom); // right
        p.fillRect(QRect(l, b, rr - l + 1, 1), bottom); // bottom
        r.adjust(1, 1, -1, -1);
    }
}

TPanel::TPanel(QWidget *parent) : ClickableControl<QWidget>(parent)
{
    setProperty("qbPaintsOwnBackground", true);
    applyColor(this, clBtnFace);
}

void TPanel::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TPanel::setAlignment(TAlignment a)
{
    alignment_ = a;
    update();
}

void TPanel::setBevelInner(TPanelBevel b)
{
    bevelInner_ = b;
    update();
}

void TPanel::setBevelOuter(TPanelBevel b)
{
    bevelOuter_ = b;
    update();
}

void TPanel::setBevelWidth(int w)
{
    bevelWidth_ = w;
    update();
}

void TPanel::setBorderWidth(int w)
{
    borderWidth_ = w;
    update();
}

void TPanel::setBorderStyle(TBorderStyle s)
{
    borderStyle_ = s;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    // Taken from the active group whatever the widget's state, so the face does not change when
    // the window loses the focus.
    const QColor face = palette().color(QPalette::Active, QPalette::Window);
    if (borderStyle_ == TBorderStyle::bsSingle)
        frame3D(p, r, toQColor(clWindowFrame), toQColor(clWindowFrame), 1);
    auto bevel = [&](TPanelBevel b) {
        if (b == TPanelBevel::bvNone)
            return;
        const QColor hi = toQColor(clBtnHighlight), sh = toQColor(clBtnShadow);
        // Lowered is the same frame with the two colours swapped.
        if (b == TPanelBevel::bvRaised)
            frame3D(p, r, hi, sh, bevelWidth_);
        else
            frame3D(p, r, sh, hi, bevelWidth_);
    };
    // The order matters, as each call shrinks r for the next. With the defaults a 100 by 40 panel
    // leaves 98 by 38 at 1,1 for the face.
    bevel(bevelOuter_);
    frame3D(p, r, face, face, borderWidth_);
    bevel(bevelInner_);
    p.fillRect(r, face);

    if (caption_.isEmpty())
        return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const int h = QFontMetrics(font()).height();
    // Centred in what the bevels leave: rows 1 to 38 and a text height of 16 give top 12, with 11
    // rows free above and below.
    const QRect text(r.left(), (r.top() + r.bottom() + 1 - h) / 2, r.width(), h);
    int align = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip;
    switch (alignment_) {
    case TAlignment::taLeftJustify:
        align |= Qt::AlignLeft;
        break;
    case TAlignment::taRightJustify:
        align |= Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        align |= Qt::AlignHCenter;
        break;
    }
    // TextDontClip lets a long caption run past its rectangle; this clip keeps it off the bevels.
    p.setClipRect(r);
    p.drawText(text, align, caption_);
}




} // namespace qb
