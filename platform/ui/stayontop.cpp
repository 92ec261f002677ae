#include "platform/ui/stayontop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace qb {

namespace {
StayOnTopRecorder *g_stayRecorder = nullptr;
}

void setStayOnTop(QWidget *w, bool onTop)
{
    if (!w)
        return;
    QWidget *window = w->window();
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const Qt::WindowFlags changed = onTop ? (flags | Qt::WindowStaysOnTopHint)
                                          : (flags & ~Qt::WindowStaysOnTopHint);
    // setWindowFlags would re-create the native window, hiding it, and the
    // show after it moves and activates the window and repeats its show
    // events. Only the flag of the live window changes here; a window not
    // created yet takes the flag with it when it is.
    window->overrideWindowFlags(changed);
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(changed);
    if (g_stayRecorder)
        g_stayRecorder->m_changes.push_back({window, window->objectName(), onTop});
}

void raiseOnTop(QWidget *w)
{
    if (!w || w->window()->isHidden())
        return;
    QWidget *window = w->window();
    setStayOnTop(window, true);
    // A window manager stacks a raised window without giving it the focus.
    // The offscreen platform has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    if (g_stayRecorder)
        g_stayRecorder->m_raises.push_back(window->objectName());
}

bool isStayOnTop(const QWidget *w)
{
    return w && w->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

StayOnTopRecorder::StayOnTopRecorder() : m_previous(g_stayRecorder)
{
    g_stayRecorder = this;
}

StayOnTopRecorder::~StayOnTopRecorder()
{
    g_stayRecorder = m_previous;
}

} // namespace qb
