// The event rules of the controls: a handler runs for the program's changes
// as for the user's, once per real change and never for the same value; the
// user's errors go to the report, the program's reach the program.
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/ui/checkbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/tabset.h"

using namespace qb;

namespace {

// A control with its handler counting, and a setter for the value steps.
struct Probe {
    // Owns the control. The setter beside it holds a bare pointer to the same object and must not
    // be called once this is gone.
    std::unique_ptr<QWidget> control;
    std::function<void(int)> set;
};

// One control with the values to set and the running total of handler calls expected after each,
// so both lists have the same length. It holds a factory rather than a finished Probe because the
// test framework copies the rows, and a Probe with its unique_ptr cannot be copied.
struct ChangeRow {
    const char *name;
    std::function<Probe(int &count)> make;
    std::vector<int> values;
    std::vector<int> counts; // after each value
};

std::vector<ChangeRow> changeRows()
{
    return {
        {"check_box_checked",
         [](int &count) {
             auto *c = new TCheckBox;
             c->OnClick = [&count](QObject *) { ++count; };
             return Probe{std::unique_ptr<QWidget>(c), [c](int v) { c->setChecked(v != 0); }};
         },
         {1, 1, 0, 0, 1},
         {1, 1, 2, 2, 3}},
        {"radio_group_index_clear_fires_nothing",
         [](int &count) {
             // Clearing is silent, choosing is not: 2 fires, 2 again does not, 0 fires, both -1
             // steps leave the total at 2, then 1 and 3 bring it to 4. The final 9 is cut to the
             // last index 3, which is already chosen, so the total stays 4.
             auto *g = new TRadioGroup;
             g->setItems({"&City", "R &50", "R &200", "&Fern"});
             g->OnClick = [&count](QObject *) { ++count; };
             return Probe{std::unique_ptr<QWidget>(g), [g](int v) { g->setItemIndex(v); }};
         },
         {2, 2, 0, -1, -1, 1, 3, 9},
         {1, 1, 2, 2, 2, 3, 4, 4}},
        {"spin_edit_value",
         [](int &count) {
             // The range is set before the handler, so only the steps are counted. The first 0
             // equals the starting value and fires nothing; 20000 is cut to 9999 and fires once,
             // and the second 20000 ends at the same 9999.
             auto *s = new TSpinEdit;
             s->setMinValue(0);
             s->setMaxValue(9999);
             s->OnChange = [&count](QObject *) { ++count; };
             return Probe{std::unique_ptr<QWidget>(s), [s](int v) { s->setValue(v); }};
         },
         {0, 5, 5, 6, 20000, 20000},
         {0, 1, 1, 2, 3, 3}},
        {"tab_set_index",
         [](int &count) {
             // The first 0 fires, so a newly filled tab set has no tab chosen. Unlike the radio
             // group, going back to -1 counts as a change here and brings the total to 3.
             auto *t = new TTabSet;
             t->setTabs({"Deutschland", "Mobilfunk", "0137/8"});
             t->OnClick = [&count](QObject *) { ++count; };
             return Probe{std::unique_ptr<QWidget>(t), [t](int v) { t->setTabIndex(v); }};
         },
         {0, 0, 2, 2, -1},
         {1, 1, 2, 2, 3}},
    };
}

class ProgramChange : public ::testing::TestWithParam<ChangeRow> {};

} // namespace

TEST_P(ProgramChange, FiresOncePerRealChange)
{
    const ChangeRow &row = GetParam();
    int count = 0;
    // Declared after count, so the control goes first and its handler never holds a reference to a
    // dead counter.
    Probe probe = row.make(count);
    for (size_t i = 0; i < row.values.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << " value " << row.values[i]);
        probe.set(row.values[i]);
        EXPECT_EQ(count, row.counts[i]);
    }
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Controls, ProgramChange, ::testing::ValuesIn(changeRows()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RadioGroup, ButtonsShowTheIndexAndClearToNone)
{
    TRadioGroup g;
    g.resize(145, 89);
    g.setItems({"&City", "Region &50", "Region &200", "&Fern"});
    // Reads the buttons themselves, so that the stored index and what is shown are checked apart
    // from each other.
    auto checkedButtons = [&g] {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (g.button(i)->isChecked())
                on.push_back(i);
        return on;
    };
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_EQ(checkedButtons(), std::vector<int>{});
    g.setItemIndex(2);
    EXPECT_EQ(checkedButtons(), std::vector<int>{2});
    // Qt does not let the checked button of an exclusive group simply be switched off, so clearing
    // needs more than unchecking it; both the index and the buttons are looked at.
    g.setItemIndex(-1);
    EXPECT_EQ(g.itemIndex(), -1);
    EXPECT_EQ(checkedButtons(), std::vector<int>{});
    g.setItemIndex(0);
    EXPECT_EQ(checkedButtons(), std::vector<int>{0});
    g.setItemIndex(-7); // below -1: none
    EXPECT_EQ(g.itemIndex(), -1);
    g.setItemIndex(12); // past the end: the last
    EXPECT_EQ(g.itemIndex(), 3);
    EXPECT_EQ(checkedButtons(), std::vector<int>{3});
}

TEST(RadioGroup, TwoColumnsFillTopToBottom)
{
    TRadioGroup g;
    // Nine items in two columns make five rows, rounded up, so index 4 ends the first column and
    // index 5 starts the second at the top.
    g.setColumns(2);
    g.setItems({"0190&1", "0190&2", "0190&3", "0190&4", "0190&5", "0190&6", "0190&7", "0190&8",
                "0190&9"});
    g.resize(210, 110);
    g.show();
    // Five in the first column, four in the second.
    EXPECT_EQ(g.button(0)->x(), g.button(4)->x());
    EXPECT_LT(g.button(4)->x(), g.button(5)->x());
    EXPECT_EQ(g.button(5)->y(), g.button(0)->y());
    EXPECT_LT(g.button(0)->y(), g.button(1)->y());
    EXPECT_EQ(g.button(0)->x(), 8);
    // Each column is (210 - 10) / 2 = 100 wide, which puts the second one at 8 + 100 = 108.
    EXPECT_EQ(g.button(5)->x(), 8 + (210 - 10) / 2);
}

TEST(UserChange, ClicksAndKeysFireOnceAndSeeTheNewValue)
{
    QWidget form;
    form.resize(300, 200);
    auto *box = new TCheckBox(&form);
    box->setCaption("City&Plus");
    box->setGeometry(10, 10, 100, 20);
    auto *group = new TRadioGroup(&form);
    group->setGeometry(10, 40, 145, 89);
    group->setItems({"&City", "R &50", "R &200", "&Fern"});
    form.show();
    // The arrow key further down goes to the button with the focus, and focus needs an active
    // window.
    QApplication::setActiveWindow(&form);

    std::vector<bool> seenChecked;
    // The handler reads the control instead of a parameter, so the new state must be in place
    // before it is called.
    box->OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, box);
        seenChecked.push_back(box->checked());
    };
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seenChecked, (std::vector<bool>{true, false}));

    std::vector<int> seenIndex;
    group->OnClick = [&](QObject *) { seenIndex.push_back(group->itemIndex()); };
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QTest::mouseClick(group->button(1), Qt::LeftButton); // already chosen: nothing
    EXPECT_EQ(seenIndex, std::vector<int>{1});
    // The arrow key moves on and chooses.
    group->button(1)->setFocus();
    // The key moves the focus and the choice together: one event with index 2, and button 1 is
    // released.
    QTest::keyClick(group->button(1), Qt::Key_Down);
    EXPECT_EQ(seenIndex, (std::vector<int>{1, 2}));
    EXPECT_EQ(group->itemIndex(), 2);
    EXPECT_FALSE(group->button(1)->isChecked());
}

// The same handler throws in both halves; what differs is who caused the change. A click arrives
// through Qt's event delivery, which an exception must not cross, while a call from the program
// has a caller that can catch it.
TEST(UserChange, ErrorsOfTheUsersChangeGoToTheReportTheProgramsToTheProgram)
{
    QWidget form;
    auto *box = new TCheckBox(&form);
    box->resize(100, 20);
    form.show();
    std::vector<std::string> reported;
    setExceptionHandler([&](const std::exception &e) { reported.push_back(e.what()); });
    box->OnClick = [](QObject *) { throw std::runtime_error("im Handler"); };

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(reported, std::vector<std::string>{"im Handler"});
    // The box changes before the handler runs, and the handler's failure does not take the change
    // back.
    EXPECT_TRUE(box->checked());

    EXPECT_THROW(box->setChecked(false), std::runtime_error);
    // Still one: an error that reached the caller is not reported as well.
    EXPECT_EQ(reported.size(), 1u);
    // The handler refers to the local vector reported, so it has to be removed before that goes
    // out of scope.
    setExceptionHandler({});
}

TEST(MenuItem, CheckMarkIsSetByHandOnly)
{
    QMenu menu;
    // Declared after menu, so item is destroyed first and leaves its parent. In the other order
    // menu would delete an object that lives on the stack.
    TMenuItem item("Im &Vordergrund", &menu);
    menu.addAction(&item);
    std::vector<bool> seen;
    // Qt flips a checkable action before it tells the slots. Here the handler has to see the old
    // mark, because it does the flipping itself; a flip by both would cancel out.
    item.OnClick = [&](QObject *) {
        seen.push_back(item.checked());
        item.setChecked(!item.checked()); // as the handlers do
    };
    item.trigger();
    EXPECT_EQ(seen, std::vector<bool>{false}); // the mark as it was before the click
    EXPECT_TRUE(item.checked());
    EXPECT_TRUE(item.isChecked());
    item.trigger();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(item.isChecked());

    // A handler that leaves the mark alone keeps it.
    item.setChecked(true);
    item.OnClick = [&](QObject *) { seen.push_back(item.checked()); };
    item.trigger();
    EXPECT_TRUE(item.isChecked());
    EXPECT_EQ(seen.size(), 3u);
}

TEST(MenuItem, GermanShortcutTexts)
{
    struct Row {
        const char *name;
        QKeySequence key;
        const char *text;
    } rows[] = {
        {"ctrl_letter", QKeySequence(Qt::CTRL | Qt::Key_M), "Strg+M"},
        {"ctrl_function_key", QKeySequence(Qt::CTRL | Qt::Key_F1), "Strg+F1"},
        {"alt_f4", QKeySequence(Qt::ALT | Qt::Key_F4), "Alt+F4"},
        {"shift_ctrl", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_T), "Umsch+Strg+T"},
        {"delete", QKeySequence(Qt::Key_Delete), "Entf"},
        {"plain_f5", QKeySequence(Qt::Key_F5), "F5"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(germanShortcutText(row.key).toStdString(), std::string(row.text));
    }

    TMenuItem hide("&Menü verbergen", nullptr);
    hide.setShortCut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // A menu shows what follows the tab in its shortcut column. The caption is given back without
    // that part, so it can be read and set again without piling up shortcuts.
    EXPECT_EQ(hide.text(), QStringLiteral("&Menü verbergen\tStrg+M"));
    EXPECT_EQ(hide.caption(), QStringLiteral("&Menü verbergen"));
    EXPECT_EQ(hide.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    TMenuItem quit("&Beenden", nullptr);
    quit.setShortCutText("Alt+F4"); // the window manager's key: text only
    EXPECT_EQ(quit.text(), QStringLiteral("&Beenden\tAlt+F4"));
    // Only the text is shown and no key is registered, so Qt does not catch Alt+F4 for this item.
    EXPECT_TRUE(quit.shortcut().isEmpty());

    TMenuItem line("-", nullptr);
    EXPECT_TRUE(line.isSeparator());
}

TEST(SpeedButton, GroupPutsOneDown)
{
    QWidget bar;
    bar.resize(200, 40);
    TSpeedButton *b[3];
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        b[i] = new TSpeedButton(&bar);
        b[i]->setGeometry(4 + 25 * i, 4, 25, 25);
        // A shared index other than 0 ties the three together: putting one down raises the others.
        b[i]->setGroupIndex(1);
        b[i]->OnClick = [&clicks](QObject *) { ++clicks; };
    }
    auto *loose = new TSpeedButton(&bar);
    loose->setGeometry(120, 4, 25, 25);
    bar.show();

    QTest::mouseClick(b[0], Qt::LeftButton);
    EXPECT_TRUE(b[0]->down());
    QTest::mouseClick(b[1], Qt::LeftButton);
    EXPECT_FALSE(b[0]->down());
    EXPECT_TRUE(b[1]->down());
    QTest::mouseClick(b[1], Qt::LeftButton); // without AllowAllUp it stays down
    EXPECT_TRUE(b[1]->down());
    // The third click changed nothing on the button but still ran OnClick, unlike the check box
    // and radio group, which stay quiet without a change.
    EXPECT_EQ(clicks, 3);
    b[1]->setDown(false); // refused as well
    EXPECT_TRUE(b[1]->down());
    // Set on the whole group, after which a click on the button that is down raises it and leaves
    // none down.
    for (auto *x : b)
        x->setAllowAllUp(true);
    QTest::mouseClick(b[1], Qt::LeftButton);
    EXPECT_FALSE(b[1]->down());
    b[2]->setDown(true);
    EXPECT_TRUE(b[2]->down());

    loose->setDown(true); // GroupIndex 0: never stays down
    EXPECT_FALSE(loose->down());
    // Without a focus policy a click leaves the focus where it was, for example in an edit.
    EXPECT_EQ(b[2]->focusPolicy(), Qt::NoFocus);
}

TEST(Control, OwnFlagsTagAndHint)
{
    QWidget form;
    auto *panel = new QWidget(&form);
    auto *box = new TCheckBox(panel);
    box->setTag(1);
    EXPECT_EQ(box->tag(), 1);
    EXPECT_EQ(tagOf(box), 1);
    form.show();
    panel->hide();
    // Hidden with its parent only: its own flag is still on.
    EXPECT_TRUE(box->visibleFlag());
    EXPECT_FALSE(box->isVisible());
    panel->setEnabled(false);
    EXPECT_TRUE(box->enabledFlag());
    EXPECT_FALSE(box->isEnabled());
    // Now the box's own flag goes off, so enabling the panel again does not bring it back.
    box->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(box->enabledFlag());

    box->setHint("Anzahl der in Rechnung\rgestellten Einheiten|lang");
    // The tooltip takes only the part before '|' and turns the carriage return into a line feed;
    // hint() gives back the text as it was set.
    EXPECT_EQ(box->toolTip(), QStringLiteral("Anzahl der in Rechnung\ngestellten Einheiten"));
    EXPECT_EQ(box->hint(), QStringLiteral("Anzahl der in Rechnung\rgestellten Einheiten|lang"));
}
