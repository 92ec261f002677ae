// The tariff tab's change rule, the CityPlus and online boxes, and the close
// query while a call is counted.
#include <QPushButton>
#include "counterfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

// Starts from a settings file with a CityPlus budget of 400 units and billing day 21. The third
// field is Nein, and no billing reminder gets in the way of the dialog counts.
class Switches : public CounterWindowTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it sets the folder that writeIni writes into.
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n"
                 "[Optionen]\nCityTarife=Nein,Ja,Nein,Nein,128,6250335,400,21,Ja,3,Nein,\n");
    }

    // The start button as the user clicks it.
    void clickStart() { window->ButtonStart->click(); }
};

TEST_F(Switches, TheTOnlineTabIsRefusedDuringACall)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    FensterImVordergrund(&w, true);
    clickStart();
    ASSERT_TRUE(w.zaehltGerade());
    // Forgets whatever the start of the call recorded, so the counts below belong to the tab
    // change alone.
    dialogs.clear();
    beeps.clear();
    // Begins as true, so the check below fails if the callback does not run or the window stays on
    // top.
    bool topWhileShown = true;
    dialogs.onShow([&](const DialogRequest &) { topWhileShown = isStayOnTop(&w); });

    // The change rule runs inside this call: it shows the box and refuses the change before the
    // call returns.
    w.TabSet->setTabIndex(5);

    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Sie können nicht zu T-Online wechseln,\rsolange der Zähler läuft!");
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONASTERISK});
    EXPECT_FALSE(topWhileShown);
    EXPECT_TRUE(isStayOnTop(&w));
    // Tab, notebook page and tariff family have to stay together. If only one were put back, the
    // counter would run with a tariff other than the one on screen.
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_EQ(w.Notebook1->pageIndex(), 0);
    EXPECT_EQ(Tarifart, 0);
    // The item is greyed although the tab is still 0; the next test shows that tab 0 enables it
    // while nothing is counted.
    EXPECT_FALSE(w.MOnlineZuschlag->isEnabled());
}

TEST_F(Switches, TheTabChoosesFamilyAndPageWhileStopped)
{
    TFMain &w = open();
    // Goes through the tabs and ends at 0, so that the way back to the first tab is a real change
    // too. Tab 5, refused during a call, is allowed here.
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 0}) {
        SCOPED_TRACE(tab);
        w.TabSet->setTabIndex(tab);
        EXPECT_EQ(w.TabSet->tabIndex(), tab);
        EXPECT_EQ(w.Notebook1->pageIndex(), tab);
        EXPECT_EQ(Tarifart, tab);
        // The online surcharge can be chosen with the first family only.
        EXPECT_EQ(w.MOnlineZuschlag->isEnabled(), tab == 0);
    }
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(Switches, CityPlusStaysOnTheTOnlineTabAndShowsInItsBox)
{
    TFMain &w = open();
    w.CBCityPlus->setChecked(true);
    // Tab 5 is the exception to the rule in the next test: changing to it keeps CityPlus switched
    // on.
    w.TabSet->setTabIndex(5);
    EXPECT_EQ(w.TabSet->tabIndex(), 5);
    EXPECT_TRUE(w.CBCityPlus->checked());
    EXPECT_TRUE(w.CBCityPlusTOnline->checked());
}

TEST_F(Switches, AnotherFamilyClearsBothCityPlusBoxesAndNarrowsTheUnits)
{
    TFMain &w = open();
    // A copy of the panel's place before CityPlus widens it, to compare with after the change
    // back.
    const QRect narrow = w.PEinheiten->geometry();
    w.CBCityPlus->setChecked(true);
    // With CityPlus on, the units panel takes the left edge and width of PRestzeit, which gives
    // room for the budget in brackets.
    EXPECT_EQ(w.PEinheiten->geometry().x(), w.PRestzeit->x());
    EXPECT_EQ(w.PEinheiten->width(), w.PRestzeit->width());
    w.TabSet->setTabIndex(1);
    EXPECT_FALSE(w.CBCityPlus->checked());
    EXPECT_FALSE(w.CBCityPlusTOnline->checked());
    EXPECT_EQ(w.PEinheiten->geometry(), narrow);
    // The narrow panel begins 3 pixels right of ILumo and ends at the right edge of PRestzeit, so
    // only its left edge moves.
    EXPECT_EQ(w.PEinheiten->x(), w.ILumo->x() + w.ILumo->width() + 3);
    EXPECT_EQ(w.PEinheiten->x() + w.PEinheiten->width(), w.PRestzeit->x() + w.PRestzeit->width());
}

TEST_F(Switches, CityPlusChoosesCityAndShowsTheBudget)
{
    TFMain &w = open();
    // Set to another zone first, so that the 0 below can only come from switching CityPlus on.
    w.RGZoneNational->setItemIndex(2);
    w.CBCityPlus->setChecked(true);
    EXPECT_EQ(w.RGZoneNational->itemIndex(), 0);
    // Units charged so far, then the budget left in brackets. Nothing has been counted, so the
    // full 400 from the settings file shows.
    EXPECT_EQ(w.PEinheiten->caption().toStdString(), "0 (400)");
    EXPECT_EQ(qb::hint(w.PEinheiten).toStdString(),
              "Anzahl der in Rechnung\rgestellten Einheiten\r(verbleibendes Budget)");
    // Switching off has to take back both the caption and the third line of the hint.
    w.CBCityPlus->setChecked(false);
    EXPECT_EQ(w.PEinheiten->caption().toStdString(), "0");
    EXPECT_EQ(qb::hint(w.PEinheiten).toStdString(), "Anzahl der in Rechnung\rgestellten Einheiten");
}

TEST_F(Switches, TheTwoCityPlusBoxesFollowEachOther)
{
    TFMain &w = open();
    // Setting is tried from one box and clearing from the other, so both directions of the link
    // are covered.
    w.CBCityPlusTOnline->setChecked(true);
    EXPECT_TRUE(w.CBCityPlus->checked());
    w.CBCityPlus->setChecked(false);
    EXPECT_FALSE(w.CBCityPlusTOnline->checked());
}

TEST_F(Switches, TheOnlineBoxNamesItsSurchargeInItsHint)
{
    TFMain &w = open();
    w.CBOnlineZuschlag->setChecked(true);
    // The amounts come from the settings. This file has no line for the surcharges, so the
    // defaults apply: 60 seconds and 10 Pf.
    EXPECT_EQ(qb::hint(w.CBOnlineZuschlag).toStdString(), "Der Online-Zuschlag beträgt:\r10 Pf pro 60 Sek.");
    EXPECT_TRUE(qb::ShowHint(w.CBOnlineZuschlag));
    EXPECT_TRUE(w.MOnlineZuschlag->checked());
    w.CBOnlineZuschlag->setChecked(false);
    // The hint is switched off together with the surcharge, and the menu item follows the box.
    EXPECT_FALSE(qb::ShowHint(w.CBOnlineZuschlag));
    EXPECT_FALSE(w.MOnlineZuschlag->checked());
}

// --- closing while counting --------------------------------------------------

TEST_F(Switches, ClosingWhileStoppedAsksNothing)
{
    open();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_NE(iniText().find("[Systemwerte]"), std::string::npos);
}

TEST_F(Switches, ClosingWhileCountingAndAnsweringNoKeepsCounting)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    FensterImVordergrund(&w, true);
    clickStart();
    dialogs.clear();
    beeps.clear();
    // Taken before the attempt to close, so that any write during it shows up as a difference.
    const std::string before = iniText();
    // The answer has to be set before the close, because the box is answered while closeWindow
    // runs.
    dialogs.answer(mrNo);

    // False means the close query refused and the window is still shown.
    EXPECT_FALSE(closeWindow());

    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Der Quorbis zählt noch!\rSoll der Zähler gestoppt werden, \rdamit das Programm "
              "beendet werden kann?");
    EXPECT_EQ(dialogs.last().type, mtConfirmation);
    EXPECT_EQ(dialogs.last().buttons, mbYes | mbNo);
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONQUESTION});
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_TRUE(isStayOnTop(&w));
    EXPECT_EQ(iniText(), before); // nothing saved
}

TEST_F(Switches, ClosingWhileCountingAndAnsweringYesStopsAndSaves)
{
    TFMain &w = open();
    clickStart();
    dialogs.clear();
    dialogs.answer(mrYes);

    EXPECT_TRUE(closeWindow());

    // Looks at the first box only, since stopping the call may lead to others. The first 23
    // characters are the line up to its break.
    EXPECT_EQ(dialogs.at(0).text.left(23).toStdString(), "Der Quorbis zählt noch!");
    EXPECT_FALSE(w.zaehltGerade());
    // SetUp's file has no Last key, so the program wrote it. 729277 is 10 September 1997, the day
    // of the fixture's clock, counted from 1 January of the year 1 as day 1; the time of day is
    // left out.
    EXPECT_NE(iniText().find("Last= 7.29277000000000E+0005"), std::string::npos);
}

TEST_F(Switches, TheLogControlsFollowTheLogMode)
{
    struct Row {
        const char *name;
        const char *protokoll;
        bool enabled, symbol, symbolChecked;
    };
    // The rows differ in the seventh field, the log mode, and in the last one, the symbol. The
    // first row asks for the symbol with Ja, but mode 0 still keeps it hidden.
    for (const Row &row : {Row{"no log", "QUORBAN,TXT,/tmp,9,0,1,0,0,0,Nein,Nein,Ja,Ja,1,Ja,", false, false, false},
                           Row{"log, symbol on", "QUORBAN,TXT,/tmp,9,0,1,1,0,0,Nein,Nein,Ja,Ja,1,Ja,", true, true, true},
                           Row{"log, symbol off", "QUORBAN,TXT,/tmp,9,0,1,2,0,0,Nein,Nein,Ja,Ja,1,Nein,", true, false, false}}) {
        SCOPED_TRACE(row.name);
        writeIni(std::string("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Protokoll]\nProtokoll=") +
                 row.protokoll + "\n");
        TFMain &w = open();
        // The viewer's commands follow the mode once they have their window.
        const bool betrachter = static_cast<bool>(w.MProtokollBetrachten->OnClick);
        EXPECT_EQ(w.SpeedProtokoll->isEnabled(), row.enabled && betrachter);
        EXPECT_EQ(w.MProtokollBetrachten->isEnabled(), row.enabled && betrachter);
        EXPECT_EQ(w.PopUpProtokollbetrachten->isEnabled(), row.enabled && betrachter);
        // Entering call information and the symbol switch depend on the log mode alone, not on
        // whether the viewer has a handler.
        EXPECT_EQ(w.MGespraechsinformationeneingeben->menuAction()->isEnabled(), row.enabled);
        EXPECT_EQ(w.MProtokollsymbol->isEnabled(), row.enabled);
        EXPECT_EQ(visibleFlag(w.ImageProtokollAnzeige), row.symbol);
        EXPECT_EQ(w.MProtokollsymbol->checked(), row.symbolChecked);
        // The old window has to be gone before open builds the next one from the new file.
        window.reset();
    }
}

// Whatever the settings enable, a command is offered only with its handler.
TEST_F(Switches, EveryEnabledCommandHasAHandler)
{
    // Both modes are needed because the log commands are enabled only with a log; Groß=Ja also
    // opens the tariff panel.
    for (const char *modus : {"0", "1"}) {
        SCOPED_TRACE(std::string("log mode ") + modus);
        writeIni(std::string("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Protokoll]\nProtokoll=QUORBAN,TXT,/tmp,9,0,1,") +
                 modus + ",0,0,Nein,Nein,Ja,Ja,1,Ja,\n[Extras]\nGroß=Ja\n");
        TFMain &w = open();
        int angeboten = 0;
        for (const TMenuItem *m : w.findChildren<TMenuItem *>()) {
            // Separators and entries that merely open a submenu need no handler, and a disabled
            // entry cannot be chosen.
            if (m->isSeparator() || m->menu() || !m->isEnabled())
                continue;
            EXPECT_TRUE(m->OnClick) << m->objectName().toStdString();
            ++angeboten;
        }
        for (const TSpeedButton *b : w.findChildren<TSpeedButton *>()) {
            if (b->isEnabled()) {
                EXPECT_TRUE(b->OnClick) << b->objectName().toStdString();
            }
        }
        for (const QPushButton *b : w.findChildren<QPushButton *>()) {
            if (b->isEnabled()) {
                EXPECT_TRUE(TFMain::hatKlickHandler(b)) << b->objectName().toStdString();
            }
        }
        // A lower bound, so that the loop cannot pass by finding few or no commands.
        EXPECT_GT(angeboten, 50);
        EXPECT_TRUE(w.ButtonStart->isEnabled());
        EXPECT_TRUE(w.ButtonInfo0137->isEnabled());

        // Enabling a command without a window later leaves it greyed.
        if (!TFMain::hatKlickHandler(w.ButtonInfoEuro)) {
            // Two ways back to enabled are tried: directly, and through the parent. Qt enables the
            // children again when their parent is enabled, unless they were disabled themselves.
            w.ButtonInfoEuro->setEnabled(true);
            w.PTarife->setEnabled(false);
            w.PTarife->setEnabled(true);
            EXPECT_FALSE(w.ButtonInfoEuro->isEnabled());
            EXPECT_FALSE(w.ButtonInfoWelt->isEnabled());
        }
        if (!w.MProtokollBetrachten->OnClick) {
            // Neither the refresh that follows the log mode nor a direct call may enable a viewer
            // command that has no handler.
            w.ProtokollSymbolAktualisieren();
            w.MProtokollBetrachten->setEnabled(true);
            EXPECT_FALSE(w.MProtokollBetrachten->isEnabled());
            EXPECT_FALSE(w.SpeedProtokoll->isEnabled());
        }
        window.reset();
    }
}

} // namespace
} // namespace qb::testing
