// The check-mark switches of Extras and Hilfe, the remaining-time format,
// Ctrl+Tab on the tariff tabs and the reset of the counter panels.
#include <QTest>
#include <functional>
#include "platform/ui/checkbox.h"
#include <QGroupBox>
#include "platform/ui/label.h"
#include "platform/ui/hints.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/tabset.h"
#include "tests/counter/counterfixture.h"
#include "tests/support/mouse.h"

namespace qb::testing {
namespace {

// The value of key in [section] of a settings text ("" when missing).
std::string wert(const std::string &text, const std::string &section, const std::string &key)
{
    const auto s = text.find("[" + section + "]\n");
    if (s == std::string::npos)
        return {};
    // The next line that begins with a bracket ends the section; npos means that it is the last
    // one.
    const auto ende = text.find("\n[", s);
    // The leading line break and the equals sign make the whole key match: "Mausinfo" doesn't find
    // "Mausinfo2=". Searching from the header works for the first key too, since the header's own
    // line break precedes it.
    const auto k = text.find("\n" + key + "=", s);
    // A hit beyond the end belongs to a later section and counts as missing.
    if (k == std::string::npos || (ende != std::string::npos && k > ende))
        return {};
    // Skips the line break, the key and the equals sign: for "\nAuto=Ja" with the break at k, the
    // value starts at k + 4 + 2.
    const auto v = k + key.size() + 2;
    // Without a closing line break find gives npos; the length is then huge and substr stops at
    // the end of the text.
    return text.substr(v, text.find('\n', v) - v);
}

struct Schalter {
    const char *name;
    TMenuItem *TFMain::*item;
    const char *key;      // [Extras]
    bool vorher;          // check mark of a fresh settings file
    // Called after one click and before the window closes, as it may read controls. For a switch
    // that starts out on, true therefore means that the effect is gone.
    std::function<bool(TFMain &)> wirkung; // the effect, true in the new state
};

void PrintTo(const Schalter &s, std::ostream *os) { *os << s.name; }

class AnzeigeSchalter : public CounterWindowTest, public ::testing::WithParamInterface<Schalter> {};

TEST_P(AnzeigeSchalter, ClickInvertsTheMarkTakesEffectAndIsSaved)
{
    const Schalter &s = GetParam();
    TFMain &w = open();
    TMenuItem *item = w.*s.item;
    ASSERT_TRUE(item->isEnabled());
    // The rest of the test is relative to this mark, so a changed default must fail here and not
    // as a puzzling result further down.
    ASSERT_EQ(item->checked(), s.vorher);
    onTop.clear();

    item->trigger();
    EXPECT_EQ(item->checked(), !s.vorher);
    EXPECT_TRUE(s.wirkung(w));
    ASSERT_TRUE(closeWindow());
    // The saved word is that of the new state: a switch that was on before the click must be
    // stored as "Nein".
    EXPECT_EQ(wert(iniText(), "Extras", s.key), s.vorher ? "Nein" : "Ja");
}

// Rows whose effect just returns true check the mark and the saved value alone. The two Mausinfo
// rows start out on, so their effects are negated; the tool bar one also asks that the window's
// own hints stay on.
const Schalter schalter[] = {
    {"ImVordergrund", &TFMain::MImVordergrund, "Vordergrund", false,
     [](TFMain &) { return true; }}, // the stacking: its own test
    {"Signaltoene", &TFMain::MSignaltoene, "Töne", true, [](TFMain &) { return true; }},
    {"Autostart", &TFMain::MAutostartfunktion, "Auto", false, [](TFMain &) { return AutoStart; }},
    {"StartAlsSymbol", &TFMain::MStartalsSymbol, "Start", false,
     [](TFMain &) { return StartAlsSymbol; }},
    {"FensterSpeichern", &TFMain::MFensterSpeichern, "Fenster speichern", true,
     [](TFMain &) { return true; }},
    {"NurEineInstanz", &TFMain::MNurEineInstanz, "Nur eine Instanz", false,
     [](TFMain &) { return true; }},
    {"MausinfoImFenster", &TFMain::MMausinfoZeigen, "Mausinfo", true,
     [](TFMain &w) { return !w.ShowHint() && !qb::ShowHint(w.ButtonStart); }},
    {"MausinfoSymbolleiste", &TFMain::MMausinfobeiSymbolleiste, "Mausinfo2", true,
     [](TFMain &w) { return !qb::ShowHint(w.PSymbol) && w.ShowHint(); }},
};

INSTANTIATE_TEST_SUITE_P(Extras, AnzeigeSchalter, ::testing::ValuesIn(schalter),
                         [](const auto &info) { return std::string(info.param.name); });

using AnzeigeTest = CounterWindowTest;

TEST_F(AnzeigeTest, StayOnTopFollowsTheCheckMarkBothWays)
{
    TFMain &w = open();
    // Opening may have recorded changes of its own; with the list emptied, each click must add
    // exactly one.
    onTop.clear();
    w.MImVordergrund->trigger();
    ASSERT_EQ(onTop.count(), 1);
    EXPECT_TRUE(onTop.changes().back().onTop);
    w.MImVordergrund->trigger();
    ASSERT_EQ(onTop.count(), 2);
    EXPECT_FALSE(onTop.changes().back().onTop);
    EXPECT_EQ(onTop.changes().back().window, &w);
}

TEST_F(AnzeigeTest, SingleInstanceIsWrittenAtOnceWhileTheWindowRuns)
{
    TFMain &w = open();
    w.MNurEineInstanz->trigger();
    // Read while the window is still open, so the value can't come from the saving at close.
    EXPECT_EQ(wert(iniText(), "Extras", "Nur eine Instanz"), "Ja");
    w.MNurEineInstanz->trigger();
    EXPECT_EQ(wert(iniText(), "Extras", "Nur eine Instanz"), "Nein");
}

TEST_F(AnzeigeTest, RemainingTimeFormatSwitchesAtOnceWhileStoppedAndIsSaved)
{
    TFMain &w = open();
    ASSERT_TRUE(w.PopUp000400->checked());
    const QString hms = w.PRestzeit->caption();
    w.PopUp240Sek->trigger();
    EXPECT_TRUE(w.PopUp240Sek->checked());
    // The two formats exclude each other: choosing one must take the mark off the other, in both
    // directions.
    EXPECT_FALSE(w.PopUp000400->checked());
    const QString sek = w.PRestzeit->caption();
    EXPECT_NE(sek, hms);
    EXPECT_TRUE(sek.endsWith(QStringLiteral(" Sek."))) << sek.toStdString();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(wert(iniText(), "Extras", "Restzeit"), "Nein");

    TFMain &w2 = open();
    EXPECT_TRUE(w2.PopUp240Sek->checked());
    // No call has run in between, so the reopened window must show the very same text, now in the
    // saved format.
    EXPECT_EQ(w2.PRestzeit->caption(), sek);
    w2.PopUp000400->trigger();
    EXPECT_TRUE(w2.PopUp000400->checked());
    EXPECT_FALSE(w2.PopUp240Sek->checked());
    EXPECT_EQ(w2.PRestzeit->caption(), hms);
}

TEST_F(AnzeigeTest, DoubleClickOnACounterPanelResetsOnlyWhileStopped)
{
    TFMain &w = open();
    QTest::mouseClick(w.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(w.zaehltGerade());
    // Ninety-five simulated seconds bring the sum above zero; otherwise the later reset would have
    // nothing to clear. Time moves only through advance, so the captions can be compared exactly
    // around the double click.
    scheduler.advance(95000);
    const QString dauer = w.PVerbindungsDauer->caption();
    const QString summe = w.PSummeDM->caption();
    ASSERT_NE(summe.toStdString(), "0,00 DM");
    test::doubleClick(w.PSummeDM, Qt::LeftButton);
    EXPECT_EQ(w.PVerbindungsDauer->caption(), dauer);
    EXPECT_EQ(w.PSummeDM->caption(), summe);

    QTest::mouseClick(w.ButtonStart, Qt::LeftButton);
    ASSERT_FALSE(w.zaehltGerade());
    // Red on the panels shows whether the reset also restores the normal text colour, not just the
    // figures.
    for (TPanel *p : w.zaehlerAnzeigen())
        applyFontColor(p, clRed); // a warning colour left from the call
    test::doubleClick(w.PSummeDM, Qt::LeftButton);
    EXPECT_EQ(w.PVerbindungsDauer->caption().toStdString(), "00:00:00");
    EXPECT_EQ(w.PSummeDM->caption().toStdString(), "0,00 DM");
    EXPECT_EQ(w.PEinheiten->caption().toStdString(), "0");
    EXPECT_EQ(Einheiten, 0);
    for (TPanel *p : w.zaehlerAnzeigen())
        EXPECT_EQ(fontColorOf(p), SchriftfarbeNormal) << p->objectName().toStdString();
}

TEST_F(AnzeigeTest, DoubleClickWithCityPlusShowsTheBudget)
{
    TFMain &w = open();
    w.CBCityPlus->setChecked(true);
    ASSERT_TRUE(w.CBCityPlus->checked());
    // The expected caption below depends on this budget: no units used, with the 400 in brackets.
    ASSERT_EQ(CityPlusBudget, 400);
    test::doubleClick(w.PRestzeit, Qt::LeftButton);
    EXPECT_EQ(w.PEinheiten->caption().toStdString(), "0 (400)");
}

TEST_F(AnzeigeTest, DoubleClickOnTheDateOrToolBarTogglesTheToolBar)
{
    TFMain &w = open();
    // Compared with the state found, so the test holds whichever way the tool bar starts; the
    // second double click, on another control, must bring that state back.
    const bool vorher = w.MSymbolleiste->checked();
    test::doubleClick(w.LTime, Qt::LeftButton);
    EXPECT_EQ(w.MSymbolleiste->checked(), !vorher);
    test::doubleClick(w.PDatumZeit, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(w.MSymbolleiste->checked(), vorher);
}

TEST_F(AnzeigeTest, DoubleClickOnAGroupBoxTogglesTheTariffPanel)
{
    TFMain &w = open();
    const bool vorher = w.MTarifbereichzeigen->checked();
    test::doubleClick(w.GroupBox1, Qt::LeftButton, {}, QPoint(3, 3));
    // The mark is read after five simulated seconds and the pending events, which leaves room for
    // a toggle that takes several timer steps and lets it finish before the next double click.
    scheduler.advance(5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.MTarifbereichzeigen->checked(), !vorher);
    test::doubleClick(w.LEinheitenlaenge, Qt::LeftButton);
    scheduler.advance(5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.MTarifbereichzeigen->checked(), vorher);
}

TEST_F(AnzeigeTest, CtrlTabCyclesTheTabsWhileTheTariffPanelIsOut)
{
    // Written before the opening, since the window takes its state from the settings then; a
    // visible ButtonArrowUp confirms that the panel is out.
    writeIni("[Extras]\nGroß=Ja\n");
    TFMain &w = open();
    ASSERT_TRUE(visibleFlag(w.ButtonArrowUp));
    // Tab 7 is the last one, so a step forward must wrap to 0, and the step back with Shift from
    // there must wrap to 7 again.
    w.TabSet->setTabIndex(7);
    int key = Qt::Key_Tab;
    w.FormKeyUp(&w, key, ssCtrl);
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    // Set afresh before each call, so that a handler that changes the key it is given can't spoil
    // the next step.
    key = Qt::Key_Tab;
    w.FormKeyUp(&w, key, ssCtrl | ssShift);
    EXPECT_EQ(w.TabSet->tabIndex(), 7);
    key = Qt::Key_Tab;
    // Shift alone, and Ctrl together with Alt below, must leave the tab where it is.
    w.FormKeyUp(&w, key, ssShift);
    EXPECT_EQ(w.TabSet->tabIndex(), 7);
    key = Qt::Key_Tab;
    w.FormKeyUp(&w, key, ssCtrl | ssAlt);
    EXPECT_EQ(w.TabSet->tabIndex(), 7);
    // Through the keyboard: the release reaches the form.
    w.TabSet->setTabIndex(1);
    // Sends both press and release, and the tab must move by exactly one, from 1 to 2; a step on
    // each would end at 3.
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.TabSet->tabIndex(), 2);

    // While this flag is set the same key must be ignored, so the tab stays at 2.
    TarifGewechselt = true;
    key = Qt::Key_Tab;
    w.FormKeyUp(&w, key, ssCtrl);
    EXPECT_EQ(w.TabSet->tabIndex(), 2);
}

TEST_F(AnzeigeTest, CtrlTabDoesNothingWithTheTariffPanelIn)
{
    writeIni("[Extras]\nGroß=Nein\n");
    TFMain &w = open();
    ASSERT_FALSE(visibleFlag(w.ButtonArrowUp));
    // Whatever tab the window opened with must remain; the handler is called directly, just as in
    // the test with the panel out, so the panel's state makes the difference.
    const int vorher = w.TabSet->tabIndex();
    int key = Qt::Key_Tab;
    w.FormKeyUp(&w, key, ssCtrl);
    EXPECT_EQ(w.TabSet->tabIndex(), vorher);
}

} // namespace
} // namespace qb::testing
