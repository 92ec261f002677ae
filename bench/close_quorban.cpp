// QUORBAN as its main() runs it, on a program folder given as the argument,
// with one addition: once the main window stands, it is closed as the close
// box closes it, and the moment of that request (CLOCK_MONOTONIC, ns) goes to
// standard output. The close benchmark measures from there to the exit.
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>
#include "counter/fhaupt.h"
#include "counter/quorban.h"
#include "platform/ui/application.h"
#include "tariff/werkzeug.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER/\n", argv[0]);
        return 2;
    }
    qb::Application app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    qb::setProgramFolderForTests(argv[1]);
    qb::GrundeinstellungenLaden();
    QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        qb::FMain->close();
    });
    return qb::Hauptprogramm();
}
