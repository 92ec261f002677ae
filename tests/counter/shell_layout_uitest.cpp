// The window's height rule and its slides: the tool bar and the tariff panel
// round by round at the configured steps, a step below 1, no animation;
// showing what is shown and hiding what is hidden; the menu bar hidden with
// every panel shown; the menu keys while the menu bar is hidden; the date
// panel's two looks.
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <vector>
#include "counterfixture.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

// The heights a widget takes, one per resize, in order.
class Hoehen : public QObject {
public:
    // An event filter sees the resize without the widget's class having to be changed. Recording
    // starts with the construction, so earlier resizes are not in the list.
    explicit Hoehen(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    // Uses the widget, which must therefore outlive the recorder.
    ~Hoehen() override { m_w->removeEventFilter(this); }
    std::vector<int> werte;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_w && e->type() == QEvent::Resize)
            werte.push_back(static_cast<QResizeEvent *>(e)->size().height());
        // False passes the event on; true would keep the resize from the widget and so disturb the
        // slide being measured.
        return false;
    }

private:
    QWidget *m_w;
};

// The heights of the main panel, the tariff panel and the tool bar. Together they give the client
// heights met below: 168 alone, 201 with the tool bar, 338 with all three.
constexpr int Haupt = 168, Tarife = 137, Symbol = 33;

class Layout : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }

    // Lists the heights from von to bis, both included, upwards or downwards by the sign of
    // schritt. A bis that is not hit exactly is left out, and a schritt of 0 must not be passed,
    // as the loop could then run without end. folge(32, -1, 0) gives the 33 values 32 to 0.
    static std::vector<int> folge(int von, int schritt, int bis)
    {
        std::vector<int> v;
        for (int h = von; schritt > 0 ? h <= bis : h >= bis; h += schritt)
            v.push_back(h);
        return v;
    }
};

// --- the tool bar ----------------------------------------------------------------

struct Symbolfahrt {
    const char *name;
    bool zeigen; // else hide
    // Goes into a 16-bit unsigned setting, so a row must not hold a negative step. Rows without
    // animation take one jump whatever the step is.
    int schritt;
    bool animation;
    std::vector<int> symbol; // heights of PSymbol, round by round, and the last one
    std::vector<int> client; // client heights above the main panel's
};

// Works on its own copy, so the shared table row stays as it is.
std::vector<int> plus(std::vector<int> v, int d)
{
    for (int &x : v)
        x += d;
    return v;
}

// The two lists differ where a hiding slide overshoots. At step 10 the client area goes to 168 - 7
// = 161 and is then put back to 168, two resizes, while the panel cannot get lower than 0 and
// reports that height once. Step 3 lands exactly on the end (33 = 11 * 3), so no correcting resize
// follows.
const Symbolfahrt symbolfahrten[] = {
    // 3, 6, ... 33: eleven rounds.
    {"show_step_3", true, 3, true,
     {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33},
     {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33}},
    // 10, 20, 30, 40: four rounds, then back to 33.
    {"show_step_10", true, 10, true, {10, 20, 30, 40, 33}, {10, 20, 30, 40, 33}},
    // 23, 13, 3, then below 0: four rounds, ending at 0.
    {"hide_step_10", false, 10, true, {23, 13, 3, 0}, {23, 13, 3, -7, 0}},
    {"hide_step_3", false, 3, true, {30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0},
     {30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0}},
    {"show_without_animation", true, 3, false, {33}, {33}},
    {"hide_without_animation", false, 3, false, {0}, {0}},
};

class Symbolleiste : public Layout, public ::testing::WithParamInterface<Symbolfahrt> {};

TEST_P(Symbolleiste, SlidesRoundByRound)
{
    const Symbolfahrt &f = GetParam();
    TFMain &w = open();
    // SymbolleisteSchieben() has no direction argument: it hides a shown tool bar and shows a
    // hidden one. A fresh window has the bar shown, so a hiding row can start at once and a
    // showing row needs the bar hidden first.
    if (!f.zeigen)
        ASSERT_TRUE(visibleFlag(w.PSymbol));
    else {
        // Entry 3 belongs to hiding; switched off, the preparing call jumps to the end in one go.
        GleitAnimation[3] = false;
        w.SymbolleisteSchieben();
        ASSERT_FALSE(visibleFlag(w.PSymbol));
    }
    ASSERT_EQ(w.ClientHeight(), Haupt + (f.zeigen ? 0 : Symbol));
    // In both arrays entry 2 is for showing the tool bar and entry 3 for hiding it, so only the
    // direction under test is set.
    GleitSchritte[f.zeigen ? 2 : 3] = static_cast<std::uint16_t>(f.schritt);
    GleitAnimation[f.zeigen ? 2 : 3] = f.animation;
    // Created after the preparation, otherwise the resizes of the first hiding would stand at the
    // front of both lists.
    Hoehen symbol(w.PSymbol), client(w.clientArea());

    w.SymbolleisteSchieben();

    EXPECT_EQ(symbol.werte, f.symbol);
    // The table counts from the main panel's bottom, so 168 is added: -7 in the row means a client
    // height of 161.
    EXPECT_EQ(client.werte, plus(f.client, Haupt));
    EXPECT_EQ(visibleFlag(w.PSymbol), f.zeigen);
    EXPECT_EQ(w.ClientHeight(), Haupt + (f.zeigen ? Symbol : 0));
    EXPECT_EQ(w.PHaupt->y(), f.zeigen ? Symbol : 0);
    // The tariff panel hangs below the main panel and must move with it, whether or not the window
    // is high enough to show it.
    EXPECT_EQ(w.PTarife->y(), w.PHaupt->y() + Haupt);
}

INSTANTIATE_TEST_SUITE_P(Fahrten, Symbolleiste, ::testing::ValuesIn(symbolfahrten),
                         [](const ::testing::TestParamInfo<Symbolfahrt> &i) { return std::string(i.param.name); });

TEST_F(Layout, AStepBelowOneSlidesOnePixelARound)
{
    TFMain &w = open();
    // Set after open(), past the reading of the settings file, so that the slides themselves have
    // to cope with 0.
    for (auto &s : GleitSchritte)
        s = 0; // only from a hand-edited file (the reading takes it as 1)
    Hoehen client(w.clientArea());
    w.SymbolleisteSchieben();
    // From 200 down to 168; the starting height 201 is no resize and does not appear.
    EXPECT_EQ(client.werte, plus(folge(Symbol - 1, -1, 0), Haupt)); // 33 rounds
    EXPECT_EQ(w.ClientHeight(), Haupt);

    client.werte.clear();
    w.TarifbereicheAusfahren();
    // The tool bar is hidden by now, so the slide starts from 168 and runs 169 to 305.
    EXPECT_EQ(client.werte, folge(Haupt + 1, 1, Haupt + Tarife));
    EXPECT_EQ(w.ClientHeight(), Haupt + Tarife);
}

// --- the tariff panel --------------------------------------------------------------

TEST_F(Layout, TheTariffPanelSlidesOutAndInByItsSteps)
{
    TFMain &w = open();
    // The client height without the tariff panel, 201, and at the same time the place where that
    // panel begins.
    const int oben = Haupt + Symbol;
    // Entry 0 is the step for sliding the tariff panel out, entry 1 the one for sliding it in. The
    // animation is not switched here, so the test depends on it being on after open().
    GleitSchritte[0] = 10;
    GleitSchritte[1] = 3;
    Hoehen client(w.clientArea());

    w.TarifbereicheAusfahren();
    // 10 ... 140, then back to 137: fourteen rounds.
    std::vector<int> aus = folge(oben + 10, 10, oben + 140);
    // The last round reaches 201 + 140 = 341, three pixels too far, and one more resize sets 338.
    aus.push_back(oben + Tarife);
    EXPECT_EQ(client.werte, aus);
    EXPECT_TRUE(visibleFlag(w.ButtonArrowUp));
    EXPECT_FALSE(visibleFlag(w.ButtonArrowDown));
    EXPECT_TRUE(w.MTarifbereichzeigen->checked());
    // The panel ends where it also stands after sliding in; it is the window's height that
    // uncovers or covers it.
    EXPECT_EQ(w.PTarife->y(), oben);
    EXPECT_EQ(w.ClientHeight(), oben + Tarife);

    client.werte.clear();
    w.TarifbereicheEinfahren();
    // 134 ... 2, then below 0 (-1), then the main panel's bottom: 46 rounds.
    std::vector<int> ein = folge(oben + Tarife - 3, -3, oben - 1);
    // From 335 in steps of 3 the 46th value is 200, one pixel short of the main panel's bottom, so
    // a last resize to 201 is expected.
    ein.push_back(oben);
    EXPECT_EQ(client.werte, ein);
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp));
    EXPECT_TRUE(visibleFlag(w.ButtonArrowDown));
    EXPECT_FALSE(w.MTarifbereichzeigen->checked());
    EXPECT_EQ(w.PTarife->y(), oben);
    EXPECT_EQ(w.ClientHeight(), oben);
}

TEST_F(Layout, HidingWhatIsHiddenDoesNothingAndShowingWhatIsShownOnlyFreesTheOnlineItem)
{
    // The online box in use, so that its popup item shows.
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n"
             "[Optionen]\nCityTarife=Nein,Nein,Nein,Nein,128,6250335,400,21,Ja,3,Nein,\n");
    TFMain &w = open();
    Hoehen client(w.clientArea());
    w.TarifbereicheEinfahren();
    EXPECT_TRUE(client.werte.empty());
    EXPECT_FALSE(w.MTarifbereichzeigen->checked());

    GleitAnimation[0] = false;
    w.TarifbereicheAusfahren();
    // Drops the resize from the real showing, so that the list proves the repeated call changes no
    // height.
    client.werte.clear();
    // Disabled by hand to make the one effect of a repeated showing visible: the call must enable
    // the item again.
    w.MOnlineZuschlag->setEnabled(false);
    w.TarifbereicheAusfahren();
    EXPECT_TRUE(client.werte.empty());
    EXPECT_TRUE(w.MTarifbereichzeigen->checked());
    EXPECT_TRUE(w.MOnlineZuschlag->isEnabled()); // the first tab is active

    // Leaving the first tab disables the item, and a repeated showing must then leave it disabled.
    // Enabling it without looking at the tab would fail here.
    w.TabSet->setTabIndex(1);
    ASSERT_FALSE(w.MOnlineZuschlag->isEnabled());
    w.TarifbereicheAusfahren();
    EXPECT_FALSE(w.MOnlineZuschlag->isEnabled());
}

TEST_F(Layout, TheArrowButtonsAndTheMenuItemSwitchThePanel)
{
    TFMain &w = open();
    // Without animation a click reaches the final height in one step.
    GleitAnimation = {false, false, false, false};
    w.ButtonArrowDown->click();
    EXPECT_EQ(w.ClientHeight(), Symbol + Haupt + Tarife);
    w.ButtonArrowUp->click();
    EXPECT_EQ(w.ClientHeight(), Symbol + Haupt);
    w.MTarifbereichzeigen->trigger();
    EXPECT_EQ(w.ClientHeight(), Symbol + Haupt + Tarife);
    // This item toggles as well: the panel is shown at this point, so it goes away.
    w.MTarifbereichwhlen->trigger();
    EXPECT_EQ(w.ClientHeight(), Symbol + Haupt);
}

// --- the menu bar ---------------------------------------------------------------------

TEST_F(Layout, TheMenuBarHiddenWithAllPanelsShownKeepsThePanelsSize)
{
    TFMain &w = open();
    GleitAnimation = {false, false, false, false};
    w.TarifbereicheAusfahren();
    const int alle = Symbol + Haupt + Tarife;
    ASSERT_EQ(w.ClientHeight(), alle);
    // Height() takes in the menu bar, ClientHeight() does not. Hiding the bar must therefore lower
    // the first by exactly the bar's height and leave the second alone.
    const int mitLeiste = w.Height();
    // Has to be read while the bar is still visible, as both later comparisons need its height.
    const int leiste = w.menuBarHeight();
    ASSERT_GT(leiste, 0);

    w.MenueVerbergen->trigger();

    EXPECT_FALSE(MenueSichtbar);
    EXPECT_FALSE(w.MDatei->menuAction()->isVisible());
    EXPECT_EQ(w.ClientHeight(), alle);
    EXPECT_EQ(w.Height(), mitLeiste - leiste);
    EXPECT_EQ(w.clientArea()->y(), 0);
    EXPECT_EQ(w.MenueleisteZeigen->text().toStdString(), "&Menü anzeigen");

    w.MenueleisteZeigen->trigger();

    EXPECT_TRUE(MenueSichtbar);
    EXPECT_EQ(w.ClientHeight(), alle);
    EXPECT_EQ(w.Height(), mitLeiste);
    EXPECT_EQ(w.clientArea()->y(), leiste);
    EXPECT_EQ(w.MenueleisteZeigen->text().toStdString(), "&Menü verbergen");
}

TEST_F(Layout, MenuKeysKeepWorkingWhileTheMenuBarIsHidden)
{
    TFMain &w = open();
    // Simulated shortcuts take effect only in the active window, hence the activation and the wait
    // before the first key.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.MenueAnzeigen(false);

    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.zaehltGerade());
    // The same key starts and stops the counting, so the second press also proves that the first
    // was handled just once.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.zaehltGerade());

    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(MenueSichtbar);
    EXPECT_TRUE(w.MainMenu->isVisible());
}

TEST_F(Layout, TheToolBarCommandsSlideItAndNameTheDatePanelItem)
{
    TFMain &w = open();
    GleitAnimation = {false, false, false, false};
    w.Symbolleisteentfernen1->trigger();
    EXPECT_FALSE(visibleFlag(w.PSymbol));
    // Check mark and caption say different things: the mark gives the present state, the caption
    // what the next click will do.
    EXPECT_FALSE(w.MSymbolleiste->checked());
    EXPECT_EQ(w.MSymbolleisteanzeigen->text().toStdString(), "S&ymbolleiste zeigen");
    EXPECT_EQ(w.ClientHeight(), Haupt);
    w.MSymbolleisteanzeigen->trigger();
    EXPECT_TRUE(visibleFlag(w.PSymbol));
    EXPECT_TRUE(w.MSymbolleiste->checked());
    EXPECT_EQ(w.MSymbolleisteanzeigen->text().toStdString(), "S&ymbolleiste verbergen");
    EXPECT_EQ(w.ClientHeight(), Haupt + Symbol);
}

// --- the date panel -------------------------------------------------------------------

TEST_F(Layout, TheOldstyleItemToggledTwicePutsTheDatePanelBack)
{
    TFMain &w = open();
    // Position and colour are copied before the first toggle; the second toggle must bring back
    // exactly these values, height and width included.
    const QRect platz = w.PDatumZeit->geometry();
    const TColor farbe = w.PDatumZeit->color();
    w.PMErscheinungsbildOldstyle->trigger();
    EXPECT_TRUE(w.PMErscheinungsbildOldstyle->checked());
    EXPECT_EQ(w.PDatumZeit->y(), platz.y() + 2);
    EXPECT_EQ(w.PDatumZeit->color(), w.PHaupt->color());
    EXPECT_EQ(w.PDatumZeit->bevelInner(), TPanelBevel::bvNone);
    w.PMErscheinungsbildOldstyle->trigger();
    EXPECT_EQ(w.PDatumZeit->geometry(), platz);
    EXPECT_EQ(w.PDatumZeit->color(), farbe);
    EXPECT_EQ(w.PDatumZeit->bevelInner(), TPanelBevel::bvLowered);
}

} // namespace
} // namespace qb::testing
