/*
 * Moves a line of text across the control by counting timer steps and drawing each frame from the
 * current step. Start enables the timer; a tick raises the step, repaints at once and calls the
 * handlers, until the step count is reached and the timer stops. Painting derives the position
 * from step, direction and measured text size, so no coordinates are kept between frames.
 */
#include "controls/crlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace qb {

namespace {
constexpr int maxTextLength = 255;
constexpr int maxSteps = 32767;

// Crisp glyphs, as the old screen drew them: the shades are one pixel apart.
QFont drawingFont(const TFont &font)
{
    QFont f = font.toQFont();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
} // namespace

TRunString::TRunString(QWidget *parent)
    : Control<QWidget>(parent),
      m_text(QStringLiteral("Running label")),
      m_timer(this),
      m_font(QStringLiteral("System"), 10, {}, clBlack)
{
    resize(105, 20);
    m_timer.setEnabled(false);
    m_timer.setInterval(m_speed);
    m_timer.setOnTimer([this] { timerStep(); });
    measure();
}

TRunString::~TRunString() = default;

void TRunString::measure()
{
    const QFontMetrics fm(drawingFont(m_font));
    // The shades lie 0 and 2 * depth from the text's corner, so the block is 2 * depth larger both
    // ways.
    m_textWidth = fm.horizontalAdvance(m_text) + 2 * depth;
    m_textHeight = fm.height() + 2 * depth;
    update();
}

void TRunString::setLabelStyle(TRLabelStyle style)
{
    if (style == m_labelStyle)
        return;
    m_labelStyle = style;
    measure();
}

void TRunString::setDirection(TRDirection direction)
{
    m_direction = direction;
}

void TRunString::setRText(const QString &text)
{
    const QString t = text.left(maxTextLength);
    if (t == m_text)
        return;
    m_text = t;
    measure();
}

void TRunString::setSteps(int steps)
{
    // The frame divides by the steps: a run has at least one.
    m_steps = std::clamp(steps, 1, maxSteps);
}

void TRunString::setSpeed(int ms)
{
    m_speed = ClampSpeed(ms);
    m_timer.setInterval(m_speed);
}

void TRunString::setColor(TColor c)
{
    if (c == m_color)
        return;
    m_color = c;
    measure();
}

void TRunString::setRFont(const TFont &font)
{
    m_font = font;
    measure();
}

void TRunString::Start(int FromStep)
{
    if (m_timer.Enabled())
        return;
    if (FromStep >= 0 && FromStep <= m_steps)
        m_step = FromStep;
    m_timer.setEnabled(true);
}

int TRunString::Stop()
{
    m_timer.setEnabled(false);
    return m_step;
}

void TRunString::Reverse()
{
    if (m_direction == rdStatic)
        return;
    // Keeps the text in place: with 66 steps, step 20 right to left and step 46 left to right both
    // stand at 46/66 of the path.
    m_step = m_steps - m_step;
    m_direction = Mirrored(m_direction);
}

RunPosition TRunString::TextPosition() const
{
    return RunLabelPosition(m_direction, m_step, m_steps, width(), height(), m_textWidth,
                            m_textHeight);
}

void TRunString::timerStep()
{
    if (!m_timer.Enabled())
        return;
    // A handler may delete the label, so self is checked after each call before a member is
    // touched.
    QPointer<TRunString> self(this);
    if (m_step == 0 && OnBegin)
        OnBegin(this);
    if (!self)
        return;
    ++m_step;
    // The frame at once; a hidden label cannot paint and shows nothing.
    repaint();
    if (OnStep)
        OnStep(this);
    if (!self)
        return;
    // Not ==, because Steps can be lowered below the current step during a run; the run then ends
    // at the next tick.
    if (m_step >= m_steps) {
        // Disabled before OnEnd, so that the handler can call Start, which ignores a running
        // label. The step still goes to 0 afterwards, whatever FromStep was given.
        m_timer.setEnabled(false);
        if (OnEnd)
            OnEnd(this);
        if (self)
            m_step = 0; // no repaint: the last frame stays
    }
}

void TRunString::drawText3D(QPainter &p, int x, int y) const
{
    // drawText places the baseline, while y is the top of the text; the ascent makes up the
    // difference.
    const int ascent = p.fontMetrics().ascent();
    auto at = [&](int dx, int dy, TColor c) {
        p.setPen(toQColor(c));
        p.drawText(x + dx, y + dy + ascent, m_text);
    };
    switch (m_labelStyle) {
    case rlRaised:
        at(0, 0, clBtnHighlight);
        at(2 * depth, 2 * depth, clBtnShadow);
        break;
    case rlLowered:
        at(0, 0, clBtnShadow);
        at(2 * depth, 2 * depth, clBtnHighlight);
        break;
    case rlNormal:
        break;
    }
    // Drawn last, so that the face covers the shades where they overlap.
    at(depth, depth, m_font.color());
}

void TRunString::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    // The whole frame is composed off screen and copied in one go.
    QPixmap frame(size());
    {
        QPainter p(&frame);
        p.setFont(drawingFont(m_font));
        const QFontMetrics fm = p.fontMetrics();
        // Measured again with this painter's metrics before TextPosition reads them, so the
        // position fits the font as drawn.
        m_textWidth = fm.horizontalAdvance(m_text) + 2 * depth;
        m_textHeight = fm.height() + 2 * depth;
        p.fillRect(frame.rect(), toQColor(m_color));
        const RunPosition pos = TextPosition();
        drawText3D(p, pos.x, pos.y);
    }
    QPainter(this).drawPixmap(0, 0, frame);
}

} // namespace qb
