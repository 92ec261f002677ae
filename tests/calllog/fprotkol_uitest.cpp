// Creating the log file on request: the question before an existing file is
// emptied, and the main window's menu lines that show the name.
#include <QPushButton>
#include "calllog/fprotkol.h"
#include "calllog/fprotkol_fenster.h"
#include "calllog/werkzeug_protokoll.h"
#include "calllogfixture.h"
#include "platform/ui/menuitem.h"

namespace qb::testing {
namespace {

// Calls ProtokollDateiAnlegen directly and compares the file's bytes, the questions asked and the
// state of the OK button. The folder comes from the global ProtokollPfad and the name from
// DateiName, which the set-up fills after the main window is open. The plain form and button are
// passed in as the window the question belongs to and the button a confirmed replacement frees.
// The tests vary the force flag, the mode and whether the file already exists.
class ProtokollAnlegen : public CalllogWindowTest {
protected:
    void SetUp() override
    {
        CalllogWindowTest::SetUp();
        w = &hauptfenster();
        std::filesystem::create_directory(folder + "log");
        ProtokollPfad = folder + "log";
        DateiName = "MEINLOG";
        fenster.setObjectName(QStringLiteral("FProtokoll"));
        fenster.setGeometry(100, 80, 300, 200);
        ok = new QPushButton(&fenster);
        // Starts disabled, so a test can see which calls enable it.
        ok->setEnabled(false);
    }
    std::string datei() const { return bytes("log/MEINLOG.TXT"); }

    // The first line of a new log with the default settings: nine column names parted by tabs and
    // closed with carriage return and line feed.
    static constexpr const char *kopf =
        "Verbindungsziel\tKostenstelle\tTarifzone\tDatum\tUhrzeit\tVerbindungsdauer [Min.]\t"
        "Restzeit [Sek.]\tTarifeinheiten\tVerbindungskosten [DM]\r\n";

    TFMain *w = nullptr;
    TForm3D fenster; // stands for the log definition window
    QPushButton *ok = nullptr;
};

TEST_F(ProtokollAnlegen, AMissingFileIsCreatedWithoutAQuestion)
{
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "at counter start");
        // The first round leaves a file behind; without removing it the forced round would meet an
        // existing file and ask.
        std::filesystem::remove(folder + "log/MEINLOG.TXT");
        EXPECT_TRUE(ProtokollDateiAnlegen(force, 3, DateiName, &fenster, ok));
        EXPECT_EQ(datei(), kopf);
        EXPECT_EQ(dialogs.count(), 0);
        // Creating a missing file leaves the button alone, even when forced. In these tests only
        // replacing an existing file after Yes enables it.
        EXPECT_FALSE(ok->isEnabled());
    }
}

TEST_F(ProtokollAnlegen, AnExistingFileIsKeptUnlessForced)
{
    writeBytes("log/MEINLOG.TXT", "alt\r\n");
    // An existing file counts as success: the result is true although nothing is written.
    EXPECT_TRUE(ProtokollDateiAnlegen(false, 3, DateiName, &fenster, ok));
    EXPECT_EQ(datei(), "alt\r\n");
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(ProtokollAnlegen, TheQuestionBeforeEmptyingAnExistingFile)
{
    // Gives the main window's on-top setting a value that the last check can find again on the
    // form after Yes. After No the form is left without it.
    w->MImVordergrund->setChecked(true);
    writeBytes("log/MEINLOG.TXT", "alt\r\n");
    setStayOnTop(&fenster, true);
    onTop.clear();

    dialogs.answer(mrNo);
    EXPECT_FALSE(ProtokollDateiAnlegen(true, 3, DateiName, &fenster, ok));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Die Datei MEINLOG.TXT existiert bereits!\rSoll die bestehende Datei gelöscht werden, "
              "\rdamit eine neue Datei angelegt werden kann?");
    EXPECT_EQ(dialogs.last().type, mtConfirmation);
    EXPECT_EQ(dialogs.last().buttons, mbYes | mbNo);
    EXPECT_EQ(dialogs.last().pos, QPoint(fenster.Left(), fenster.Top() + 115));
    EXPECT_EQ(datei(), "alt\r\n");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(isStayOnTop(&fenster)); // taken back by the window itself

    dialogs.answer(mrYes);
    EXPECT_TRUE(ProtokollDateiAnlegen(true, 3, DateiName, &fenster, ok));
    EXPECT_EQ(datei(), kopf);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(isStayOnTop(&fenster)); // the main window's setting
}

TEST_F(ProtokollAnlegen, FailuresGiveFalseWithTheReason)
{
    ProtokollPfad = folder + "fehlt";
    // Shared by both failures, so the second call has to replace the first reason. Neither call is
    // forced, and no question may come up.
    std::string grund;
    EXPECT_FALSE(ProtokollDateiAnlegen(false, 3, DateiName, &fenster, ok, &grund));
    EXPECT_EQ(grund, "No such file or directory");

    ProtokollPfad = folder + "log";
    DateiName = "..";
    EXPECT_FALSE(ProtokollDateiAnlegen(false, 3, DateiName, &fenster, ok, &grund));
    EXPECT_EQ(grund, "Invalid filename");
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(ProtokollAnlegen, TheNameShowsInTheLogSymbolsMenu)
{
    // In mode 2 the function chooses the name itself: MEINLOG from the set-up gives way to
    // QUOR0001, and the global DateiName changes with it.
    ProtokollModus = 2;
    WechselTag = 15; // today is the 10th: before the change day
    DateiEndung = "LOG";
    // Window, button and reason are left out here; the menu lines are updated all the same.
    EXPECT_TRUE(ProtokollDateiAnlegen(false, ProtokollModus, DateiName));
    EXPECT_EQ(DateiName, "QUOR0001");
    EXPECT_EQ(w->MPopUpProtokollName->caption().toStdString(), "QUOR0001.LOG");
    EXPECT_EQ(w->MPopUpProtokollPfad->caption().toStdString(), folder + "log");
    EXPECT_EQ(bytes("log/QUOR0001.LOG"), kopf);
}

} // namespace
} // namespace qb::testing
