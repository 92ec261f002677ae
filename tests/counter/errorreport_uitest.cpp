// The application-wide error report, and a settings file that cannot be read
// in full.
#include "counterfixture.h"
#include "platform/core/errors.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace qb::testing {
namespace {

// Carries the current version, so the start shows no upgrade note that would upset the box counts.
const std::string thisVersion = "[Systemwerte]\nVersion= 2.00000000000000E+0000\n";

std::string box1() {
    return "Leider ist ein Fehler aufgetreten.\rWenn Sie gerade eine Eingabe gemacht haben, "
           "überprüfen Sie Ihre Eingabe bitte auf Korrektheit. ";
}
std::string box2(const std::string &ini)
{
    return "Sofern der Fehler mitten im Programmablauf aufgetreten ist, können Sie alle Einträge in "
           "der Datei \"" + ini + "\" löschen.\rStarten Sie danach das Programm erneut.";
}
const std::string box3 = "Tritt der Fehler dennoch wieder auf, notieren Sie bitte die folgende Fehlermeldung.";
const std::string box4 = "Sollte der Fehler die Programmausführung einschränken, schicken Sie bitte den "
                         "Text der Fehlermeldung an die im Menüpunkt \"Hilfe - Informationen - Register "
                         "Lumo\" angegebene Adresse.\r";

using ErrorReport = CounterWindowTest;

TEST_F(ErrorReport, ShowsFourBoxesAtTheWindowWithTheErrorLast)
{
    writeIni(thisVersion);
    TFMain &w = open();
    // The window starts out on top, so the test can see it leave that state for the boxes and come
    // back.
    w.MImVordergrund->setChecked(true);
    FensterImVordergrund(&w, true);
    std::vector<bool> onTopDuring;
    // The state has to be noted while each box shows; after handleException returns it is already
    // restored.
    dialogs.onShow([&](const DialogRequest &) { onTopDuring.push_back(isStayOnTop(&w)); });

    handleException(ERangeError());

    ASSERT_EQ(dialogs.count(), 4);
    // The error's own message is appended to the fourth text, and that box is the one shown as
    // information instead of as an error.
    const std::vector<std::string> texts = {box1(), box2(iniPath()), box3, box4 + "Range check error"};
    const MsgDlgType types[] = {mtError, mtError, mtError, mtInformation};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialogs.at(i).text.toStdString(), texts[i]);
        EXPECT_EQ(dialogs.at(i).type, types[i]);
        EXPECT_EQ(dialogs.at(i).buttons, mbOK);
        // Boxes are placed at the window's left edge, 115 pixels below its top.
        EXPECT_EQ(dialogs.at(i).pos, QPoint(w.Left(), w.Top() + 115));
        EXPECT_FALSE(onTopDuring[i]);
    }
    // Four boxes give just two tones: the three error boxes do not sound one by one.
    EXPECT_EQ(beeps.beeps(), (std::vector<unsigned>{MB_ICONHAND, MB_ICONASTERISK}));
    EXPECT_TRUE(isStayOnTop(&w)); // back on top after the last box
}

TEST_F(ErrorReport, IsSilentWithoutSignalTonesAndLeavesANormalWindowNormal)
{
    // Töne=Nein silences the beeps but must not suppress the boxes.
    writeIni(thisVersion + "[Extras]\nTöne=Nein\n");
    TFMain &w = open();
    handleException(EIntOverflow());
    EXPECT_EQ(dialogs.count(), 4);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_FALSE(isStayOnTop(&w));
}

TEST_F(ErrorReport, CutsItsLongTextsTo255Characters)
{
    writeIni(thisVersion);
    open();
    // box4 has 181 characters, so with 100 more the text would have 281. Cut to 255, it keeps 74
    // of the x characters. QString counts an umlaut as one character, which a count of UTF-8 bytes
    // would not.
    handleException(Exception(std::string(100, 'x')));
    ASSERT_EQ(dialogs.count(), 4);
    const QString last = dialogs.at(3).text;
    EXPECT_EQ(last.size(), 255);
    EXPECT_TRUE(last.startsWith(QString::fromStdString(box4)));
    EXPECT_TRUE(last.endsWith(QLatin1Char('x')));
}

TEST_F(ErrorReport, AnErrorWhileTheBoxesWaitIsNotReportedAgain)
{
    writeIni(thisVersion);
    open();
    // Limits the callback to one nested error, raised at the first box. Without the flag, a report
    // that did nest would call itself again from each new box.
    bool nested = false;
    dialogs.onShow([&](const DialogRequest &) {
        if (!nested) {
            nested = true;
            handleException(EDivByZero()); // a tick failing again behind the open box
        }
    });
    handleException(ERangeError());
    EXPECT_EQ(dialogs.count(), 4);
    // The last box names the outer ERangeError, so the nested division error did not replace the
    // message.
    EXPECT_TRUE(dialogs.at(3).text.endsWith(QStringLiteral("Range check error")));

    // The block on nested reports has to end with the last box. The flag is still true here, so
    // the callback raises nothing in this second report.
    dialogs.clear();
    handleException(EDivByZero()); // the next error is reported again
    EXPECT_EQ(dialogs.count(), 4);
}

TEST_F(ErrorReport, AnErrorInATimerHandlerIsReportedAndTheProgramGoesOn)
{
    writeIni(thisVersion);
    TFMain &w = open();
    // A local with the window as its parent: it is destroyed at the end of the test, before
    // TearDown destroys the window, so it is not deleted twice.
    TTimer t(&w);
    int ticks = 0;
    // The exception leaves the handler on purpose; the timer's caller has to catch it and pass it
    // to the error report.
    t.setOnTimer([&] {
        ++ticks;
        throw ERangeError();
    });
    // The timer keeps its default interval, and two steps of 1000 ms give two ticks. The first
    // error must not stop the timer. Two reports of four boxes make the eight below.
    scheduler.advance(1000);
    scheduler.advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dialogs.count(), 8);
    EXPECT_TRUE(w.isVisible());
}

// --- a hand-edited settings file --------------------------------------------

using BadSetting = CounterWindowTest;

TEST_F(BadSetting, IsReportedOnceAndEveryOtherSettingIsStillRead)
{
    // Two values are out of range, Schriften8 and the 40000 in CityTarife, and the 0 and -4 in
    // Sliding are too small. The range errors together still give a single report of four boxes.
    writeIni(thisVersion +
             "[Schriften]\nSchriften8=99999999\n"
             "[Optionen]\nCityTarife=Ja,Nein,Nein,Nein,128,6250335,40000,25,Nein,3,Nein,\n"
             "LED=Nein,65280,16384,500,\n"
             "Sliding=0,-4,3,3,Ja,Ja,Ja,Ja,\n");
    TFMain &w = open();

    ASSERT_EQ(dialogs.count(), 4);
    EXPECT_EQ(dialogs.at(0).text.toStdString(), box1());
    EXPECT_EQ(dialogs.at(3).text.toStdString(), box4 + "Range check error");
    EXPECT_EQ(dialogs.at(3).pos, QPoint(w.Left(), w.Top() + 115));

    // The two bad values keep their defaults; what comes before and after is read.
    EXPECT_EQ(DatumHintergrund, 0xE8FFFF);
    // Within CityTarife only the budget falls back, to 400. The Ja before it and the 25 after it
    // are still taken, as the next checks show.
    EXPECT_EQ(CityPlusBudget, 400);
    EXPECT_TRUE(visibleFlag(w.PPCityWeekend));
    EXPECT_EQ(AbrechnungsTag, 25);
    EXPECT_FALSE(visibleFlag(w.PLED));
    // A slide step below 1 would never end a slide: it is read as 1.
    EXPECT_EQ(GleitSchritte[0], 1);
    EXPECT_EQ(GleitSchritte[1], 1);
    EXPECT_TRUE(w.isVisible());

    // The file is not repaired before the window saves.
    EXPECT_NE(iniText().find("Schriften8=99999999"), std::string::npos);
    ASSERT_TRUE(closeWindow());
    // The save writes the values in use, so 40000 is replaced by 400 while its neighbours stay as
    // they were.
    EXPECT_NE(iniText().find("CityTarife=Ja,Nein,Nein,Nein,128,6250335,400,25,"), std::string::npos);
}

// --- a settings file that cannot be written ------------------------------------

TEST_F(BadSetting, ASaveThatFailsIsReportedOnce)
{
    // The fixture installs no handler for failed writes, so the test does it before the window
    // opens.
    setIniWriteFailureHandler(SchreibfehlerMelden);
    // A folder of that name cannot be opened or replaced as a file, whatever rights the user
    // running the tests has.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("QUORBAN.INI"))); // a folder in its place
    TFMain &w = open();
    // Drops anything the start itself reported, so that the count below belongs to the save.
    dialogs.clear();
    // A failed save must not keep the window open.
    ASSERT_TRUE(closeWindow());
    // The save covers many keys, yet the user gets one box and not one for each key.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().type, mtWarning);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_TRUE(dialogs.last().text.startsWith(
        QStringLiteral("Die Einstellungen konnten nicht in der Datei")));
    EXPECT_TRUE(dialogs.last().text.contains(QString::fromStdString(iniPath())));
}

} // namespace
} // namespace qb::testing
