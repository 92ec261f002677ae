// The national calculator window: the frame's rules as a user meets them -
// creation and its settings section, the seconds carry, the hour from the
// time edit, the day preselection, the online box, hints, closing with the
// open flag, one window at most - and the window drawn at its designed size.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

#include "calculators/calcnati.h"
#include "calculators/calcopen.h"
#include "controls/timeedit.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/spinedit.h"
#include "calctest.h"

using namespace qb;
using namespace qb::test;

namespace {

// Shared by all window tests, including the parameterised carry test below.
class NationalWindow : public CalculatorFixture {
protected:
    // Goes through the global FRechnerNational, so a call while the window is open returns that
    // same window with its contents. It is also made the active window, because a child only gets
    // the keyboard focus in an active one.
    TFRechnerNational *open()
    {
        TFRechnerNational *w = openCalculator(FRechnerNational);
        QApplication::setActiveWindow(w);
        return w;
    }
    // Closes the window as its OK button does and runs the release.
    void closeWindow(TFRechnerNational *w)
    {
        // The click only starts the closing; the window is destroyed when the pending deletions
        // run. After this call the pointer passed in must not be used again.
        QTest::mouseClick(w->ButtonOk, Qt::LeftButton);
        flushDeletes();
    }
    // The result is UTF-8, so the umlauts in the expected texts rely on the source being compiled
    // as UTF-8.
    static std::string text(const TLabel *l) { return l->caption().toStdString(); }
    static int calculatorWindows() { return windowsOf<TFRechnerNational>(); }
};

// No edit is touched here, so the texts below show that opening the window already runs a
// computation with the start values.
TEST_F(NationalWindow, OpensWithItsDesignAndComputesTheStartValues)
{
    TFRechnerNational *w = open();

    EXPECT_EQ(w->Caption().toStdString(), "Deutschland (Rechner)");
    EXPECT_TRUE(isStayOnTop(w));
    // Entry 0 belongs to this calculator. It is set while the window is open and cleared once the
    // window has been destroyed.
    EXPECT_TRUE(RechnerOffen[0]);
    EXPECT_EQ(FRechnerNational, w);
    EXPECT_FALSE(w->KVordergrund->visibleFlag());
    EXPECT_TRUE(w->KDFUZuschlag->visibleFlag());
    EXPECT_TRUE(visibleFlag(w->ButtonCityTarife));
    EXPECT_TRUE(w->OWerktag->isChecked());
    EXPECT_EQ(w->TimeEditZeitpunkt->text().toStdString(), "10:30");
    EXPECT_EQ(w->RGZone->itemIndex(), 0);
    EXPECT_EQ(w->SpinEditMin->value(), 0);
    EXPECT_EQ(w->SpinEditSek->value(), 0);
    EXPECT_TRUE(w->KHints->checked());
    EXPECT_TRUE(w->ShowHint());

    EXPECT_EQ(text(w->LTarif), "Vormittagstarif: 9-18 Uhr");
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 90 Sek.");
    EXPECT_EQ(text(w->LSekunden), "Keine Einheiten");
    EXPECT_EQ(text(w->LEinheiten), "berechnet!");
    // The start duration is 0:00, which begins no unit: the gauge is hidden and the two labels
    // share one message.
    EXPECT_FALSE(w->Gauge1->visibleFlag());
    EXPECT_EQ(text(w->LKosten), "0,00 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clNavy);

    // Centred on the screen when no position is stored.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w->Left(), (screen.width() - w->Width()) / 2);
    EXPECT_EQ(w->Top(), (screen.height() - w->Height()) / 2);

    // The stored hint keeps its carriage return and the closing bar; the tool tip made from it has
    // a line feed and no bar.
    EXPECT_EQ(hint(w->OSonntag).toStdString(), "Gilt am Wochenende\rwenn kein Feiertag ist!|");
    EXPECT_EQ(w->OSonntag->toolTip().toStdString(), "Gilt am Wochenende\nwenn kein Feiertag ist!");
    EXPECT_EQ(hint(w->KHints).toStdString(), "Schaltet Mausinfo ein / aus");
    EXPECT_EQ(dialogs.count(), 0);
    w->Close();
}

// Each change of a spin edit or of the zone recomputes at once; there is no button to start it.
TEST_F(NationalWindow, ShowsAComputationOnItsControls)
{
    TFRechnerNational *w = open();
    w->SpinEditMin->setValue(3);
    w->SpinEditSek->setValue(1);

    EXPECT_EQ(text(w->LSekunden), "181 Sekunden = ");
    EXPECT_EQ(text(w->LEinheiten), "2,01 Einheiten");
    EXPECT_TRUE(w->Gauge1->visibleFlag());
    // 181 s is one second into the third 90 s unit, 1,1 % of it, which falls in the lowest colour
    // band.
    EXPECT_EQ(w->Gauge1->progress(), 1);
    EXPECT_EQ(w->Gauge1->foreColor(), clRed);
    EXPECT_EQ(text(w->LKosten), "0,36 DM");
    // The percentage is also kept in a variable of the calcnati namespace, outside the window
    // object.
    EXPECT_EQ(calcnati::LetzteAusnutzung, 1);

    // A warning amount reached shows the cost in the warning colour.
    WarnBetragRechner = 0.36L;
    WarnFarbeRechner = clFuchsia;
    // The zone change brings about the computation that uses the new warning settings. 1,92 DM
    // lies above the 0,36 DM set here but below the usual 5 DM, so the colour proves that the new
    // amount is read.
    w->RGZone->setItemIndex(3); // Fern: 12 s units, 16 units = 1,92 DM
    EXPECT_EQ(text(w->LKosten), "1,92 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clFuchsia);
    EXPECT_EQ(text(w->LTarif), "Vormittagstarif: 9-12 Uhr");
    w->Close();
}

TEST_F(NationalWindow, RendersAtItsDesignedSize)
{
    TFRechnerNational *w = open();
    w->SpinEditMin->setValue(3);
    w->SpinEditSek->setValue(1);
    EXPECT_EQ(w->ClientWidth(), 295);
    EXPECT_EQ(w->ClientHeight(), 257);
    // The button ends two pixels from the right and bottom edges: 266 + 27 = 293 of 295 and 228 +
    // 27 = 255 of 257.
    EXPECT_EQ(w->ButtonOk->geometry(), QRect(266, 228, 27, 27));
    const QPixmap shot = w->grab();
    // A grabbed pixmap is measured in device pixels, so this equality holds at a device pixel
    // ratio of 1.
    EXPECT_EQ(shot.size(), QSize(295, 257));
    // The picture is there to be looked at; the test checks that it could be written, not what it
    // shows.
    EXPECT_TRUE(shot.save(QStringLiteral(QUORBIS_BINARY_DIR "/calculator-national.png")));
    w->Close();
}

// A start duration, one click on an arrow of the seconds edit, and the duration and label expected
// after it.
struct CarryRow {
    const char *name;
    int minutes, seconds;
    bool up;
    int expectMinutes, expectSeconds;
    const char *secondsText;
};

void PrintTo(const CarryRow &r, std::ostream *os)
{
    *os << r.name;
}

// The window fixture takes no parameter itself, so the parameter interface is mixed in here. That
// lets plain and parameterised tests share the same helpers.
class SecondsCarry : public NationalWindow, public ::testing::WithParamInterface<CarryRow> {};

TEST_P(SecondsCarry, ComputesOnceWithTheCarriedDuration)
{
    const CarryRow &r = GetParam();
    TFRechnerNational *w = open();
    w->SpinEditMin->setValue(r.minutes);
    w->SpinEditSek->setValue(r.seconds);
    // Setting the two start values has already caused computations, so the count is taken after
    // them and the difference belongs to the click alone.
    const int before = w->computations();

    QWidget *arrow = r.up ? w->SpinEditSek->button()->upButton() : w->SpinEditSek->button()->downButton();
    QTest::mouseClick(arrow, Qt::LeftButton);

    EXPECT_EQ(w->SpinEditMin->value(), r.expectMinutes);
    EXPECT_EQ(w->SpinEditSek->value(), r.expectSeconds);
    // A carry changes both edits, and each change would normally compute by itself. One
    // computation means that no half-carried duration such as 1:59 or 0:00 is worked out in
    // between. The two rows that stay at their limit count one as well.
    EXPECT_EQ(w->computations() - before, 1);
    EXPECT_EQ(text(w->LSekunden), r.secondsText);
    // The switch is shared state outside the window, so it has to be back to false when the click
    // has been handled.
    EXPECT_FALSE(calcnati::NeuberechnungAus);
    w->Close();
}

// The rows cover a carry, a borrow, both ends of the range and a plain step. At 9999:59 and 0:00
// the seconds must not wrap round, as there is no minute to carry into or borrow from.
INSTANTIATE_TEST_SUITE_P(
    Rows, SecondsCarry,
    ::testing::Values(CarryRow{"up_at_0_59_carries_to_1_00", 0, 59, true, 1, 0, "60 Sekunden = "},
                      CarryRow{"down_at_1_00_borrows_to_0_59", 1, 0, false, 0, 59, "59 Sekunden = "},
                      CarryRow{"up_at_9999_59_stays", 9999, 59, true, 9999, 59, "599.999 Sekunden = "},
                      CarryRow{"down_at_0_00_stays", 0, 0, false, 0, 0, "Keine Einheiten"},
                      CarryRow{"up_at_2_30_steps_the_seconds", 2, 30, true, 2, 31, "151 Sekunden = "}),
    [](const ::testing::TestParamInfo<CarryRow> &i) { return std::string(i.param.name); });

TEST_F(NationalWindow, TheHourOfTheTimeEditChoosesTheTariff)
{
    TFRechnerNational *w = open();
    w->SpinEditMin->setValue(3);
    // The rows run in this order on one window and build on each other. "12:10" computes nothing
    // because 12 is still the hour in force after the unreadable entries before it; moved to the
    // front, it would compute.
    struct Row {
        const char *typed;
        bool computes;
        const char *tariff;
    } rows[] = {
        {"10:45", false, "Vormittagstarif: 9-18 Uhr"}, // same hour: the tables depend on the hour alone
        {"12:00", true, "Nachmittagstarif: 12-18 Uhr"},
        {"", false, "Nachmittagstarif: 12-18 Uhr"},    // emptied: ignored, results kept
        {":15", false, "Nachmittagstarif: 12-18 Uhr"}, // no number before the separator
        {"25:00", false, "Nachmittagstarif: 12-18 Uhr"}, // no hour of a day
        {"1215", false, "Nachmittagstarif: 12-18 Uhr"},  // typed over, no separator
        {"12:10", false, "Nachmittagstarif: 12-18 Uhr"},
        {"8:00", true, "Freizeittarif: 5-9 Uhr"},
        {"22:59", true, "Mondscheintarif: 21-5 Uhr"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.typed);
        const int before = w->computations();
        w->TimeEditZeitpunkt->setText(QString::fromLatin1(r.typed));
        EXPECT_EQ(w->computations() - before, r.computes ? 1 : 0);
        EXPECT_EQ(text(w->LTarif), r.tariff);
    }
    // The last row typed 22:59: the hour is cut off at the separator, not rounded up to 23.
    EXPECT_EQ(calcnati::RechnerStunde[0], 22);
    EXPECT_EQ(dialogs.count(), 0) << "an hour that cannot be read is no error";
    w->Close();
}

// Each row gives today's date and the radio button that must be checked. 1 May 1997 is a Thursday,
// so a holiday takes precedence over a workday, and Monday 29 December has a button of its own.
TEST_F(NationalWindow, TheDayRadioIsPreselectedFromToday)
{
    struct Row {
        const char *name;
        TDateTime day;
        const char *radio;
    } rows[] = {
        {"wednesday", at(1997, 5, 14, 10, 0), "OWerktag"},
        {"saturday", at(1997, 5, 17, 10, 0), "OSonntag"},
        {"labour_day_thursday", at(1997, 5, 1, 10, 0), "OFeiertag"},
        {"christmas_day", at(1997, 12, 25, 10, 0), "OFeiertag"},
        {"monday_29_december", at(1997, 12, 29, 10, 0), "OWeihnachtsWerktage"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The clock has to be set before the window opens, because the day is chosen during
        // opening.
        clock.clock.set(r.day);
        TFRechnerNational *w = open();
        // The button is looked up by its object name, so renaming it in the window breaks this
        // test at run time, not at compile time.
        auto *radio = w->findChild<QRadioButton *>(QString::fromLatin1(r.radio));
        ASSERT_NE(radio, nullptr);
        EXPECT_TRUE(radio->isChecked());
        // Without closing, the next round would get the same window back, with the button of the
        // day before still checked.
        closeWindow(w);
    }
}

TEST_F(NationalWindow, SettingsRoundTripThroughTheSection)
{
    TFRechnerNational *w = open();
    w->RGZone->setItemIndex(2);
    w->SpinEditMin->setValue(3);
    w->SpinEditSek->setValue(1);
    w->KHints->setChecked(false);
    EXPECT_FALSE(w->ShowHint());
    w->move(100, 50);
    // Right and bottom are stored as position plus size, one more than QRect::right() and
    // QRect::bottom() would return.
    const int right = 100 + w->Width(), bottom = 50 + w->Height();
    // The settings are written while the window is destroyed, so the ini text can be read only
    // after this.
    closeWindow(w);

    EXPECT_FALSE(RechnerOffen[0]);
    EXPECT_EQ(FRechnerNational, nullptr);
    EXPECT_EQ(calculatorWindows(), 0);
    // Searched for as one piece, which fixes the order of the keys, the line ends, the word for
    // false and that no other key stands between them.
    const std::string section = "[Calculator, Deutschland]\r\nTarifbereich=2\r\nMinuten=3\r\nSekunden=1\r\n"
                                "Hinweise=Nein\r\nFenster=100,50," +
                                std::to_string(right) + "," + std::to_string(bottom) + "\r\n";
    EXPECT_NE(iniText().find(section), std::string::npos) << iniText();
    // Colours are stored as decimal numbers, the five gauge bands first and then the warning
    // colour: 16711935 is 0xFF00FF. The warning amount follows in exponent form, and the comma at
    // the end belongs to the value.
    EXPECT_EQ(read("Farben", "Rechner"),
              "255,16711935,65535,16776960,65280,255, 5.00000000000000E+0000,");
    EXPECT_EQ(read("Calculator, Deutschland", "Vordergrund"), "<missing>")
        << "QUORBAN never writes the program's own key";

    // Reopened on a Saturday: the stored values, the day from today again.
    clock.clock.set(at(1997, 5, 17, 10, 30));
    // The old pointer is dead by now; this is a new window that takes its values from the section
    // written above.
    w = open();
    EXPECT_EQ(w->RGZone->itemIndex(), 2);
    EXPECT_EQ(w->SpinEditMin->value(), 3);
    EXPECT_EQ(w->SpinEditSek->value(), 1);
    EXPECT_FALSE(w->KHints->checked());
    EXPECT_FALSE(w->ShowHint());
    EXPECT_EQ(w->Left(), 100);
    EXPECT_EQ(w->Top(), 50);
    EXPECT_TRUE(w->OSonntag->isChecked());
    EXPECT_EQ(text(w->LTarif), "Freizeittarif: 5-21 Uhr");
    // 181 s / 22,5 s = 8,04 begins the ninth unit, and 9 x 12 Pf = 1,08 DM.
    EXPECT_EQ(text(w->LKosten), "1,08 DM"); // Region 200 at the weekend: 22,5 s units
    w->Close();
}

// A stored number outside 0 to 3, or text that is no number, must neither raise a message nor
// reach the computation, where a wrong zone is a range error.
TEST_F(NationalWindow, AStoredZoneOutsideTheItemsReadsAsCity)
{
    for (const char *stored : {"7", "-1", "abc", "4"}) { // 4: one past the last zone
        SCOPED_TRACE(stored);
        writeIni(std::string("[Calculator, Deutschland]\r\nTarifbereich=") + stored + "\r\nMinuten=1\r\n");
        TFRechnerNational *w = open();
        EXPECT_EQ(w->RGZone->itemIndex(), 0);
        // The cost shows that the computation used zone 0 too: 60 s is one 90 s unit in City, but
        // would be five 12 s units, 0,60 DM, in Fern.
        EXPECT_EQ(text(w->LKosten), "0,12 DM");
        EXPECT_EQ(dialogs.count(), 0);
        closeWindow(w);
    }
    // 3 is the last valid zone and must survive, so the check does not cut off one too early.
    writeIni("[Calculator, Deutschland]\r\nTarifbereich=3\r\n");
    TFRechnerNational *w = open();
    EXPECT_EQ(w->RGZone->itemIndex(), 3);
    w->Close();
}

// A place off every screen (another screen setup, or a damaged value: -40000
// reads as 25536 in 16 bits) centres the window; one partly on the screen stays.
TEST_F(NationalWindow, AStoredPlaceOffEveryScreenCentresTheWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct Row {
        const char *name;
        const char *fenster;
        // Decides which check applies; left and top count only when the place is kept and are
        // fillers otherwise.
        bool kept;
        int left, top;
    } rows[] = {
        {"minus_40000_read_as_16_bits", "-40000,-40000,-39600,-39660", false, 0, 0},
        {"right_of_the_screen", "5000,50,5419,391", false, 0, 0},
        {"partly_on_the_screen", "-100,-20,319,321", true, -100, -20},
    };
    // Each place is read while the window opens, so every round writes the section, opens a new
    // window and closes it again. The row at x = 5000 relies on every screen ending to the left of
    // that.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        writeIni(std::string("[Calculator, Deutschland]\r\nFenster=") + r.fenster + "\r\n");
        TFRechnerNational *w = open();
        if (r.kept) {
            EXPECT_EQ(w->Left(), r.left);
            EXPECT_EQ(w->Top(), r.top);
        } else {
            EXPECT_EQ(w->Left(), (screen.width() - w->Width()) / 2);
            EXPECT_EQ(w->Top(), (screen.height() - w->Height()) / 2);
        }
        closeWindow(w);
    }
}

// Opening an open calculator must bring back the existing window without resetting it or computing
// again.
TEST_F(NationalWindow, ASecondOpeningShowsTheSameWindow)
{
    TFRechnerNational *first = open();
    first->SpinEditMin->setValue(5);
    // Taken after the edit has changed, so any computation caused by the second opening would show
    // as a difference.
    const int computations = first->computations();

    TFRechnerNational *second = open();
    EXPECT_EQ(second, first);
    EXPECT_EQ(calculatorWindows(), 1);
    EXPECT_EQ(second->SpinEditMin->value(), 5) << "the values the user left in it";
    EXPECT_EQ(second->computations(), computations);
    EXPECT_TRUE(second->isVisible());

    // first and second point to the same object, and both are invalid after this.
    closeWindow(second);
    EXPECT_EQ(calculatorWindows(), 0);
    TFRechnerNational *third = open();
    EXPECT_EQ(calculatorWindows(), 1);
    EXPECT_EQ(third->SpinEditMin->value(), 5) << "a new window reads the saved settings";
    EXPECT_TRUE(RechnerOffen[0]);
    third->Close();
}

TEST_F(NationalWindow, ClosingGivesTheMainWindowItsStayOnTopBack)
{
    TForm3D main;
    main.setObjectName("FMain");
    main.show();
    host.main = &main;
    // Tells the host that the main window is meant to stay on top; the calculator has to restore
    // that when it goes.
    host.imVordergrund = true;
    TFRechnerNational *w = open();
    // Created only after the window is open, so changes of the stacking made during opening are
    // not recorded and the single entry below comes from closing.
    StayOnTopRecorder stacking;

    QTest::keyClick(w, Qt::Key_Escape); // the OK button is the cancel button
    flushDeletes();

    EXPECT_EQ(calculatorWindows(), 0);
    EXPECT_FALSE(RechnerOffen[0]);
    // An assertion, because the next checks read entry 0, which must exist.
    ASSERT_EQ(stacking.count(), 1);
    EXPECT_EQ(stacking.changes()[0].objectName.toStdString(), "FMain");
    EXPECT_TRUE(stacking.changes()[0].onTop);
    EXPECT_EQ(read("Calculator, Deutschland", "Minuten"), "0") << "destroying the window saved it";
}

TEST_F(NationalWindow, TheCityButtonOpensTheComparisonCalculator)
{
    TFRechnerNational *w = open();
    QTest::mouseClick(w->ButtonCityTarife, Qt::LeftButton);
    // The focus is put in an edit so that Return is pressed where a user would press it, and must
    // still reach the default button.
    w->SpinEditMin->setFocus();
    QTest::keyClick(w->SpinEditMin, Qt::Key_Return); // the default button
    // The click and the Return key have to arrive at the host as two separate calls, both naming
    // the button as sender. The size is asserted before the entries are read.
    ASSERT_EQ(host.citySenders.size(), 2u);
    EXPECT_EQ(host.citySenders[0], w->ButtonCityTarife);
    EXPECT_EQ(host.citySenders[1], w->ButtonCityTarife);
    w->Close();
}

// The surcharge comes from two global settings that are changed directly here, so the test also
// shows when the window reads them again.
TEST_F(NationalWindow, TheOnlineBoxAddsTheSurchargeAndNamesIt)
{
    OnlineTaktSekunden = 60;
    OnlineTaktPfennig = 10;
    TFRechnerNational *w = open();
    w->SpinEditMin->setValue(1);
    w->SpinEditSek->setValue(1);
    EXPECT_EQ(text(w->LKosten), "0,12 DM");

    w->KDFUZuschlag->setChecked(true);
    // 61 s is one unit at 12 Pf plus two started steps of 60 s at 10 Pf.
    EXPECT_EQ(text(w->LKosten), "0,32 DM");
    EXPECT_EQ(hint(w->KDFUZuschlag).toStdString(), "Der Online-Zuschlag beträgt:\r10 Pf pro 60 Sek.");
    // Switching the hints off affects the zone group but not the online box, whose hint follows
    // its own check mark.
    w->KHints->setChecked(false);
    EXPECT_FALSE(hintShown(w->RGZone));
    EXPECT_TRUE(hintShown(w->KDFUZuschlag)) << "the box shows its hint while checked";

    // The new price is set while the box is still checked. Unchecking it afterwards drops the
    // surcharge and also rebuilds the hint, which then names 15 Pf.
    OnlineTaktPfennig = 15;
    w->KDFUZuschlag->setChecked(false);
    EXPECT_EQ(text(w->LKosten), "0,12 DM");
    EXPECT_EQ(hint(w->KDFUZuschlag).toStdString(), "Der Online-Zuschlag beträgt:\r15 Pf pro 60 Sek.");
    // Switching the hints on again must not bring back the hint of the unchecked box, while the
    // other controls get theirs.
    w->KHints->setChecked(true);
    EXPECT_FALSE(hintShown(w->KDFUZuschlag)) << "and none while unchecked";
    EXPECT_TRUE(hintShown(w->RGZone));
    w->Close();
}

} // namespace
