// The start of QUORBAN: single-instance test against a second real process,
// version comparison and intro window, the settings-write failure box.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include "counterfixture.h"

namespace qb::testing {
namespace {

const char *const alreadyRunning =
    "Der Quorbis läuf bereits!\r\rÄndern Sie die Einstellung im Menü\rExtras -> Nur eine "
    "Instanz, um eine\rweitere Instanz zu starten.";

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether some process holds the instance lock of the program folder, asked
// without keeping any lock.
bool lockHeldElsewhere()
{
    const int fd = ::open(instanzSperrDatei().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

class SingleInstance : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        // The program folder is the one of the executable: a copy of the
        // program in the test's folder.
        program = dir.path() + QStringLiteral("/QUORBAN");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBIS_BINARY_DIR "/counter/QUORBAN"), program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override
    {
        if (running.state() != QProcess::NotRunning) {
            running.kill();
            running.waitForFinished(10000);
        }
        CounterWindowTest::TearDown();
    }

    // The first QUORBAN, started from its folder, with the single-instance
    // setting off (the default) as it starts.
    void startFirst()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        running.setProcessEnvironment(env);
        running.setWorkingDirectory(dir.path());
        running.start(program, {});
        ASSERT_TRUE(running.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([] { return lockHeldElsewhere(); }, 20000));
    }

    QString program;
    QProcess running;
};

TEST_F(SingleInstance, ASecondStartIsRefusedWhileTheFirstRuns)
{
    startFirst();
    // The first one's menu item switched the setting on meanwhile.
    writeIni("[Extras]\nNur eine Instanz=Ja\n");
    const QByteArray before = fileBytes(QString::fromStdString(iniPath()));
    int intros = 0;
    setIntroRoutine([&] { ++intros; });

    EXPECT_EQ(Hauptprogramm(), 0);

    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(), alreadyRunning);
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_TRUE(dialogs.last().centred);
    EXPECT_EQ(FMain, nullptr); // no main window
    EXPECT_EQ(intros, 0);      // no intro window
    EXPECT_EQ(fileBytes(QString::fromStdString(iniPath())), before); // nothing written
    EXPECT_EQ(running.state(), QProcess::Running);
}

TEST_F(SingleInstance, ASecondStartIsAllowedWhileTheSettingIsOff)
{
    startFirst();
    writeIni("[Extras]\nNur eine Instanz=Nein\n");
    EXPECT_TRUE(AndereInstanzLaeuft());
    resetQuorban();
    EXPECT_TRUE(EinzelInstanzPruefen());
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(SingleInstance, TheLockGoesWithAProcessThatCrashed)
{
    startFirst();
    writeIni("[Extras]\nNur eine Instanz=Ja\n");
    running.kill(); // SIGKILL: no orderly end
    ASSERT_TRUE(running.waitForFinished(10000));
    EXPECT_TRUE(EinzelInstanzPruefen());
    EXPECT_EQ(dialogs.count(), 0);
    // And now this run holds it, so a later start would be refused.
    EXPECT_TRUE(lockHeldElsewhere());
}

TEST_F(SingleInstance, NoOtherInstanceMeansANormalStart)
{
    writeIni("[Extras]\nNur eine Instanz=Ja\n");
    EXPECT_TRUE(EinzelInstanzPruefen());
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(SingleInstance, ACopyInAnotherFolderIsAnotherProgram)
{
    startFirst();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    setProgramFolderForTests(other.path().toStdString() + "/");
    GrundeinstellungenLaden();
    QFile ini(other.path() + QStringLiteral("/QUORBAN.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Extras]\r\nNur eine Instanz=Ja\r\n");
    ini.close();
    EXPECT_TRUE(EinzelInstanzPruefen());
    EXPECT_EQ(dialogs.count(), 0);
}

// --- version comparison --------------------------------------------------------

struct VersionRow {
    const char *name;
    const char *file; // nullptr: no settings file
    bool intro;
};

class VersionComparison : public CounterWindowTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(VersionComparison, ShowsTheIntroBelowThisVersion)
{
    if (GetParam().file)
        writeIni(GetParam().file);
    int intros = 0;
    setIntroRoutine([&] { ++intros; });
    VersionPruefen();
    EXPECT_EQ(intros, GetParam().intro ? 1 : 0);
    EXPECT_EQ(static_cast<long double>(ProgrammVersion), 2.0L);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionComparison,
    ::testing::Values(
        VersionRow{"no_settings_file", nullptr, true},
        VersionRow{"no_version_key", "[Extras]\nAuto=Nein\n", true},
        VersionRow{"version_1_2", "[Systemwerte]\nVersion= 1.20000000000000E+0000\n", true},
        VersionRow{"version_1_99", "[Systemwerte]\nVersion= 1.99000000000000E+0000\n", true},
        VersionRow{"not_a_number_reads_0", "[Systemwerte]\nVersion=zwei\n", true},
        VersionRow{"version_2_0_is_not_below", "[Systemwerte]\nVersion= 2.00000000000000E+0000\n", false},
        VersionRow{"version_2_5", "[Systemwerte]\nVersion= 2.50000000000000E+0000\n", false}),
    [](const ::testing::TestParamInfo<VersionRow> &info) { return std::string(info.param.name); });

// --- the whole start: intro, main window, message loop, end ------------------

TEST_F(CounterWindowTest, TheIntroComesBeforeTheMainWindowAndClosingItEndsTheProgram)
{
    std::vector<std::string> steps;
    setIntroRoutine([&] { steps.push_back(FMain ? "intro_after_main_window" : "intro"); });
    // The timers die with the test, so that one left pending when the loop
    // ends never runs in a later test of the binary.
    QObject timers;
    // Runs once the message loop runs: the user closes the main window.
    QTimer::singleShot(0, &timers, [&] {
        steps.push_back(FMain && !FMain->isHidden() ? "loop_with_main_window" : "loop_without_main_window");
        FMain->close();
        // Runs only if closing did not end the loop.
        QTimer::singleShot(0, &timers, [&] {
            steps.push_back("loop_still_running");
            QCoreApplication::exit(99);
        });
    });

    EXPECT_EQ(Hauptprogramm(), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"intro", "loop_with_main_window"}));
    EXPECT_EQ(FMain, nullptr);
    EXPECT_EQ(dialogs.count(), 0);

    // The main window wrote this version as it closed, so the next start has no intro.
    EXPECT_EQ(static_cast<double>(IniReadFloat("Systemwerte", "Version", 0)), 2.0);
    steps.clear();
    VersionPruefen();
    EXPECT_TRUE(steps.empty());
}

// An end asked for from outside while the main window is still being made: the
// report of a bad setting waits in its own loop, where the request arrives.
// The program ends once its loop runs, instead of ending a window that is not
// there yet and then running on with every later request dropped.
TEST_F(CounterWindowTest, AnEndAskedForWhileTheMainWindowIsMadeEndsTheProgramWhenItsLoopRuns)
{
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Schriften]\nSchriften8=99999999\n");
    bool asked = false;
    dialogs.onShow([&](const DialogRequest &) {
        if (asked)
            return;
        asked = true;
        std::raise(SIGTERM);
        QCoreApplication::processEvents(); // the box's own loop
    });
    QObject timers;
    bool stillRunning = false;
    // Runs only if the loop goes on: a few rounds of it, then the test ends it.
    QTimer::singleShot(0, &timers, [&] {
        QTimer::singleShot(0, &timers, [&] {
            QTimer::singleShot(0, &timers, [&] {
                stillRunning = true;
                QCoreApplication::exit(99);
            });
        });
    });

    EXPECT_EQ(Hauptprogramm(), 0);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(FMain, nullptr);
    // Saved as "Beenden" saves: the window's settings are in the file.
    EXPECT_EQ(static_cast<double>(IniReadFloat("Systemwerte", "iVersion", 0)), 2.0);
}

// --- a settings write that fails before the main window exists ---------------

TEST_F(CounterWindowTest, AWriteFailureWithoutMainWindowIsShownCentred)
{
    SchreibfehlerMelden(iniPath(), "Keine Berechtigung");
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().type, mtWarning);
    EXPECT_TRUE(dialogs.last().centred);
    EXPECT_EQ(dialogs.last().text.toStdString(), iniWriteFailureText(iniPath(), "Keine Berechtigung"));
}

} // namespace
} // namespace qb::testing
