#include "platform/ui/application.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <clocale>
#include "platform/core/errors.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"

namespace qb {

namespace {

ExceptionHandler g_handler;

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // QApplication takes the desktop locale for the C library; numbers in
    // the settings file are read and written with a ".".
    std::setlocale(LC_NUMERIC, "C");
    installClassicLook();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

void setExceptionHandler(ExceptionHandler handler)
{
    g_handler = std::move(handler);
}

void handleException(const std::exception &e)
{
    if (dynamic_cast<const EAbort *>(&e))
        return;
    // Errors in event handlers that run in the report's own boxes are
    // reported in turn (each box runs a nested loop); one thrown by the
    // report itself is dropped, so a report never reports itself.
    const ExceptionHandler handler = g_handler; // the handler may replace itself
    try {
        if (handler)
            handler(e);
        else
            showStandardErrorBox(e);
    } catch (...) {
    }
}

void handleCurrentException()
{
    try {
        throw;
    } catch (const std::exception &e) {
        handleException(e);
    } catch (...) {
        handleException(Exception("Unbekannter Fehler"));
    }
}

void showStandardErrorBox(const std::exception &e)
{
    QString text = QString::fromUtf8(e.what());
    // The platform's box ends the message with a full stop.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    QString caption = application().Title();
    if (caption.isEmpty())
        caption = QCoreApplication::applicationName();
    MessageBox(QApplication::activeWindow(), text, caption, MB_OK | MB_ICONSTOP);
}

// --- model -----------------------------------------------------------------------

TApplication::TApplication() = default;

TApplication &application()
{
    static TApplication *instance = new TApplication;
    return *instance;
}

void TApplication::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void TApplication::setMainForm(QWidget *form)
{
    if (m_mainForm == form)
        return;
    if (m_mainForm)
        m_mainForm->removeEventFilter(this);
    m_mainForm = form;
    m_minimized = form && form->isMinimized();
    if (form)
        form->installEventFilter(this);
}

void TApplication::Minimize()
{
    if (m_mainForm)
        m_mainForm->showMinimized();
}

void TApplication::Restore()
{
    if (m_mainForm && m_mainForm->isMinimized()) {
        m_mainForm->setWindowState(m_mainForm->windowState() & ~Qt::WindowMinimized);
        m_mainForm->show();
    }
}

bool TApplication::isMinimized() const
{
    return m_minimized;
}

void TApplication::reset()
{
    setMainForm(nullptr);
    m_title.clear();
    m_minimized = false;
    OnMinimize = nullptr;
    OnRestore = nullptr;
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainForm && event->type() == QEvent::WindowStateChange) {
        const bool minimized = m_mainForm->isMinimized();
        if (minimized != m_minimized) {
            m_minimized = minimized;
            if (minimized) {
                if (OnMinimize)
                    guarded(OnMinimize);
            } else if (OnRestore) {
                guarded(OnRestore);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qb
