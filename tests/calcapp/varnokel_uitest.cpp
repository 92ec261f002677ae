// VARNOKEL run in this process through its start routine: the window it
// opens from the settings file QUORBAN shares with it, its own differences
// (caption, title, no City button and no online box, "Im Vordergrund"), the
// end of the program when the window closes, and the section written then.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calcapp/varnokel.h"
#include "controls/timeedit.h"
#include "platform/core/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/ostern.h"
#include "tariff/werkzeug.h"

using namespace qb;

namespace {

// Runs the whole program inside the test process, so what it leaves in global state would reach
// the next test. Every test therefore gets its own folder and a fixed clock, and the shared units
// are reset before and after it.
class Varnokel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The slash belongs to the folder, because file names are appended to it directly.
        folder = dir.path().toStdString() + "/";
        resetCalcnati();
        resetFarben();
        resetOstern();
        application().reset();
        // Set before a test calls run(), which loads the settings from this folder.
        setProgramFolderForTests(folder);
    }

    // The folder still exists here: the members, and with them the temporary directory, are
    // destroyed only after TearDown.
    void TearDown() override
    {
        resetCalcnati();
        resetFarben();
        resetIniutil();
        resetWerkzeug();
        application().reset();
    }

    // Call it before run(), which reads the settings at its start. The file is opened without text
    // mode, so the \r\n in the test strings reach it unchanged.
    void writeIni(const std::string &text)
    {
        QFile f(QString::fromStdString(folder + "QUORBAN.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    // Gives an empty string when the file cannot be opened, so a comparison with expected contents
    // fails instead of crashing.
    std::string iniText() const
    {
        QFile f(QString::fromStdString(folder + "QUORBAN.INI"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Runs the program's start and message loop; `whileRunning` sees the
    // shown window and ends the run as a user would. Returns false when the
    // program did not end by itself.
    bool run(const std::function<void(VarnokelWindow &)> &whileRunning)
    {
        // The basic settings come first, then the program's start routine, which blocks until its
        // message loop ends.
        GrundeinstellungenLaden();
        bool ended = true;
        // Queued before the loop exists, so it fires only once VarnokelHauptprogramm processes
        // events and the main form is there. Capturing by reference is sound because run() does
        // not return before the loop has ended.
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<VarnokelWindow *>(application().MainForm());
            // Without a main form nothing would close the program; the failure is noted here and
            // the guard below ends the run.
            EXPECT_NE(w, nullptr);
            if (w)
                whileRunning(*w);
        });
        // A program that does not end when its window closes fails the test
        // instead of hanging it.
        QTimer guard;
        // The guard is a local object, so after a normal end it is destroyed with run() and cannot
        // quit a later test's loop.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ended = false;
            QApplication::quit();
        });
        guard.start(10000);
        // The exit code is kept for the test to check; result stays -1 as long as no run has
        // finished.
        result = VarnokelHauptprogramm();
        return ended;
    }

    static std::string text(const TLabel *l) { return l->caption().toStdString(); }

    QTemporaryDir dir;
    std::string folder;
    int result = -1;
    // A Saturday, 21:30.
    ScopedFakeClock clock{EncodeDate(1997, 5, 17) + EncodeTime(21, 30, 0, 0)};
    DialogRecorder dialogs;
};

// As QUORBAN's national calculator and main window leave the file.
const std::string quorbanIni =
    "[Extras]\r\nVordergrund=Nein\r\n"
    "[Calculator, Deutschland]\r\nTarifbereich=2\r\nMinuten=3\r\nSekunden=1\r\nHinweise=Nein\r\n"
    "Fenster=120,80,419,341\r\n"
    "[Farben]\r\nRechner=255,16711935,65535,16776960,65280,255, 2.00000000000000E+0000,\r\n";

// The full round trip: the stored values appear in the window, one of them is changed, and after
// Esc the file must hold the new value beside everything that was not touched.
TEST_F(Varnokel, OpensWithQuorbansSettingsAndWritesThemBackWithVordergrund)
{
    writeIni(quorbanIni);
    const bool ended = run([&](VarnokelWindow &w) {
        EXPECT_EQ(w.Caption().toStdString(), "Rechner für Deutschland");
        EXPECT_EQ(application().Title().toStdString(), "Lumo-Kalvero");
        EXPECT_EQ(w.windowIconText().toStdString(), "Lumo-Kalvero");
        // The global pointer names this window while it is open; after the run it must be null
        // again, which is checked below.
        EXPECT_EQ(FRechnerNational, &w);
        EXPECT_FALSE(visibleFlag(w.ButtonCityTarife));
        EXPECT_FALSE(w.KDFUZuschlag->visibleFlag());
        EXPECT_TRUE(w.KVordergrund->visibleFlag());
        EXPECT_FALSE(w.KVordergrund->checked());
        EXPECT_FALSE(isStayOnTop(&w)) << "an ordinary window unless chosen";
        EXPECT_EQ(w.RGZone->itemIndex(), 2);
        EXPECT_EQ(w.SpinEditMin->value(), 3);
        EXPECT_EQ(w.SpinEditSek->value(), 1);
        EXPECT_FALSE(w.KHints->checked());
        // The first two numbers of the stored Fenster entry are left and top.
        EXPECT_EQ(w.Left(), 120);
        EXPECT_EQ(w.Top(), 80);
        // OSonntag is the checked choice although the clock stands on a Saturday.
        EXPECT_TRUE(w.OSonntag->isChecked());
        EXPECT_EQ(w.TimeEditZeitpunkt->text().toStdString(), "21:30");
        // Region 200, Saturday, 21 h: 36 s units; 181 s are 6 units.
        EXPECT_EQ(text(w.LTarif), "Mondscheintarif: 21-5 Uhr");
        // 3:01 are 181 s, and 181 / 36 is just over 5, so the sixth unit has begun: 6 x 0.12 DM =
        // 0.72 DM. That is below the stored 2 DM, hence navy.
        EXPECT_EQ(text(w.LKosten), "0,72 DM");
        EXPECT_EQ(fontColorOf(w.LKosten), clNavy);

        w.SpinEditMin->setValue(20); // 20:01 are 34 units, 4,08 DM: above the stored 2 DM warning
        // Read without processing events in between: changing the minutes must recompute the cost
        // at once.
        EXPECT_EQ(text(w.LKosten), "4,08 DM");
        EXPECT_EQ(fontColorOf(w.LKosten), clRed);
        QTest::keyClick(&w, Qt::Key_Escape); // Esc ends the program
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(FRechnerNational, nullptr);

    const std::string ini = iniText();
    // Against the stored section only Minuten has changed, from 3 to 20. The comparison stops
    // after the position and leaves the window size open.
    const std::string section = "[Calculator, Deutschland]\r\nTarifbereich=2\r\nMinuten=20\r\nSekunden=1\r\n"
                                "Hinweise=Nein\r\nFenster=120,80,";
    EXPECT_NE(ini.find(section), std::string::npos) << ini;
    std::string v;
    // The default "<missing>" tells an absent key from one that is stored empty.
    IniReadString("Calculator, Deutschland", "Vordergrund", "<missing>", v, 10);
    EXPECT_EQ(v, "Nein");
    IniReadString("Extras", "Vordergrund", "<missing>", v, 10);
    EXPECT_EQ(v, "Nein") << "QUORBAN's own key is left alone";
    // The colour list and its warning amount must come back character for character, including the
    // blank before the 2 and the trailing comma.
    IniReadString("Farben", "Rechner", "", v, 200);
    EXPECT_EQ(v, "255,16711935,65535,16776960,65280,255, 2.00000000000000E+0000,");
    EXPECT_EQ(dialogs.count(), 0);
}

// No settings file is written, so everything seen at the start is a default; the file that the run
// creates is then checked from its first character.
TEST_F(Varnokel, WithoutSettingsOpensCentredOnCityAndTheBoxMakesItTopmost)
{
    StayOnTopRecorder stacking;
    const bool ended = run([&](VarnokelWindow &w) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Whole-number halves: on a screen 1024 wide, a window 419 wide stands at 605 / 2 = 302.
        EXPECT_EQ(w.Left(), (screen.width() - w.Width()) / 2);
        EXPECT_EQ(w.Top(), (screen.height() - w.Height()) / 2);
        EXPECT_EQ(w.RGZone->itemIndex(), 0);
        EXPECT_EQ(w.SpinEditMin->value(), 0);
        EXPECT_EQ(w.SpinEditSek->value(), 0);
        EXPECT_TRUE(w.KHints->checked());
        EXPECT_TRUE(w.OSonntag->isChecked());
        EXPECT_FALSE(isStayOnTop(&w));
        EXPECT_EQ(text(w.LSekunden), "Keine Einheiten");

        // Forgets what opening the window recorded, so that the count below belongs to the click
        // alone.
        stacking.clear();
        QTest::mouseClick(w.KVordergrund, Qt::LeftButton);
        EXPECT_TRUE(w.KVordergrund->checked());
        EXPECT_TRUE(isStayOnTop(&w)) << "topmost at once";
        EXPECT_EQ(stacking.count(), 1);
        // Ends the program through the button; other tests here use Esc or Close().
        QTest::mouseClick(w.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ended);
    // Written into a new file, the keys stand in the order of the save.
    const std::string ini = iniText();
    // Cut off before Fenster, whose numbers depend on the screen. Vordergrund is Ja because the
    // box was clicked during the run.
    EXPECT_EQ(ini.substr(0, ini.find("Fenster=")),
              "[Calculator, Deutschland]\r\nTarifbereich=0\r\nMinuten=0\r\nSekunden=0\r\nHinweise=Ja\r\n"
              "Vordergrund=Ja\r\n");
}

// The section holds this single key, so the stay-on-top state must come from it and not from a
// click; closing the window must then keep it at Ja.
TEST_F(Varnokel, AStoredVordergrundMakesTheWindowTopmostAtTheStart)
{
    writeIni("[Calculator, Deutschland]\r\nVordergrund=Ja\r\n");
    const bool ended = run([&](VarnokelWindow &w) {
        EXPECT_TRUE(w.KVordergrund->checked());
        EXPECT_TRUE(isStayOnTop(&w));
        w.Close();
    });
    EXPECT_TRUE(ended);
    std::string v;
    IniReadString("Calculator, Deutschland", "Vordergrund", "", v, 10);
    EXPECT_EQ(v, "Ja");
}

// The stored Rechner list leads to a range error. It must cost one message box and no more: the
// window still opens and the program still ends when it is closed.
TEST_F(Varnokel, AnErrorShowsTheStandardErrorBoxAndTheProgramGoesOn)
{
    writeIni("[Farben]\r\nRechner=255,50331648,\r\n");
    const bool ended = run([&](VarnokelWindow &w) {
        EXPECT_TRUE(w.isVisible());
        w.Close();
    });
    EXPECT_TRUE(ended);
    // Asserted rather than expected, because the lines below read the last recorded dialog and
    // need one to exist.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, DialogKind::MessageBox);
    EXPECT_EQ(dialogs.last().caption.toStdString(), "Lumo-Kalvero");
    EXPECT_EQ(dialogs.last().text.toStdString(), "Range check error.");
    EXPECT_EQ(dialogs.last().type, mtError);
}

TEST_F(Varnokel, ASaveThatFailsIsReportedOnceInTheStandardErrorBox)
{
    // A folder in the settings file's place: every write fails, for any user.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("QUORBAN.INI")));
    const bool ended = run([&](VarnokelWindow &w) {
        // Drops anything recorded while the program started, so that the single box counted below
        // comes from the save on closing.
        dialogs.clear();
        w.Close();
    });
    EXPECT_TRUE(ended);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, DialogKind::MessageBox);
    EXPECT_EQ(dialogs.last().caption.toStdString(), "Lumo-Kalvero");
    EXPECT_EQ(dialogs.last().type, mtError);
    const std::string text = dialogs.last().text.toStdString();
    // rfind from position 0 matches only at the very start and then returns 0. The reason after
    // the colon is left open, since its wording is not the program's own to fix.
    EXPECT_EQ(text.rfind("Die Einstellungen konnten nicht in der Datei " + folder + "QUORBAN.INI gespeichert "
                         "werden: ", 0),
              0u)
        << text;
}

} // namespace
