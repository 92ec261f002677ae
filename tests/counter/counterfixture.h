/*
 * Builds a counter window whose settings come from a file in a temporary folder. SetUp resets the
 * shared program state, then points the program folder and the working directory at that folder. A
 * test calls writeIni for the settings it needs, then open, then closeWindow to make the window
 * save, and reads the result with iniText. writeIni has to come before open, because the settings
 * are read during the start. The recorders note dialogs and beeps, so a test can check them
 * afterwards.
 */
#pragma once
// A main window on a temporary program folder, with the clock, the timers,
// the dialogs, the beeps and stay-on-top under the test's control.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "counter/fhaupt.h"
#include "counter/state/logsettings.h"
#include "counter/quorban.h"
#include "platform/core/clock.h"
#include "platform/core/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/beep.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/timer.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"
#include "tariff/werkzeug_fenster.h"
#include "platform/ui/speedbutton.h"

namespace qb::testing {

class CounterWindowTest : public ::testing::Test {
protected:
    // Wednesday 10 September 1997, 10:00.
    CounterWindowTest() : clock(EncodeDate(1997, 9, 10) + EncodeTime(10, 0, 0, 0), 2.0) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        installClassicLook();
        resetFhaupt();
        resetLogSettings();
        resetFarben();
        resetIniutil();
        resetQuorban();
        // The trailing slash is needed because iniPath appends the file name directly.
        folder = dir.path().toStdString() + "/";
        setProgramFolderForTests(folder);
        GrundeinstellungenLaden();
        // Has to be read before the next line changes it, so that TearDown can go back.
        previousCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        scheduler.followClock(&clock.clock);
    }

    void TearDown() override
    {
        // The window goes first, while its folder still exists. The working directory is left
        // before the dir member deletes the folder.
        window.reset();
        QDir::setCurrent(previousCwd);
        setProgramFolderForTests("");
        resetQuorban();
        resetIniutil();
        setExceptionHandler({});
    }

    std::string iniPath() const { return folder + "QUORBAN.INI"; }

    // The settings file as UTF-8 text with LF line ends.
    std::string iniText() const
    {
        QFile f(QString::fromStdString(iniPath()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The file is stored in code page 1252; as UTF-8 it can be compared with literals such as
        // "Töne".
        std::string s = cp1252ToUtf8(f.readAll().toStdString());
        std::string out;
        for (char c : s)
            if (c != '\r')
                out += c;
        return out;
    }

    void writeIni(const std::string &utf8Text)
    {
        // Expects plain LF: "a\nb" becomes "a\r\nb", but text that already has CR LF would get a
        // second CR.
        std::string crlf;
        for (char c : utf8Text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        QFile f(QString::fromStdString(iniPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string bytes = utf8ToCp1252(crlf);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Creates and shows the main window as the start-up does.
    TFMain &open()
    {
        // The new window is built before the assignment destroys an old one, so a test that opens
        // twice calls window.reset() first.
        window = std::make_unique<TFMain>();
        window->Show();
        QCoreApplication::processEvents();
        return *window;
    }

    // Closes it through the close box; true when it closed.
    bool closeWindow()
    {
        window->close();
        QCoreApplication::processEvents();
        // The close query may refuse. A closed window is hidden but still exists, so tests can
        // read its position afterwards.
        return window->isHidden();
    }

    ScopedFakeClock clock;
    FakeTimerScheduler scheduler;
    DialogRecorder dialogs;
    BeepRecorder beeps;
    StayOnTopRecorder onTop;
    QTemporaryDir dir;
    std::string folder;
    QString previousCwd;
    std::unique_ptr<TFMain> window;
};

} // namespace qb::testing
