#include "controls/bmscroll.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#ifdef QUORBIS_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace qb {

// ---- sound -------------------------------------------------------------------

namespace {
SoundRecorder *g_soundRecorder = nullptr;

#ifdef QUORBIS_HAVE_MULTIMEDIA
// One sound at a time, as the old sound service played them.
QPointer<QSoundEffect> g_effect;
#endif
} // namespace

SoundRecorder::SoundRecorder() : m_previous(g_soundRecorder)
{
    g_soundRecorder = this;
}

SoundRecorder::~SoundRecorder()
{
    g_soundRecorder = m_previous;
}

void PlaySoundFile(const QString &fileName, unsigned flags)
{
    if (g_soundRecorder) {
        g_soundRecorder->m_calls.push_back({fileName, fileName.isEmpty() ? 0u : flags});
        return;
    }
#ifdef QUORBIS_HAVE_MULTIMEDIA
    if (fileName.isEmpty()) {
        if (g_effect)
            g_effect->stop();
        return;
    }
    if (!g_effect)
        g_effect = new QSoundEffect(QCoreApplication::instance());
    g_effect->stop();
    // The name as given, from the current folder when it is relative.
    g_effect->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    g_effect->setLoopCount((flags & SND_LOOP) ? QSoundEffect::Infinite : 1);
    g_effect->play();
#else
    (void)fileName;
    (void)flags;
#endif
}

// ---- TBMScroll ---------------------------------------------------------------

namespace {
constexpr int minScrollTime = 10;
constexpr int maxScrollTime = 5000;
} // namespace

TBMScroll::TBMScroll(QWidget *parent) : Control<QWidget>(parent), m_timer(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(1, 1, 1, 1);
    setGeometry(0, 0, 80, 80);
    m_timer.setEnabled(false);
    m_timer.setInterval(m_scrollTime);
    m_timer.setOnTimer([this] { tick(); });
}

TBMScroll::~TBMScroll()
{
    if (m_scrollIt && m_windowExists) {
        m_timer.setEnabled(false);
        PlaySoundFile(QString(), 0);
    }
}

unsigned TBMScroll::soundFlags() const
{
    return SND_ASYNC | SND_NODEFAULT | (m_soundLoop ? SND_LOOP : 0u);
}

void TBMScroll::startSound()
{
    if (!m_soundFile.isEmpty())
        PlaySoundFile(m_soundFile, soundFlags());
}

void TBMScroll::startTimer()
{
    // A new period from now, also when the timer was running.
    m_timer.setEnabled(false);
    m_timer.setInterval(m_scrollTime);
    m_timer.setEnabled(true);
}

void TBMScroll::setScrollIt(bool on)
{
    if (on == m_scrollIt)
        return;
    m_scrollIt = on;
    if (on) {
        // Before the form has come up, the window's creation starts it.
        if (!m_loaded)
            return;
        if (!m_windowExists) {
            m_windowExists = true;
            m_motion.offset = 0;
        }
        startTimer();
        m_motion.loopsLeft = m_scrollLoops;
        startSound();
    } else {
        m_timer.setEnabled(false);
        PlaySoundFile(QString(), 0);
    }
}

void TBMScroll::setScrollTime(int ms)
{
    if (ms < minScrollTime || ms > maxScrollTime || ms == m_scrollTime)
        return;
    m_scrollTime = ms;
    if (m_scrollIt && m_timer.Enabled())
        startTimer();
}

void TBMScroll::setScrollStep(int pixels)
{
    // A step below one pixel would never move the picture or run it backwards.
    m_scrollStep = pixels < 1 ? 1 : pixels;
}

void TBMScroll::setSoundFile(const QString &fileName)
{
    m_soundFile = fileName;
    if (m_scrollIt && m_timer.Enabled()) {
        PlaySoundFile(QString(), 0);
        startSound();
    }
}

void TBMScroll::setBitmap(const QPixmap &picture)
{
    m_bitmap = picture;
    m_bitmap.detach();
    setScrollIt(false);
    update();
}

void TBMScroll::setColor(TColor c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void TBMScroll::setBorderStyle(TBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    const int m = style == TBorderStyle::bsSingle ? 1 : 0;
    setContentsMargins(m, m, m, m);
    update();
    if (m_windowExists) {
        destroyWindow();
        createWindow();
    }
}

bool TBMScroll::event(QEvent *e)
{
    // The form's first show polishes every control on it, hidden ones too:
    // the moment the old form had finished reading its controls.
    if (e->type() == QEvent::Polish && !m_loaded)
        loaded();
    return QWidget::event(e);
}

void TBMScroll::loaded()
{
    m_loaded = true;
    auto *form = dynamic_cast<TForm3D *>(window());
    if (!form)
        return;
    // The form's close handler runs first, then the picture stops; a second
    // scrolling picture on the form chains behind this one.
    QPointer<TBMScroll> self(this);
    form->OnClose = [previous = form->OnClose, self](CloseAction &action) {
        if (previous)
            previous(action);
        if (self)
            self->formClosed();
    };
}

void TBMScroll::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_loaded)
        loaded();
    if (!m_windowExists)
        createWindow();
}

void TBMScroll::createWindow()
{
    m_windowExists = true;
    m_motion.offset = 0;
    if (m_autoScroll) {
        m_scrollIt = false;
        setScrollIt(true);
    }
}

void TBMScroll::destroyWindow()
{
    if (m_scrollIt) {
        m_timer.setEnabled(false);
        PlaySoundFile(QString(), 0);
    }
    m_windowExists = false;
}

void TBMScroll::formClosed()
{
    setScrollIt(false);
    destroyWindow();
}

QRect TBMScroll::clientRect() const
{
    return contentsRect();
}

void TBMScroll::tick()
{
    const ScrollTickResult r = ScrollTick(m_motion, m_bitmap.height(), m_scrollStep, m_scrollLoops);
    if (r == ScrollTickResult::Idle)
        return;
    if (r == ScrollTickResult::Completed) {
        repaint();
        setScrollIt(false);
        if (OnScrollComplete)
            OnScrollComplete(this);
        return;
    }
    // Move what is shown and paint only the strip that comes in at the bottom.
    const QRect client = clientRect();
    scroll(0, -m_scrollStep, client);
    const int strip = std::min(m_scrollStep, client.height());
    repaint(QRect(client.left(), client.bottom() + 1 - strip, client.width(), strip));
}

void TBMScroll::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_borderStyle == TBorderStyle::bsSingle) {
        p.setPen(toQColor(clWindowFrame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect client = clientRect();
    p.setClipRect(client);
    p.fillRect(client, toQColor(m_color));
    if (m_bitmap.isNull())
        return;
    // The picture from the offset down, then its beginning again below.
    const int w = std::min(client.width(), m_bitmap.width());
    for (const ScrollBand &b : ScrollBands(m_motion.offset, client.height(), m_bitmap.height())) {
        const int h = std::min(b.height, m_bitmap.height() - b.sourceTop);
        if (h <= 0 || w <= 0)
            continue;
        p.drawPixmap(client.left(), client.top() + b.targetTop, m_bitmap, 0, b.sourceTop, w, h);
    }
}

void TBMScroll::Click()
{
    if (m_clickScroll)
        setScrollIt(!m_scrollIt);
    if (OnClick)
        OnClick(this);
}

void TBMScroll::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(e);
}

void TBMScroll::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(e->position().toPoint()))
            guarded([this] { Click(); });
    }
    QWidget::mouseReleaseEvent(e);
}

void TBMScroll::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click makes no click of its own.
    m_pressed = false;
    if (e->button() == Qt::LeftButton && OnDblClick)
        guarded([this] { OnDblClick(this); });
    QWidget::mouseDoubleClickEvent(e);
}

} // namespace qb
