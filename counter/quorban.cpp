#include "counter/quorban.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include "counter/fhaupt.h"
#include "counter/splash.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/orderlyend.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"

namespace qb {

namespace {

int lockFd = -1;
IntroRoutine introRoutine;

// The main window stands (its creation, with the report of a bad setting that
// waits in a loop of its own, is over), and whether an end from outside came
// before that: it then runs once the program's loop runs.
bool hauptfensterSteht = false;
bool endeVerlangt = false;

Real48 versionAusText(const char *text)
{
    // A period as decimal separator, whatever the regional settings say.
    long double v = 0;
    const char *end = text + std::char_traits<char>::length(text);
    std::from_chars(text, end, v);
    return v;
}

} // namespace

Real48 ProgrammVersion = versionAusText("2.0");

std::string instanzSperrDatei()
{
    // One lock per user and program folder: a copy of QUORBAN in another folder
    // is another program, as it was to the old system.
    // The user's runtime folder, else the temporary folder with the user's
    // number in the name.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString user;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::tempPath();
        user = QString::number(::getuid()) + "-";
    }
    const QByteArray id = QCryptographicHash::hash(QByteArray::fromStdString(ProgrammPfad),
                                                   QCryptographicHash::Sha1)
                              .toHex()
                              .left(16);
    return (folder + "/QUORBAN-" + user + QString::fromLatin1(id) + ".lock").toStdString();
}

bool AndereInstanzLaeuft()
{
    if (lockFd < 0) {
        lockFd = ::open(instanzSperrDatei().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd < 0)
            return false; // no lock to be had: nothing tells of another run
    }
    // Every running instance holds the lock shared; an exclusive lock is only
    // to be had while none runs.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(lockFd, LOCK_SH);
        return false;
    }
    ::flock(lockFd, LOCK_SH);
    return true;
}

bool EinzelInstanzPruefen()
{
    const bool andere = AndereInstanzLaeuft();
    if (!IniReadBool("Extras", "Nur eine Instanz", "Nein", "Ja", false) || !andere)
        return true;
    MessageDlg(QString::fromUtf8("Der Quorbis läuf bereits!\r\rÄndern Sie die Einstellung im "
                                 "Menü\rExtras -> Nur eine Instanz, um eine\rweitere Instanz "
                                 "zu starten."),
               mtInformation, mbOK);
    return false;
}

void setIntroRoutine(IntroRoutine routine) { introRoutine = std::move(routine); }

void IntroZeigen() { SplashZeigen(); }

void VersionPruefen()
{
    ProgrammVersion = versionAusText("2.0");
    if (IniReadFloat("Systemwerte", "Version", 1.2) < ProgrammVersion) {
        if (introRoutine)
            introRoutine();
        else
            IntroZeigen();
    }
}

void SchreibfehlerMelden(const std::string &path, const std::string &reason)
{
    const QString text = QString::fromStdString(iniWriteFailureText(path, reason));
    if (FMain) {
        FMain->Schreibfehler(text);
        return;
    }
    MessageDlg(text, mtWarning, mbOK);
}

int Hauptprogramm()
{
    setIniWriteFailureHandler(SchreibfehlerMelden);
    int rc = 0;
    // Nothing may leave the start-up unreported: the event loop's guard is not
    // there yet, or no more.
    const bool ok = guarded([&] {
        if (!EinzelInstanzPruefen())
            return; // nothing shown, nothing written
        VersionPruefen();

        // A request that comes before the loop runs waits for it.
        installOrderlyEnd([] {
            if (FMain && hauptfensterSteht)
                FMain->BeendenOhneFrage();
            else
                endeVerlangt = true;
        });
        FMain = new TFMain;
        application().setMainForm(FMain);
        FMain->Show();
        hauptfensterSteht = true;
        if (endeVerlangt)
            QMetaObject::invokeMethod(FMain, [] { FMain->BeendenOhneFrage(); }, Qt::QueuedConnection);
        rc = QCoreApplication::exec();
        hauptfensterSteht = false;

        // Windows released with deleteLater while the loop ended still go, then
        // the main window, before the application object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete FMain;
        FMain = nullptr;
    });
    // Only now, after the main window went (also when the start-up failed):
    // nothing of an end from outside may wait for a user.
    removeOrderlyEnd();
    return ok ? rc : 1;
}

void resetQuorban()
{
    if (lockFd >= 0) {
        ::close(lockFd);
        lockFd = -1;
    }
    introRoutine = {};
    hauptfensterSteht = endeVerlangt = false;
    ProgrammVersion = versionAusText("2.0");
}

} // namespace qb
