#pragma once
// The application object and the application-wide state of the old platform:
// exceptions never cross the Qt event loop, the application title, and the
// minimise/restore events of the program.
#include <QApplication>
#include <QWidget>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace qb {

// Catches every exception that leaves an event handler (also in nested loops)
// and hands it to the exception handler; the loop then goes on. Sets the
// classic look (colors.h) and C numbers for the C library.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// --- exceptions --------------------------------------------------------------

using ExceptionHandler = std::function<void(const std::exception &)>;

// The application's exception event. An empty handler puts back the standard
// error box (a MessageBox with the error's text, the application title as
// caption, OK and the stop icon). EAbort never reaches any handler.
void setExceptionHandler(ExceptionHandler handler);

// Hands an error to the exception handler (EAbort: nothing). An exception
// thrown by the handler itself is dropped, so a report never reports itself;
// errors of event handlers run by the report's boxes are reported in turn.
void handleException(const std::exception &e);
// The same for the exception being handled; call inside catch (...). Other
// thrown objects than std::exception are reported as "Unbekannter Fehler".
void handleCurrentException();

// Runs f and hands whatever it throws to the exception handler. Returns false
// when f threw (EAbort included).
template <typename F>
bool guarded(F &&f) noexcept
{
    try {
        f();
        return true;
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

// The standard error box of the platform for e (what the empty handler does).
void showStandardErrorBox(const std::exception &e);

// --- the application model ---------------------------------------------------

// Title, main form and minimised state of the program. The title is the
// program's name on the task button and while minimised; it is not the
// caption of any window, and Qt's application display name is never set (Qt
// would append it to every window title). Shown where the program wants it.
class TApplication : public QObject {
    Q_OBJECT
public:
    QString Title() const { return m_title; }
    void setTitle(const QString &title); // emits titleChanged on a change

    // The main form: its minimising and restoring are the application's.
    void setMainForm(QWidget *form);
    QWidget *MainForm() const { return m_mainForm; }

    void Minimize(); // minimises the main form
    void Restore();  // restores it from the minimised state
    bool isMinimized() const;

    // Run when the main form becomes minimised, and when it leaves that state.
    std::function<void()> OnMinimize;
    std::function<void()> OnRestore;

    // Back to the start state (title empty, no main form, no handlers); tests.
    void reset();

signals:
    void titleChanged(const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend TApplication &application();
    TApplication();
    QString m_title;
    QPointer<QWidget> m_mainForm;
    bool m_minimized = false;
};

// The one application model of the program (created on first use; needs the
// QApplication object).
TApplication &application();

} // namespace qb
