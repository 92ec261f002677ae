#include "platform/ui/orderlyend.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"

namespace qb {

namespace {

constexpr int endSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_pipe[2] = {-1, -1};
QSocketNotifier *g_notifier = nullptr;
QMetaObject::Connection g_commitData;
std::function<void()> g_end;
bool g_ending = false;

// Once an end is asked for from outside, nobody may be there to answer: a box
// takes its default button (its text still goes to the error output), a
// window of our own is closed as its close box would close it.
class UnattendedDialogs : public DialogSeam {
public:
    int show(const DialogRequest &request, QString *) override
    {
        QString text = request.text;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return request.defaultResult;
    }
};

struct Unattended {
    UnattendedDialogs dialogs;
    DialogSeam *previousDialogs = &dialogSeam();
    ModalRecorder windows; // without a handler: every window answers mrCancel
    Unattended() { setDialogSeam(&dialogs); }
    ~Unattended() { setDialogSeam(previousDialogs); }
};

std::unique_ptr<Unattended> g_unattended;

extern "C" void onEndSignal(int)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void runEnd()
{
    if (g_ending || !g_end)
        return;
    g_ending = true;
    if (!g_unattended)
        g_unattended = std::make_unique<Unattended>();
    const std::function<void()> end = g_end; // the handler may remove itself
    guarded(end);
    // One end per run: a request that comes while the loop winds down would
    // only save a second time.
}

void drainPipe()
{
    char buf[64];
    while (::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
}

bool openPipe()
{
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    return true;
}

} // namespace

void installOrderlyEnd(std::function<void()> end)
{
    g_end = std::move(end);
    if (!g_notifier && openPipe()) {
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(g_notifier, &QSocketNotifier::activated, g_notifier, [] {
            drainPipe();
            runEnd();
        });
        struct sigaction sa {};
        sa.sa_handler = onEndSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (const int s : endSignals)
            ::sigaction(s, &sa, nullptr);
    }
    if (!g_commitData) {
        // The session ends: the data is committed by ending as "Beenden"
        // does; the session manager needs no answer from the user.
        g_commitData = QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                                        [](QSessionManager &) { runEnd(); }, Qt::DirectConnection);
    }
}

void removeOrderlyEnd()
{
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (const int s : endSignals)
        ::sigaction(s, &sa, nullptr);
    QObject::disconnect(g_commitData);
    g_commitData = {};
    delete g_notifier;
    g_notifier = nullptr;
    for (int &fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    g_end = nullptr;
    g_ending = false;
    g_unattended.reset();
}

} // namespace qb
