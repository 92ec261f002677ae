/*
 * Draws a text label and binds its accelerator to another control. Changes to caption, wrapping or
 * font remeasure the label while auto-size is on, and measuring and painting share textFlags, so
 * the size fits what is drawn. Caption and focus control together decide the shortcut: a change to
 * either regrabs it, and event moves the focus when it fires.
 */
#include "platform/ui/label.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace qb {

TLabel::TLabel(QWidget *parent) : ClickableControl<QWidget>(parent)
{
    setProperty("qbPaintsOwnBackground", true);
    adjustBounds();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // The accelerator letter is part of the caption, so the old shortcut may no longer match.
    updateShortcut();
    if (autoSize_)
        adjustBounds();
    update();
}

void TLabel::setAlignment(TAlignment a)
{
    alignment_ = a;
    update();
}

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustBounds();
}

void TLabel::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void TLabel::setWordWrap(bool on)
{
    wordWrap_ = on;
    if (autoSize_)
        adjustBounds();
    update();
}

void TLabel::setFocusControl(QWidget *w)
{
    focusControl_ = w;
    updateShortcut();
}

int TLabel::textFlags() const
{
    // TextShowMnemonic applies to measuring too; without it the "&" would be counted in the width.
    int flags = Qt::TextShowMnemonic | Qt::AlignTop;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    switch (alignment_) {
    case TAlignment::taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case TAlignment::taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    return flags;
}

void TLabel::adjustBounds()
{
    // An empty caption (or a lone "&") still takes one line.
    QString text = caption_;
    if (text.isEmpty() || text == QLatin1String("&"))
        text += QLatin1Char(' ');
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QFontMetrics fm(font());
    // Wrapped text is measured in the current width, at least 1 pixel; otherwise the limit of
    // 1048576 pixels is wide enough that lines break only at newlines.
    const int wrapWidth = wordWrap_ ? std::max(1, width()) : 1 << 20;
    const QRect r = fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), textFlags(), text);
    // With wrapping the width is an input and only the height follows the text; otherwise both do.
    resize(wordWrap_ ? width() : r.width(), r.height());
}

void TLabel::updateShortcut()
{
    // The old grab goes first, or the former key would stay bound to this label. An id of 0 means
    // that nothing is grabbed, which is also the end state without a focus control or an
    // accelerator in the caption.
    if (shortcutId_) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    if (!focusControl_)
        return;
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (!key.isEmpty())
        shortcutId_ = grabShortcut(key);
}

bool TLabel::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut) {
        const auto *se = static_cast<QShortcutEvent *>(e);
        // A disabled or hidden target does not take the focus; the event then goes to the base
        // class. The QPointer also covers a target destroyed since the shortcut was grabbed.
        if (se->shortcutId() == shortcutId_ && focusControl_ && focusControl_->isEnabled()
            && focusControl_->isVisible()) {
            focusControl_->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::event(e);
}

void TLabel::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // The caption's measured size depends on the font, so an auto-sized label must be fitted
    // again.
    if (e->type() == QEvent::FontChange && autoSize_)
        adjustBounds();
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Window));
    QString text = caption_;
    // Same replacement as in adjustBounds, so that the lines drawn are the lines measured.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        p.drawText(rect(), textFlags(), text);
    } else {
        // Disabled text is engraved: highlight below right, shadow on top.
        p.setPen(toQColor(clBtnHighlight));
        p.drawText(rect().translated(1, 1), textFlags(), text);
        p.setPen(toQColor(clBtnShadow));
        p.drawText(rect(), textFlags(), text);
    }
}




} // namespace qb
