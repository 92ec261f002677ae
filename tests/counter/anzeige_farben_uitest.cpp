// The font and colour commands of the display popups and the blinking lamps.
#include <QTest>
#include <functional>
#include <optional>
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "tests/counter/counterfixture.h"

namespace qb::testing {
namespace {

// Swaps the colour and font dialogs for functions that note the value they were started with and
// answer at once with what the test put in farbe or schrift. A test sets the answer, triggers a
// menu item, then looks at both the recorded start value and the result in the window. An answer
// stays in force until the test sets another, so several triggers in a row can share it.
class AnzeigePicker : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        setColorPicker([this](QWidget *, TColor current) -> std::optional<TColor> {
            farbStarts.push_back(current);
            // Notes true when the latest recorded stay-on-top change was "off". With no change
            // recorded it notes false, so a test that relies on this must switch stay-on-top on
            // first.
            farbOnTop.push_back(onTop.count() > 0 && !onTop.changes().back().onTop);
            return farbe;
        });
        setFontPicker([this](QWidget *, const TFont &current) -> std::optional<TFont> {
            schriftStarts.push_back(current);
            return schrift;
        });
    }
    void TearDown() override
    {
        // The pickers capture this, so they have to be taken out before the fixture is gone; a
        // later dialog would otherwise run into a dead object.
        setColorPicker({});
        setFontPicker({});
        CounterWindowTest::TearDown();
    }

    // Closes (which saves), clears what the window holds and opens again.
    TFMain &wiederOeffnen()
    {
        EXPECT_TRUE(closeWindow());
        // The order matters: the window saves while it still exists, then it and the values kept
        // outside it are dropped. Without the resets a colour such as BalkenFarbe[0] could survive
        // in memory and the check after reopening would pass with nothing saved. References to the
        // old window are dead from here on; callers go on with the returned one.
        window.reset();
        resetFhaupt();
        resetFarben();
        return open();
    }

    std::optional<TColor> farbe;  // nullopt: Abbrechen
    std::optional<TFont> schrift; // nullopt: Abbrechen
    std::vector<TColor> farbStarts;
    std::vector<bool> farbOnTop; // stay-on-top was off while the dialog ran
    std::vector<TFont> schriftStarts;
};

struct FarbBefehl {
    const char *name;
    // A pointer to member, because the table is built before there is a window; the test binds it
    // with w.*b.item.
    TMenuItem *TFMain::*item;
    // Takes the window as an argument so that the same row can read the value from the first
    // window and again from the reopened one.
    std::function<TColor(TFMain &)> wert;
};

// Each wert reads the place where the command's result lives: the bar and start button colours are
// globals, so their rows ignore the window, while the backgrounds are read from the control
// itself.
const FarbBefehl farbBefehle[] = {
    {"Balken20", &TFMain::bis20, [](TFMain &) { return BalkenFarbe[0]; }},
    {"Balken40", &TFMain::bis40, [](TFMain &) { return BalkenFarbe[1]; }},
    {"Balken60", &TFMain::bis60, [](TFMain &) { return BalkenFarbe[2]; }},
    {"Balken80", &TFMain::bis80, [](TFMain &) { return BalkenFarbe[3]; }},
    {"Balken100", &TFMain::bis100, [](TFMain &) { return BalkenFarbe[4]; }},
    {"Balkenhintergrund", &TFMain::HintergrundBalkenFarbe, [](TFMain &w) { return w.Gauge1->backColor(); }},
    {"Zaehlerhintergrund", &TFMain::Hintergrundfarbe1, [](TFMain &w) { return w.PVerbindungsDauer->color(); }},
    {"StartknopfGestoppt", &TFMain::MPUSchriftfarbewennaus, [](TFMain &) { return StartknopfFarbeAus; }},
    {"StartknopfZaehlen", &TFMain::MPUSchriftfarbewennein, [](TFMain &) { return StartknopfFarbeEin; }},
    {"Tarifzeile", &TFMain::PopMenuHintergrundfarbe, [](TFMain &w) { return w.PInfo->color(); }},
    {"Datum", &TFMain::PMDatumHintergrundfarbe, [](TFMain &w) { return w.PDatumZeit->color(); }},
};

void PrintTo(const FarbBefehl &b, std::ostream *os) { *os << b.name; }

class AnzeigeFarbe : public AnzeigePicker, public ::testing::WithParamInterface<FarbBefehl> {};

TEST_P(AnzeigeFarbe, PickedColourIsKeptAndSavedCancelChangesNothing)
{
    const FarbBefehl &b = GetParam();
    TFMain &w = open();
    TMenuItem *item = w.*b.item;
    ASSERT_TRUE(item->isEnabled());
    const TColor alt = b.wert(w);

    // The cancel comes first, while the old value is still in place: the dialog must have been
    // started with that value and must leave it alone.
    farbe = std::nullopt;
    item->trigger();
    ASSERT_EQ(farbStarts.size(), 1u);
    EXPECT_EQ(farbStarts[0], alt);
    EXPECT_EQ(b.wert(w), alt);

    // The new colour has to differ from the old one, or a command that does nothing would pass. An
    // old value of 0x123456 gives 0x654321, anything else gives 0x123456.
    const TColor neu = alt == 0x123456 ? 0x654321 : 0x123456;
    farbe = neu;
    item->trigger();
    EXPECT_EQ(b.wert(w), neu);

    TFMain &w2 = wiederOeffnen();
    EXPECT_EQ(b.wert(w2), neu);
}

// The row names become part of the test names, which may hold only ASCII letters, digits and
// underscores and must be unique; hence "Zaehler" without an umlaut.
INSTANTIATE_TEST_SUITE_P(Popups, AnzeigeFarbe, ::testing::ValuesIn(farbBefehle),
                         [](const auto &info) { return std::string(info.param.name); });

struct SchriftBefehl {
    const char *name;
    TMenuItem *TFMain::*item;
    std::function<TFont(TFMain &)> wert;
};

// The two date fonts are read from members of the window, not from a control, so their rows don't
// depend on which of the two is on display.
const SchriftBefehl schriftBefehle[] = {
    {"Zaehler", &TFMain::Schriftformatieren1, [](TFMain &w) { return fontOf(w.PVerbindungsDauer); }},
    {"Tarifzeile", &TFMain::PopSchriftformatieren, [](TFMain &w) { return fontOf(w.PInfo); }},
    {"DatumWerktags", &TFMain::MSchriftDatumWerktags, [](TFMain &w) { return w.DatumSchriftWerktag; }},
    {"DatumSonntags", &TFMain::MSchriftDatumSonntags, [](TFMain &w) { return w.DatumSchriftSonntag; }},
    {"Uhrzeit", &TFMain::MSchriftUhrzeit, [](TFMain &w) { return fontOf(w.LTime); }},
};

void PrintTo(const SchriftBefehl &b, std::ostream *os) { *os << b.name; }

class AnzeigeSchrift : public AnzeigePicker, public ::testing::WithParamInterface<SchriftBefehl> {};

TEST_P(AnzeigeSchrift, PickedFontIsKeptAndSavedCancelChangesNothing)
{
    const SchriftBefehl &b = GetParam();
    TFMain &w = open();
    TMenuItem *item = w.*b.item;
    ASSERT_TRUE(item->isEnabled());
    const TFont alt = b.wert(w);

    schrift = std::nullopt;
    item->trigger();
    ASSERT_EQ(schriftStarts.size(), 1u);
    EXPECT_EQ(schriftStarts[0], alt);
    EXPECT_EQ(b.wert(w), alt);

    const TFont neu(QStringLiteral("Courier New"), 14, TFontStyles {true, false, false, false}, 0x008000);
    schrift = neu;
    item->trigger();
    EXPECT_EQ(b.wert(w), neu);

    TFMain &w2 = wiederOeffnen();
    // After the round trip through the settings the font is compared property by property: name,
    // size, bold and colour. Full equality is asked only before the reopening.
    const TFont gelesen = b.wert(w2);
    EXPECT_EQ(gelesen.name().toStdString(), "Courier New");
    EXPECT_EQ(gelesen.size(), 14);
    EXPECT_TRUE(gelesen.style().Bold);
    EXPECT_EQ(gelesen.color(), 0x008000);
}

INSTANTIATE_TEST_SUITE_P(Popups, AnzeigeSchrift, ::testing::ValuesIn(schriftBefehle),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnzeigePicker, DialogsRunWithStayOnTopOffAndItComesBackAfterwards)
{
    TFMain &w = open();
    w.MImVordergrund->trigger();
    // Switching the mark on has itself recorded a change; dropping it leaves just the changes made
    // around the dialog.
    onTop.clear();
    farbe = 0x112233;
    w.PopMenuHintergrundfarbe->trigger();
    ASSERT_EQ(farbOnTop.size(), 1u);
    EXPECT_TRUE(farbOnTop[0]);
    // One change to off before the dialog and one back to on after it make at least two, with "on"
    // as the last.
    ASSERT_GE(onTop.count(), 2);
    EXPECT_TRUE(onTop.changes().back().onTop);
    onTop.clear();
    schrift = TFont();
    w.MSchriftUhrzeit->trigger();
    ASSERT_GE(onTop.count(), 2);
    // The font picker keeps no stay-on-top record of its own, so the first change in the list has
    // to show that it was switched off.
    EXPECT_FALSE(onTop.changes().front().onTop);
    EXPECT_TRUE(onTop.changes().back().onTop);
}

TEST_F(AnzeigePicker, CounterPanelsTakeTheColourAndFontTogether)
{
    TFMain &w = open();
    farbe = 0x00A0B0;
    w.Hintergrundfarbe1->trigger();
    const TFont neu(QStringLiteral("Arial"), 12, {}, clNavy);
    schrift = neu;
    w.Schriftformatieren1->trigger();
    // Colour and font were each picked once, through a single command, yet each panel must carry
    // both; the font pick, coming second, must not undo the background.
    for (TPanel *p : w.zaehlerAnzeigen()) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_EQ(p->color(), 0x00A0B0);
        EXPECT_EQ(fontOf(p), neu);
    }
    // The colour inside the picked font also becomes the normal text colour, which the panels
    // return to after a warning.
    EXPECT_EQ(SchriftfarbeNormal, clNavy);
}

TEST_F(AnzeigePicker, FontPickerDuringAWarningStartsFromTheNormalColour)
{
    TFMain &w = open();
    const TColor normal = SchriftfarbeNormal;
    // Paints the panels red without touching SchriftfarbeNormal, so that the shown and the normal
    // colour differ. Were the dialog started from the shown font, confirming it unchanged would
    // make red the normal colour.
    for (TPanel *p : w.zaehlerAnzeigen())
        applyFontColor(p, clRed); // the cost warning
    schrift = std::nullopt;
    w.Schriftformatieren1->trigger();
    ASSERT_EQ(schriftStarts.size(), 1u);
    EXPECT_EQ(schriftStarts[0].color(), normal);
    EXPECT_EQ(SchriftfarbeNormal, normal);
    EXPECT_EQ(fontColorOf(w.PSummeDM), clRed);

    // Starts from the font the dialog was given and changes its colour alone, as a user would who
    // picks just a new colour.
    TFont neu = schriftStarts[0];
    neu.setColor(clGreen);
    schrift = neu;
    w.Schriftformatieren1->trigger();
    EXPECT_EQ(SchriftfarbeNormal, clGreen);
    EXPECT_EQ(fontColorOf(w.PSummeDM), clRed); // the warning shows until the tick decides
}

TEST_F(AnzeigePicker, StartButtonColoursShowOnlyInTheirState)
{
    TFMain &w = open();
    ASSERT_FALSE(w.zaehltGerade());
    farbe = 0x00AA00;
    w.MPUSchriftfarbewennein->trigger(); // counting colour while stopped: not yet
    EXPECT_NE(fontColorOf(w.ButtonStart), 0x00AA00);
    farbe = 0x0000AA;
    w.MPUSchriftfarbewennaus->trigger();
    EXPECT_EQ(fontColorOf(w.ButtonStart), 0x0000AA);

    // The click starts the count, and the colour picked earlier for that state, 0x00AA00, must now
    // appear without another pick.
    QTest::mouseClick(w.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(w.zaehltGerade());
    EXPECT_EQ(fontColorOf(w.ButtonStart), 0x00AA00);
    farbe = 0xAA0000;
    w.MPUSchriftfarbewennaus->trigger(); // stopped colour during a call: not yet
    EXPECT_EQ(fontColorOf(w.ButtonStart), 0x00AA00);
    // Stopping must show the latest stopped colour, 0xAA0000, which was picked during the call,
    // and not the earlier 0x0000AA.
    QTest::mouseClick(w.ButtonStart, Qt::LeftButton);
    EXPECT_EQ(fontColorOf(w.ButtonStart), 0xAA0000);
}

TEST_F(AnzeigePicker, BarColourPickedWhileStoppedWaitsForTheNextGaugeUpdate)
{
    TFMain &w = open();
    const TColor vorher = w.Gauge1->foreColor();
    farbe = vorher == 0x00BB00 ? 0x00CC00 : 0x00BB00;
    // All five bar colours are changed, so the one the gauge is using is among them whatever its
    // level; its shown colour must still stay as it was.
    for (TMenuItem *m : {w.bis20, w.bis40, w.bis60, w.bis80, w.bis100})
        m->trigger();
    EXPECT_EQ(w.Gauge1->foreColor(), vorher);
    for (TColor c : BalkenFarbe)
        EXPECT_EQ(c, *farbe);
}

TEST_F(AnzeigePicker, DateBackgroundIsKeptForTheSave)
{
    TFMain &w = open();
    farbe = 0x00CCDD;
    w.PMDatumHintergrundfarbe->trigger();
    EXPECT_EQ(DatumHintergrund, 0x00CCDD);
    ASSERT_TRUE(closeWindow());
    // The colour is stored as a decimal number: 0x00CCDD is 204 * 256 + 221 = 52445. The line
    // break in the search text keeps a longer number with the same beginning from matching.
    EXPECT_NE(iniText().find("Schriften8=52445\n"), std::string::npos);
}

using AnzeigeLampen = CounterWindowTest;

TEST_F(AnzeigeLampen, LampsAlternateOncePerIntervalAndAThirdColourTurnsOff)
{
    TFMain &w = open();
    struct Lampe {
        const char *name;
        TPanel *panel;
        TTimer *timer;
        TColor ein, aus;
    };
    // The rows copy the colours, so they are built after the window is open.
    const Lampe lampen[] = {{"PLED", w.PLED, w.TimerLED, LEDFarbeEin, LEDFarbeAus},
                            {"PWarnLED", w.PWarnLED, w.TimerWarnLED, WarnLEDFarbeEin, WarnLEDFarbeAus}};
    for (const Lampe &l : lampen) {
        SCOPED_TRACE(l.name);
        ASSERT_NE(l.ein, l.aus);
        // Starting from the off colour fixes the sequence: the first tick must give ein, the
        // second aus, the third ein.
        l.panel->setColor(l.aus);
        l.timer->setEnabled(true);
        const int t = l.timer->Interval();
        ASSERT_GT(t, 0);
        scheduler.advance(t);
        EXPECT_EQ(l.panel->color(), l.ein);
        scheduler.advance(t);
        EXPECT_EQ(l.panel->color(), l.aus);
        scheduler.advance(t);
        EXPECT_EQ(l.panel->color(), l.ein);
        // A colour that is neither ein nor aus counts as lit: a tick turns aus into ein and this
        // one into aus, so a lamp left with an outdated colour finds its way back.
        l.panel->setColor(0x123456); // the options changed the colours meanwhile
        scheduler.advance(t);
        EXPECT_EQ(l.panel->color(), l.aus);
        // Stopped so that this lamp doesn't go on ticking while the next one is stepped through
        // its own intervals.
        l.timer->setEnabled(false);
    }
}

} // namespace
} // namespace qb::testing
