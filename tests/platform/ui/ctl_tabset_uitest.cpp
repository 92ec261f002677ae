// Tab set and notebooks: the change handler is asked before the change, for
// every way of changing, and a refusal leaves everything as it was.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include "platform/core/errors.h"
#include "platform/ui/notebook.h"
#include "platform/ui/tabset.h"

using namespace qb;

namespace {

// Eight captions give the indexes 0 to 7. The tests count on these positions: 4 is 0190x, 5 is
// T-Online, and 8 is the first index out of range.
const QStringList tariffTabs = {"Deutschland", "Mobilfunk", "0137/8", "0180x",
                                "0190x",       "T-Online",  "Europa", "Welt"};

// A tab set on a shown window that refuses the T-Online tab, recording what
// it was asked.
class TabSetFixture : public ::testing::Test {
protected:
    // Tab 4 is chosen before the handlers are attached, so the records start empty. It also puts
    // the refused tab 5 directly to the right of the current one.
    void SetUp() override
    {
        form.resize(600, 100);
        tabs = new TTabSet(&form);
        tabs->setGeometry(0, 0, 600, 30);
        tabs->setTabs(tariffTabs);
        tabs->setTabIndex(4);
        // The handler reads the index while it is being asked, so the first number of a pair shows
        // that the change has not happened yet. The answer goes back through the reference.
        tabs->OnChange = [this](QObject *, int newTab, bool &allow) {
            asked.push_back({tabs->tabIndex(), newTab});
            allow = newTab != 5;
        };
        tabs->OnClick = [this](QObject *) { ++clicks; };
        form.show();
        QApplication::setActiveWindow(&form);
    }

    // Clicks take their point from the tab's own rectangle, so they hit it whatever width the font
    // gives the captions.
    QPoint centreOf(int tab) const { return tabs->tabRect(tab).center(); }

    QWidget form;
    TTabSet *tabs = nullptr;
    std::vector<std::pair<int, int>> asked; // (tab at the time, new tab)
    int clicks = 0;
};

} // namespace

TEST_F(TabSetFixture, ProgramChangeIsAskedFirstAndCanBeRefused)
{
    // After a refusal both the tab set's index and the current index of the underlying bar must
    // still be 4, and OnClick stays silent.
    tabs->setTabIndex(5);
    EXPECT_EQ(tabs->tabIndex(), 4);
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_EQ(clicks, 0);
    tabs->setTabIndex(6);
    EXPECT_EQ(tabs->tabIndex(), 6);
    EXPECT_EQ(tabs->currentIndex(), 6);
    EXPECT_EQ(clicks, 1);
    tabs->setTabIndex(6); // the same tab: nothing asked
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 5}, {4, 6}}));
    EXPECT_THROW(tabs->setTabIndex(8), ERangeError);
    EXPECT_THROW(tabs->setTabIndex(-2), ERangeError);
    // The range is checked before the handler is asked, so the two bad indexes add nothing to the
    // record.
    EXPECT_EQ(asked.size(), 2u);
}

// The rows build on each other and cannot be reordered: three refusals stay on tab 4, then the
// allowed moves go to 3, 2 and 7.
TEST_F(TabSetFixture, ClickWheelAndKeysAreAskedLikeTheProgram)
{
    struct Row {
        const char *name;
        std::function<void()> act;
        int askedFor;
        int after;
    };
    const Row rows[] = {
        {"click_on_refused_tab", [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, centreOf(5)); }, 5, 4},
        {"right_arrow_onto_refused_tab", [&] { QTest::keyClick(tabs, Qt::Key_Right); }, 5, 4},
        {"wheel_down_onto_refused_tab",
         [&] {
             // A turn of -120 is one wheel notch towards the user and asks for the next tab; +120
             // asks for the previous one.
             QWheelEvent e(QPointF(centreOf(4)), QPointF(tabs->mapToGlobal(centreOf(4))), QPoint(),
                           QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(tabs, &e);
         },
         5, 4},
        {"left_arrow_allowed", [&] { QTest::keyClick(tabs, Qt::Key_Left); }, 3, 3},
        {"wheel_up_allowed",
         [&] {
             QWheelEvent e(QPointF(centreOf(3)), QPointF(tabs->mapToGlobal(centreOf(3))), QPoint(),
                           QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(tabs, &e);
         },
         2, 2},
        {"click_allowed", [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, centreOf(7)); }, 7, 7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = tabs->tabIndex();
        asked.clear();
        row.act();
        // One action must ask exactly once. The assertion stops the test here because the next
        // line reads the first entry.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], std::make_pair(before, row.askedFor));
        EXPECT_EQ(tabs->tabIndex(), row.after);
        EXPECT_EQ(tabs->currentIndex(), row.after);
    }
    // OnClick ran for the three allowed moves and for none of the refused ones.
    EXPECT_EQ(clicks, 3);
}

TEST_F(TabSetFixture, ErrorInTheHandlerOfAClickKeepsTheTab)
{
    std::vector<std::string> reported;
    // An exception from a handler run by a mouse event has no caller in the program to catch it,
    // so it is expected at this handler, once, and the tab stays. The same exception from
    // setTabIndex reaches the caller.
    setExceptionHandler([&](const std::exception &e) { reported.push_back(e.what()); });
    tabs->OnChange = [](QObject *, int, bool &) { throw ERangeError(); };
    QTest::mouseClick(tabs, Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(tabs->tabIndex(), 4);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_THROW(tabs->setTabIndex(1), ERangeError); // the program's change: to the program
    EXPECT_EQ(tabs->tabIndex(), 4);
    // The handler outlives the test unless it is removed, and it refers to the local list.
    setExceptionHandler({});
}

TEST(TabSet, NewTabsKeepAnIndexThatStillExists)
{
    TTabSet tabs;
    EXPECT_EQ(tabs.tabIndex(), -1);
    tabs.setTabs(tariffTabs);
    tabs.setTabIndex(7);
    tabs.setTabs({"Balkenfarben", "Warnfarbe"});
    // Index 7 is gone when two tabs are left, so the last one, 1, becomes current.
    EXPECT_EQ(tabs.tabIndex(), 1);
    EXPECT_EQ(tabs.tabs(), (QStringList{"Balkenfarben", "Warnfarbe"}));
}

TEST(Notebook, PagesByName)
{
    TNotebook book;
    QWidget *national = book.addPage("Deutschland");
    QWidget *mobile = book.addPage("Mobilfunk");
    book.addPage("0137/8");
    EXPECT_EQ(book.pages(), (QStringList{"Deutschland", "Mobilfunk", "0137/8"}));
    // The first page added becomes the current one, and adding more does not move it.
    EXPECT_EQ(book.pageIndex(), 0);
    EXPECT_EQ(book.currentWidget(), national);
    book.setActivePage("Mobilfunk");
    EXPECT_EQ(book.pageIndex(), 1);
    EXPECT_EQ(book.currentWidget(), mobile);
    book.setPageIndex(2);
    EXPECT_EQ(book.activePage(), QStringLiteral("0137/8"));
    book.setPageIndex(9); // no such page: ignored
    // An unknown name is ignored just like a page number out of range, so page 2 stays.
    book.setActivePage("Welt");
    EXPECT_EQ(book.pageIndex(), 2);
}

TEST(TabbedNotebook, HandlerGetsOldAndNewPageAndCanKeepTheOld)
{
    QWidget form;
    form.resize(496, 327);
    auto *book = new TTabbedNotebook(&form);
    book->setGeometry(0, 0, 496, 327);
    for (const char *caption : {"&Zähler", "&Rechner", "Pers&önliche Tarife", "&Feiertage"})
        book->addPage(QString::fromUtf8(caption));
    EXPECT_EQ(book->pageIndex(), 0);
    std::vector<std::pair<int, int>> asked;
    // The handler holds this variable by reference, so the test switches between allowing and
    // refusing without attaching a new handler.
    bool allow = true;
    book->OnChange = [&](QObject *sender, int oldPage, int newPage, bool &allowChange) {
        EXPECT_EQ(sender, book);
        EXPECT_EQ(book->pageIndex(), oldPage); // still the page being left
        asked.push_back({oldPage, newPage});
        allowChange = allow;
    };
    form.show();
    // Qt matches shortcuts against the active window, and the caption's accelerator below depends
    // on that.
    QApplication::setActiveWindow(&form);

    book->setPageIndex(2);
    EXPECT_EQ(book->pageIndex(), 2);
    EXPECT_EQ(book->activePage(), QString::fromUtf8("Pers&önliche Tarife"));
    allow = false;
    QTest::mouseClick(book->tabSet(), Qt::LeftButton, {}, book->tabSet()->tabRect(1).center());
    EXPECT_EQ(book->pageIndex(), 2);
    // A refused click must leave the tab strip on the old page too, or it would show a tab that
    // does not belong to the visible page.
    EXPECT_EQ(book->tabSet()->currentIndex(), 2);
    allow = true;
    // The accelerator of a page caption asks as well.
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(book->pageIndex(), 3);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}, {2, 3}}));
    // Four pages give the indexes 0 to 3. A bad index raises an error here, while the plain
    // notebook ignores it.
    EXPECT_THROW(book->setPageIndex(4), ERangeError);
}
