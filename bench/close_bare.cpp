// The yardstick of the close benchmark: a bare Qt window of the main window's
// size, shown, then closed as the close box closes it; the moment of the
// request (CLOCK_MONOTONIC, ns) goes to standard output, as QUORBAN's does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *window = new QMainWindow;
    window->resize(280, 305);
    window->show();
    QTimer::singleShot(0, window, [window] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        window->close();
    });
    const int rc = QApplication::exec();
    delete window;
    return rc;
}
