// The options window as a whole and its counter and calculator pages: how it
// opens and closes, when a page is applied and what that changes at once, what
// it writes at once and what waits for the main window's save.
#include "optionenfixture.h"
#include "platform/ui/gauge.h"
#include "platform/ui/notebook.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/tabset.h"
#include "support/captionfit.h"

namespace qb::testing {
namespace {

// Exercises the options window by opening it from the main window and acting on it while its modal
// loop is held by the test. Mostly the fixture's optionen() opens it and hands it to a lambda,
// which edits controls and leaves by ButtonOk or ButtonAbbruch. The checks then compare three
// places: the window's own controls, the global settings, and the settings file. What differs from
// case to case is when a change reaches each of them: on the edit, on applying or leaving a page,
// or on the main window's save. The globals are shared state, so values a test needs are set
// before the window opens.
std::string t(const TPanel *p) { return p->caption().toStdString(); }

using Optionen = OptionenTest;

TEST_F(Optionen, OpensByStrgOAndTheToolButtonAndLooksTheTariffUpAfterwards)
{
    // This test opens the window itself instead of through optionen(), because that helper calls
    // Optionen1Click directly and would bypass the shortcut and the tool button.
    TFMain &w = hauptfenster();
    EXPECT_TRUE(w.Optionen1->isEnabled());
    EXPECT_TRUE(w.SpeedButtonOptionen->isEnabled());
    EXPECT_EQ(w.Optionen1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    int gezeigt = 0;
    ModalRecorder rec([&](QDialog &d) {
        auto *o = qobject_cast<TFOptionen *>(&d);
        EXPECT_NE(o, nullptr);
        // EXPECT_NE only records the failure and carries on, and an ASSERT cannot be used in a
        // lambda that returns int. The explicit return keeps a wrong dialog type from being
        // dereferenced.
        if (!o)
            return int(mrNone);
        ++gezeigt;
        EXPECT_EQ(o->Caption().toStdString(), "Optionen");
        EXPECT_EQ(o->ClientWidth(), 496);
        EXPECT_EQ(o->ClientHeight(), 327);
        EXPECT_TRUE(isStayOnTop(o));
        EXPECT_EQ(o->Top(), ZentriertTop(*o, w));
        EXPECT_EQ(o->Left(), ZentriertLeft(*o, w));
        EXPECT_EQ(o->ROptionen->pageIndex(), 0);
        EXPECT_EQ(o->TabSet->tabIndex(), 0);
        EXPECT_EQ(o->Notebook->pageIndex(), 0);
        // Filling the controls while the window opens must not count as an edit, so Apply starts
        // disabled.
        EXPECT_FALSE(o->ButtonUebernahme->isEnabled());
        EXPECT_EQ(o->focusWidget(), o->ButtonOk);
        EXPECT_TRUE(OptionenGeaendert);
        // The panel shows something else until the lookup after closing.
        w.PRestzeit->setCaption(QStringLiteral("x"));
        o->ButtonAbbruch->click();
        return int(mrNone);
    });
    // Qt matches a window shortcut only while its window is active, so the main window is
    // activated before Ctrl+O is sent.
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(gezeigt, 1);
    // The lookup ran with the remaining time shown: the unit length of City
    // on a Wednesday at 10:00 (90 s).
    EXPECT_EQ(t(w.PRestzeit), "00:01:30");
    EXPECT_FALSE(isStayOnTop(&w));

    // The same recorder handles this second opening and sets the panel to "x" again, so the
    // caption check below proves a second lookup and not a leftover from the first.
    w.SpeedButtonOptionen->click();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(t(w.PRestzeit), "00:01:30");
}

TEST_F(Optionen, EveryPageAndCounterTabShowsItsTextsWhole)
{
    hauptfenster();
    PersTarifName[1] = QStringLiteral("Mein Tarif 1");
    optionen([&](TFOptionen &o) {
        // The six tabs belong to the counter page, which is page 0 and already showing. The page
        // loop below therefore starts at 1.
        for (int tab = 0; tab < 6; ++tab) {
            SCOPED_TRACE(o.TabSet->tabs()[tab].toStdString());
            o.TabSet->setTabIndex(tab);
            QCoreApplication::processEvents();
            // Comparing with an empty vector, instead of asking whether the result is empty, makes
            // a failure print the texts that were cut off.
            EXPECT_EQ(clippedTexts(o), std::vector<std::string>{});
        }
        for (int page = 1; page < 6; ++page) {
            SCOPED_TRACE(o.ROptionen->pages()[page].toStdString());
            o.ROptionen->setPageIndex(page);
            QCoreApplication::processEvents();
            EXPECT_EQ(clippedTexts(o), std::vector<std::string>{});
        }
        o.ButtonAbbruch->click();
    });
}

TEST_F(Optionen, ApplyButtonTakesTheCounterPageAndDisablesItselfUntilTheNextEdit)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        // tippen replaces the whole text with setText, which emits textChanged but neither
        // textEdited nor key events. The window has to react to the changed text for the preview
        // and the Apply button to follow.
        tippen(o.FSpinEditWarnZaehler, "7,00");
        EXPECT_EQ(t(o.PSummeDM), "7,00 DM");
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        EXPECT_EQ(static_cast<double>(WarnBetragZaehler), 5.0); // not yet
        o.ButtonUebernahme->click();
        EXPECT_EQ(static_cast<double>(WarnBetragZaehler), 7.0);
        EXPECT_EQ(t(o.PSummeDM), "7,00 DM");
        EXPECT_FALSE(o.ButtonUebernahme->isEnabled());
        EXPECT_TRUE(OptionenGeaendert);
        // Every apply writes the hint switch; nothing else of this page.
        EXPECT_EQ(stored("Optionen", "Feiertage"), std::string(13, ',') + "Nein,");
        EXPECT_EQ(stored("Farben", "Balken"), "<none>");
        // A second edit after the apply, dropped by ButtonAbbruch. The saved LED line below still
        // has 500, not 700.
        tippen(o.SpinEditLED, "700");
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        o.ButtonAbbruch->click();
    });
    // The main window's save writes the counter page's keys.
    ASSERT_TRUE(closeWindow());
    // Six colours as decimal numbers come first, then the warning amount. The 7 shows that the
    // applied value reached the file through the save, although the window was left by
    // ButtonAbbruch.
    EXPECT_NE(iniText().find("Balken=65280,16776960,65535,16711935,255,255," + IniFloatText(7) + ",Ja,Ja,"),
              std::string::npos)
        << iniText();
    EXPECT_NE(iniText().find("LED=Ja,65280,16384,500,"), std::string::npos);
    (void)w;
}

TEST_F(Optionen, LampsChangeAtOnceButTheMainWindowFollowsOnlyWhenThePageIsApplied)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        o.KLEDanzeigen->setChecked(false);
        EXPECT_FALSE(LEDAnzeigen); // at once
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        EXPECT_FALSE(o.ButtonLEDeinFarbe->isEnabled());
        EXPECT_FALSE(o.ButtonLEDausFarbe->isEnabled());
        EXPECT_FALSE(o.SpinEditLED->isEnabled());
        EXPECT_EQ(fontColorOf(o.SpinEditLED), clGrayText);
        EXPECT_TRUE(visibleFlag(w.PLED)); // the lamp waits for the apply
        o.ButtonOk->click();
    });
    EXPECT_FALSE(visibleFlag(w.PLED));
}

TEST_F(Optionen, CloseWithoutChangingPageKeepsOnlyWhatChangedAtOnce)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        // Two kinds of change are mixed here: the typed values and the title format wait for an
        // apply, while the three check boxes write their globals as they are switched.
        // ButtonAbbruch drops the first kind and does not take back the second.
        tippen(o.FSpinEditWarnZaehler, "9,50");
        tippen(o.SpinEditTarifAn, "8");
        o.KWarnfarbeFuerAlle->setChecked(false);
        o.KWarnLEDanzeigen->setChecked(false);
        o.CBSymbolVerbergen->setChecked(false);
        o.RGroupAnzeigereihenfolge->setItemIndex(4);
        o.ButtonAbbruch->click();
    });
    EXPECT_EQ(static_cast<double>(WarnBetragZaehler), 5.0);
    EXPECT_EQ(GleitSchritte[0], 3);
    EXPECT_EQ(TitelFormat, 0);
    EXPECT_TRUE(visibleFlag(w.PWarnLED));
    EXPECT_FALSE(WarnfarbeFuerAlle);
    EXPECT_FALSE(WarnLEDAnzeigen);
    EXPECT_FALSE(GleitAnimation[3]);
    EXPECT_TRUE(GleitAnimation[0]);
    EXPECT_EQ(stored("Optionen", "Feiertage"), "<none>"); // no page applied
}

TEST_F(Optionen, LeavingAPageAppliesItAndClosingAfterwardsKeepsIt)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        tippen(o.SpinEditWarnLED, "90");
        o.RGroupAnzeigereihenfolge->setItemIndex(3);
        tippen(o.SpinEditSymbolWeg, "10");
        // Changing the page applies the one being left. The typed 90 is raised to 100 on the way,
        // in both the global and the edit, and the later ButtonAbbruch does not undo it.
        o.ROptionen->setPageIndex(TFOptionen::Rechner);
        EXPECT_EQ(WarnLEDBlinkzeit, 100); // held to the edit's range
        EXPECT_EQ(o.SpinEditWarnLED->text().toStdString(), "100");
        EXPECT_EQ(TitelFormat, 3);
        EXPECT_EQ(GleitSchritte[3], 10);
        o.ButtonAbbruch->click();
    });
    EXPECT_EQ(w.TimerWarnLED->Interval(), 100);
    EXPECT_EQ(TitelFormat, 3);
}

TEST_F(Optionen, TypedValuesAreHeldToTheirLimitsAndTextThatIsNoNumberKeepsTheValue)
{
    TFMain &w = hauptfenster();
    // The first three strings are typed into the edits, and the last three numbers are what the
    // settings must hold afterwards. For example, 100000 ms is held to 65535, 11 steps to 10 and
    // an amount of 12000 to 9999.
    struct Row {
        const char *name, *led, *gleiten, *warn;
        int ledWert, gleitWert;
        double warnWert;
    } rows[] = {
        {"beyond_the_16_bit_interval", "100000", "11", "12000", 65535, 10, 9999},
        {"below_the_ranges", "50", "0", "-3", 100, 1, 0},
        {"no_number", "", "x", "abc", 500, 3, 5},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Set anew for each row, because an earlier row leaves its limits behind. These are also
        // the values the "no_number" row expects to find unchanged: 500, 3 and 5.
        LEDBlinkzeit = 500;
        GleitSchritte[1] = 3;
        WarnBetragZaehler = 5;
        optionen([&](TFOptionen &o) {
            tippen(o.SpinEditLED, r.led);
            tippen(o.SpinEditTarifWeg, r.gleiten);
            tippen(o.FSpinEditWarnZaehler, r.warn);
            o.ButtonOk->click();
        });
        EXPECT_EQ(LEDBlinkzeit, r.ledWert);
        // The running timer must take the limited value as well, not only the global.
        EXPECT_EQ(w.TimerLED->Interval(), r.ledWert);
        EXPECT_EQ(GleitSchritte[1], r.gleitWert);
        EXPECT_EQ(static_cast<double>(WarnBetragZaehler), r.warnWert);
    }
}

TEST_F(Optionen, ColourButtonsStartFromTheSampleAndCancelChangesNothing)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        // An empty optional stands for a cancelled dialog. An answer stays in force until the next
        // farbdialog call, so each different colour needs its own call before the click.
        farbdialog(std::nullopt);
        o.ButtonBalken[2]->click();
        // farbStart holds the colour the button passed to the dialog, which must be the one its
        // sample shows.
        EXPECT_EQ(farbStart, clYellow);
        EXPECT_EQ(o.GaugeBalken[2]->foreColor(), clYellow);
        EXPECT_FALSE(o.ButtonUebernahme->isEnabled());

        // A confirmed choice enables Apply even while the apply runs.
        farbdialog(clBlue);
        o.ButtonBalken[2]->click();
        EXPECT_EQ(o.GaugeBalken[2]->foreColor(), clBlue);
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        farbdialog(0x123456);
        o.ButtonBalkenHintergrund->click();
        EXPECT_EQ(farbStart, 0xE8FFFF);
        farbdialog(clGreen);
        o.ButtonWarnFarbeZaehler->click();
        EXPECT_EQ(fontColorOf(o.PSummeDM), clGreen);
        farbdialog(clPurple);
        o.ButtonLEDeinFarbe->click();
        farbdialog(clOlive);
        o.ButtonWarnLEDausFarbe->click();
        // The sample gauge is already blue, but the global keeps yellow until ButtonOk applies the
        // page.
        EXPECT_EQ(BalkenFarbe[2], clYellow); // not yet
        o.ButtonOk->click();
    });
    EXPECT_EQ(BalkenFarbe[2], clBlue);
    EXPECT_EQ(w.Gauge1->backColor(), 0x123456);
    EXPECT_EQ(WarnFarbeZaehler, clGreen);
    EXPECT_EQ(LEDFarbeEin, clPurple);
    EXPECT_EQ(WarnLEDFarbeAus, clOlive);
    EXPECT_EQ(w.PWarnLED->color(), clOlive);
}

TEST_F(Optionen, CalculatorPageWritesTheCalculatorColoursAtOnce)
{
    hauptfenster();
    // A calculator saved other colours since the start: the page shows them.
    IniWriteItemLongint("Farben", "Rechner", 0, 0x00AA00);
    optionen([&](TFOptionen &o) {
        EXPECT_EQ(o.Gauge[0]->foreColor(), 0x00AA00);
        EXPECT_EQ(o.Gauge[0]->kind(), TGaugeKind::gkPie);
        EXPECT_EQ(o.Gauge[1]->progress(), 40);
        EXPECT_EQ(t(o.PKosten), "5,00 DM");
        o.ROptionen->setPageIndex(TFOptionen::Rechner);
        // This one answer serves both clicks below, so the gauge colour and the warning colour
        // both become navy.
        farbdialog(clNavy);
        o.ButtonGauge[4]->click();
        o.ButtonKostenFarbe->click();
        tippen(o.FSpinEditWarnRechner, "12,5");
        EXPECT_EQ(t(o.PKosten), "12,50 DM");
        o.ButtonUebernahme->click();
        // Read while the window is still open, so the apply itself wrote it and not the main
        // window's save. The list holds five gauge colours, the warning colour and the amount:
        // 43520 is the 0x00AA00 written above, carried over unchanged, and 8388608 is clNavy, once
        // for the gauge and once for the warning.
        EXPECT_EQ(stored("Farben", "Rechner"),
                  "43520,16711935,65535,16776960,8388608,8388608," + IniFloatText(12.5L) + ",");
        o.ButtonAbbruch->click();
    });
    EXPECT_EQ(RechnerFarbe[4], clNavy);
    EXPECT_EQ(WarnFarbeRechner, clNavy);
    EXPECT_EQ(static_cast<double>(WarnBetragRechner), 12.5);
}

TEST_F(Optionen, TitlePreviewsAreTheCountersOwnTitles)
{
    hauptfenster();
    optionen([&](TFOptionen &o) {
        const QStringList items = o.RGroupAnzeigereihenfolge->items();
        // An ASSERT in a lambda leaves only the lambda. It stands before the index accesses so
        // that a shorter list is not read past its end.
        ASSERT_EQ(items.size(), 6);
        EXPECT_EQ(items[0].toStdString(), "00:00:00 - 0,00 DM - 00:00:00");
        EXPECT_EQ(items[1].toStdString(), "0 s - 0 Einh. - 0,00 DM");
        EXPECT_EQ(items[5].toStdString(), "0 Einh. - 0,00 DM - 00:00:00");
        o.ButtonAbbruch->click();
    });

    // After a call of 101 s (the count runs a second ahead) at 90 s per
    // unit: two units, 0,24 DM.
    starten();
    sekunden(100);
    // Taken while the call is still counted; the second starten() then stops it. The first preview
    // must match this title, as title format 0 is in force. The local variable hides the fixture's
    // method, hence this->.
    const std::string titel = this->titel();
    starten();
    optionen([&](TFOptionen &o) {
        EXPECT_EQ(o.RGroupAnzeigereihenfolge->items()[0].toStdString(), titel);
        EXPECT_EQ(o.RGroupAnzeigereihenfolge->items()[3].toStdString(), "0,24 DM - 00:01:41 - 2 Einh.");
        o.RGroupAnzeigereihenfolge->setItemIndex(3);
        o.ButtonOk->click();
    });
    EXPECT_EQ(TitelFormat, 3);
}

TEST_F(Optionen, CtrlTabStepsTheCounterPageTabsFromAnyPage)
{
    hauptfenster();
    optionen([&](TFOptionen &o) {
        o.activateWindow();
        QApplication::setActiveWindow(&o);
        o.ButtonOk->setFocus();
        auto taste = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
            // The keys go to ButtonOk, not to the tab set, so the step has to work wherever the
            // focus is in the window.
            QTest::keyPress(o.ButtonOk, key, mods);
            QTest::keyRelease(o.ButtonOk, key, mods);
        };
        taste(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(o.TabSet->tabIndex(), 5); // Balkenfarben back to Gleiten
        EXPECT_EQ(o.Notebook->pageIndex(), 5);
        o.ROptionen->setPageIndex(TFOptionen::Feiertage);
        o.ButtonOk->setFocus();
        // Steps from tab 5 forward to 0, the wrap opposite to the one above, while the visible
        // page stays on Feiertage.
        taste(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(o.TabSet->tabIndex(), 0);
        EXPECT_EQ(o.ROptionen->pageIndex(), TFOptionen::Feiertage);
        // With Alt held as well the combination is not a tab step, so the index stays at 0.
        taste(Qt::Key_Tab, Qt::AltModifier | Qt::ControlModifier);
        EXPECT_EQ(o.TabSet->tabIndex(), 0);
        o.ButtonAbbruch->click();
    });
}

TEST_F(Optionen, SlideBoxesGreyTheirSpeedAndTheLabelClickRunsTheBox)
{
    hauptfenster();
    // Set before opening, because the window takes the enabled state of the speed edit and its
    // label from this switch.
    GleitAnimation[2] = false;
    optionen([&](TFOptionen &o) {
        EXPECT_FALSE(o.SpinEditSymbolAn->isEnabled());
        EXPECT_FALSE(o.LGeschwindigkeit[2]->isEnabled());
        EXPECT_TRUE(o.SpinEditTarifAn->isEnabled());
        o.CBSymbolAnzeigen->setChecked(true);
        EXPECT_TRUE(GleitAnimation[2]); // at once
        EXPECT_TRUE(o.SpinEditSymbolAn->isEnabled());
        // Calls the label's handler directly with the label as sender. The box was checked and
        // must stay so.
        o.LGeschwindigkeit[0]->OnClick(o.LGeschwindigkeit[0]);
        EXPECT_TRUE(o.CBTarifAnzeigen->checked()); // not toggled
        o.ButtonAbbruch->click();
    });
}

TEST_F(Optionen, HintsFollowTheQuestionMarkAndItIsStoredOnTheNextApply)
{
    hauptfenster();
    // Stores "Ja" in item 13 first, so that the change to "Nein" can be seen in the file.
    IniWriteItemBool("Optionen", "Feiertage", "Nein", "Ja", 13, true);
    optionen([&](TFOptionen &o) {
        EXPECT_TRUE(o.KMausinfoAnzeigen->checked());
        EXPECT_TRUE(o.ShowHint());
        o.KMausinfoAnzeigen->setChecked(false);
        EXPECT_FALSE(o.ShowHint());
        // The default passed is the opposite of the expected value, so a missing item fails the
        // check instead of passing by its default. The last check of this test does the same with
        // true.
        EXPECT_TRUE(IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", 13, false));
        o.ButtonOk->click();
    });
    EXPECT_FALSE(IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", 13, true));
}

} // namespace
} // namespace qb::testing
