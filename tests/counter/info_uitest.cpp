// The information window and the prize-draw window: opening from the main
// window, the header animation, the pages and Ctrl+Tab over their tabs, the
// partner page's running lines, the version message, and the prize draw that
// is offered up to 7 September 1997 only.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "controls/bmscroll.h"
#include "controls/crlabel.h"
#include "counter/gewinn.h"
#include "counter/info.h"
#include "counterfixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

// Base of all fixtures in these tests: PrizeDraw and PrizeWindow derive from it, so they start
// with the same settings file and can call withInfo too.
class Info : public CounterWindowTest {
protected:
    void SetUp() override
    {
        // The settings file is written here because the tests call open() themselves, so the entry
        // is in place before a main window exists.
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }

    // Opens the information window from the Help menu and runs `inside` while
    // it is shown, as the user sees it (shown and active).
    void withInfo(TFMain &w, const std::function<void(TFInfo &)> &inside)
    {
        // The recorder calls this while trigger() is still running, so the reference to `inside`
        // stays valid. The mrCancel is the result the window is closed with, unless `inside` has
        // closed it before.
        ModalRecorder modal([&](QDialog &d) {
            auto &info = static_cast<TFInfo &>(d);
            // QApplication::focusWidget() looks in the active window only, so the key tests depend
            // on this call to find their target.
            QApplication::setActiveWindow(&info);
            inside(info);
            return int(mrCancel);
        });
        w.MInfo->trigger();
        // Exactly one window is expected, so the check also fails if the menu item opens nothing.
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(modal.classNames(), std::vector<QString>{QStringLiteral("qb::TFInfo")});
    }

    // Reduces the recorded changes to those of one window, by object name and in the order they
    // came, for instance {"off", "on"}. Other windows change their state too, so comparing the
    // whole record would mix them in.
    static std::vector<std::string> stayOnTopOf(const StayOnTopRecorder &r, const char *name)
    {
        std::vector<std::string> v;
        for (const auto &c : r.changes())
            if (c.objectName == QLatin1String(name))
                v.push_back(c.onTop ? "on" : "off");
        return v;
    }
};

TEST_F(Info, OpensFromMenuAndToolBarOnItsFirstPageCentredOverTheMainWindow)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    FensterImVordergrund(&w, true);
    // QPointer turns null when its object is destroyed, so the check after closing can tell that
    // the windows are gone without touching freed memory.
    std::vector<QPointer<TFInfo>> shown;
    // Runs once for each of the two openings with the same expectations. The second run would find
    // tab 2 instead of 0 if the window kept the page chosen at the end of the first.
    ModalRecorder modal([&](QDialog &d) {
        auto &info = static_cast<TFInfo &>(d);
        shown.push_back(&info);
        EXPECT_EQ(info.Caption().toStdString(), "Informationen zum Programm");
        EXPECT_EQ(info.TabSet->tabIndex(), 0);
        EXPECT_EQ(info.Notebook1->pageIndex(), 0);
        EXPECT_EQ(info.ClientWidth(), 364);
        EXPECT_EQ(info.ClientHeight(), 371);
        EXPECT_EQ(info.Top(), ZentriertTop(info, w));
        EXPECT_EQ(info.Left(), ZentriertLeft(info, w));
        EXPECT_EQ(info.LStandDerDaten->caption().toStdString(),
                  "Stand der Daten zu den Telefonkosten: März 1997");
        EXPECT_TRUE(isStayOnTop(&info));
        // The user had gone to another page: the next opening is on the first again.
        info.TabSet->setTabIndex(2);
        return int(mrCancel);
    });
    // The opener puts the main window back on top, which the test sees go off first.
    FensterImVordergrund(&w, false);
    w.MInfo->trigger();
    // Taken off once more, so that the last check of the test speaks for the opening from the tool
    // bar and not for the earlier one from the menu.
    FensterImVordergrund(&w, false);
    w.SpeedInfo->click();

    // Has to be an ASSERT: `shown` gets one entry per opening, and the next lines index two of
    // them.
    ASSERT_EQ(modal.count(), 2);
    EXPECT_TRUE(shown[0].isNull()); // freed when closed
    EXPECT_TRUE(shown[1].isNull());
    EXPECT_TRUE(isStayOnTop(&w));
}

// The two lines run one after the other, ten steps each, and each stops at step 5, the middle,
// where its text stands centred. The end of the first starts the second, and the end of the second
// brings the logo.
TEST_F(Info, TheHeaderShowsProductLineThenMakerLineEachStoppingCentredThenTheLogo)
{
    TFMain &w = open();
    withInfo(w, [&](TFInfo &info) {
        EXPECT_EQ(info.LProduktName->RText().toStdString(), "Quorbis 2.0");
        EXPECT_EQ(info.LProduktName->Steps(), 10);
        EXPECT_EQ(info.LHerstellerZeile->Steps(), 10);
        EXPECT_TRUE(info.BMSQuorban->Timer().Enabled()); // the logo scrolls from the start
        EXPECT_TRUE(info.ILumo->isHidden());
        scheduler.advance(1000); // five steps of 200 ms
        EXPECT_FALSE(info.LProduktName->Running());
        EXPECT_EQ(info.LProduktName->CurrentStep(), 5);
        EXPECT_TRUE(info.LHerstellerZeile->Running());
        EXPECT_TRUE(info.ILumo->isHidden());
        // Another five steps of 200 ms, this time for the maker line, which started when the
        // product line stopped.
        scheduler.advance(1000);
        EXPECT_FALSE(info.LHerstellerZeile->Running());
        EXPECT_EQ(info.LHerstellerZeile->CurrentStep(), 5);
        EXPECT_FALSE(info.ILumo->isHidden());
        // Time for 25 more steps, so a timer left running would move a line off its step 5.
        scheduler.advance(5000); // and then the header stays still
        EXPECT_EQ(info.LProduktName->CurrentStep(), 5);
        EXPECT_EQ(info.LHerstellerZeile->CurrentStep(), 5);
    });
}

TEST_F(Info, CtrlTabStepsOncePerKeyOverTheTabsOnTheRelease)
{
    TFMain &w = open();
    std::vector<std::string> pages;
    bool closedByEsc = false;
    withInfo(w, [&](TFInfo &info) {
        // Notes tab and page together as "tab/page", so a tab that changes without its page shows
        // up as an unequal pair such as "1/0".
        auto page = [&] {
            pages.push_back(std::to_string(info.TabSet->tabIndex()) + "/" +
                            std::to_string(info.Notebook1->pageIndex()));
        };
        // Falls back to the window itself when no control has the focus, since QTest needs a
        // widget to send the keys to.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &info;
        QTest::keyPress(focus, Qt::Key_Tab, Qt::ControlModifier);
        page(); // the press alone moves nothing
        QTest::keyRelease(focus, Qt::Key_Tab, Qt::ControlModifier);
        page();
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        page();
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier); // from the last to the first
        page();
        // Qt reports Shift+Tab as Key_Backtab, so the backward step has to be sent with this key.
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); // first to last
        page();
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier); // nothing
        page();
        QTest::keyClick(focus, Qt::Key_Tab); // the focus moves, the page stays
        page();
        // The focus is asked for again because the plain Tab before has moved it away from
        // `focus`.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        closedByEsc = info.isHidden();
    });
    // In order: press alone, release, next tab, wrap to the first, back to the last, then two
    // unchanged entries for Ctrl+Alt+Tab and plain Tab.
    EXPECT_EQ(pages, (std::vector<std::string>{"0/0", "1/1", "2/2", "0/0", "2/2", "2/2", "2/2"}));
    EXPECT_TRUE(closedByEsc);
}

TEST_F(Info, ThePartnerPageRunsItsLinesInAgainWhileTheSloganGoesOn)
{
    TFMain &w = open();
    withInfo(w, [&](TFInfo &info) {
        std::vector<TRunLabel *> zweige{info.RLZweig1, info.RLZweig2, info.RLZweig3};
        // Gives step and state of the three lines in one string: "0r 0r 0r " means all are at
        // their beginning and running, "1 1 1 " all at step 1 and stopped.
        auto steps = [&] {
            std::string s;
            for (TRunLabel *l : zweige)
                s += std::to_string(l->CurrentStep()) + (l->Running() ? "r " : " ");
            return s;
        };
        EXPECT_FALSE(info.RLSlogan->Running());
        // Choosing the tab is what starts the lines; the slogan was still at rest just before.
        info.TabSet->setTabIndex(2);
        EXPECT_EQ(info.Notebook1->pageIndex(), 2);
        scheduler.advance(200);
        // All three stand centred: at the middle of their two steps, stopped.
        EXPECT_EQ(steps(), "1 1 1 ");
        // A text wider than its label would give a negative offset, which the max turns into 0.
        // With a width of 300 and a text of 200 the line starts at 50.
        for (TRunLabel *l : zweige)
            EXPECT_EQ(l->TextPosition().x, std::max(0, (l->width() - l->TextWidth()) / 2));

        // The slogan runs across without end: 26 steps, and again.
        scheduler.advance(26 * 200);
        EXPECT_TRUE(info.RLSlogan->Running());
        EXPECT_EQ(info.RLSlogan->CurrentStep(), 1);

        info.TabSet->setTabIndex(0);
        // Three steps pass while another page is shown. The slogan goes on from 1 to 4 meanwhile,
        // which the check after the return relies on.
        scheduler.advance(600);
        info.TabSet->setTabIndex(2);
        EXPECT_EQ(steps(), "0r 0r 0r "); // in again from their beginning
        EXPECT_EQ(info.RLSlogan->CurrentStep(), 4); // undisturbed
        scheduler.advance(200);
        EXPECT_EQ(steps(), "1 1 1 ");
    });
}

TEST_F(Info, ADoubleClickOnTheMakersLogoShowsTheVersionBelowTheWindowsTop)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    std::vector<std::string> whileShown;
    // Taken at the moment the message appears: by then the window must have given up staying on
    // top, or it could cover the message.
    dialogs.onShow([&](const DialogRequest &) { whileShown = stayOnTopOf(onTop, "FInfo"); });
    withInfo(w, [&](TFInfo &info) {
        scheduler.advance(2000); // the logo has come
        // Drops the changes recorded while the window was opened, so that only those around the
        // message are compared at the end.
        onTop.clear();
        // The click goes to the native window, so the centre of the logo has to be given in window
        // coordinates.
        const QPoint p = info.ILumo->mapTo(&info, info.ILumo->rect().center());
        QTest::mouseDClick(info.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(), "Quorbis\rInterne Versionsnummer: 2.00");
        EXPECT_EQ(dialogs.last().type, mtInformation);
        EXPECT_EQ(dialogs.last().buttons, mbOK);
        EXPECT_EQ(dialogs.last().pos, QPoint(info.Left(), info.Top() + 150));
        EXPECT_TRUE(isStayOnTop(&info));
    });
    EXPECT_EQ(whileShown, std::vector<std::string>{"off"});
    // The full record after the message: off before it, on again after it, and nothing else.
    EXPECT_EQ(stayOnTopOf(onTop, "FInfo"), (std::vector<std::string>{"off", "on"}));
}

// --- the prize draw --------------------------------------------------------------------

struct DrawRow {
    const char *name;
    TDateTime now;
    bool offered;
};

class PrizeDraw : public Info, public ::testing::WithParamInterface<DrawRow> {};

TEST_P(PrizeDraw, IsOfferedUpToTheDayOfTheDraw)
{
    // Set before open(), so that the main window is created on the day in question.
    clock.clock.set(GetParam().now);
    TFMain &w = open();
    EXPECT_EQ(w.MGewinnspiel->isVisible(), GetParam().offered);
    EXPECT_EQ(w.MGewinnspielStrich->isVisible(), GetParam().offered);
    withInfo(w, [&](TFInfo &info) { EXPECT_EQ(visibleFlag(info.ButtonGewinn), GetParam().offered); });
}

// The rows lie close on both sides of the limit: 23:59 on the 7th is still in, 0:00 on the 8th is
// out. The 1998 row has the same day and month, so it fails if the year is left out of the
// comparison.
INSTANTIATE_TEST_SUITE_P(
    Dates, PrizeDraw,
    ::testing::Values(DrawRow{"first_of_september", EncodeDate(1997, 9, 1) + EncodeTime(12, 0, 0, 0), true},
                      DrawRow{"last_minute_of_7_september", EncodeDate(1997, 9, 7) + EncodeTime(23, 59, 0, 0), true},
                      DrawRow{"midnight_of_8_september", EncodeDate(1997, 9, 8), false},
                      DrawRow{"a_year_later", EncodeDate(1998, 9, 7) + EncodeTime(10, 0, 0, 0), false}),
    [](const ::testing::TestParamInfo<DrawRow> &info) { return std::string(info.param.name); });

class PrizeWindow : public Info {
protected:
    // 6 September 1997: the draw runs.
    void SetUp() override
    {
        Info::SetUp();
        clock.clock.set(EncodeDate(1997, 9, 6) + EncodeTime(10, 0, 0, 0));
    }
};

// The handler measures the window, then closes it by its own OK button; afterwards the test checks
// that it was freed.
TEST_F(PrizeWindow, OpensFromTheMenuWithItsTextsUncutAndReleasesItself)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    QPointer<TFGewinn> shown;
    std::vector<std::string> cut;
    ModalRecorder modal([&](QDialog &d) {
        auto &g = static_cast<TFGewinn &>(d);
        shown = &g;
        EXPECT_EQ(g.Caption().toStdString(), "Lumo - Gewinnspiel bis 7.9.1997");
        // The box has the same margin on both sides: at x = 8 and a width of 300 the window would
        // be 316 wide.
        EXPECT_EQ(g.ClientWidth(), 2 * g.GroupBox2->x() + g.GroupBox2->width());
        EXPECT_EQ(g.ClientHeight(), g.ButtonOk->y() + g.ButtonOk->height() + 2);
        EXPECT_EQ(g.ButtonOk->text().toStdString(), "&Schließen");
        EXPECT_TRUE(isStayOnTop(&g));
        // Every line within its box, each box within the window, and no
        // wrapped paragraph shorter than its text needs.
        for (TLabel *l : g.findChildren<TLabel *>()) {
            const QWidget *box = l->parentWidget();
            // Measures the height the text needs when wrapped at the label's present width; 10000
            // only leaves the height open. The carriage returns in the captions become newlines,
            // at which Qt breaks the line.
            const QFontMetrics fm(l->font());
            const QRect need = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                               Qt::TextWordWrap | Qt::TextShowMnemonic,
                                               l->caption().replace('\r', '\n'));
            if (!box->rect().contains(l->geometry()) || l->height() < need.height())
                cut.push_back(l->objectName().toStdString());
        }
        for (QWidget *b : {static_cast<QWidget *>(g.GroupBox1), static_cast<QWidget *>(g.GroupBox2),
                           static_cast<QWidget *>(g.ButtonOk)})
            if (!g.rect().contains(b->geometry()))
                cut.push_back(b->objectName().toStdString());
        g.ButtonOk->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(g.isHidden());
        // The click on OK has closed the window already, so the handler asks for no result of its
        // own.
        return int(mrNone);
    });
    FensterImVordergrund(&w, false);
    w.MGewinnspiel->trigger();
    ASSERT_EQ(modal.count(), 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(cut.empty()) << cut.front();
    // An object released with deleteLater() lives until its DeferredDelete event is handled;
    // sending these events now makes the QPointer check meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(isStayOnTop(&w));
}

TEST_F(PrizeWindow, TheInformationWindowOpensItAndIsOnTopAgainAfterwards)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    std::vector<QString> inner;
    withInfo(w, [&](TFInfo &info) {
        // The second recorder takes the window opened from within the first one's handler, so
        // withInfo still counts only the information window.
        ModalRecorder prize([&](QDialog &d) {
            inner.push_back(QString::fromLatin1(d.metaObject()->className()));
            FensterImVordergrund(&info, false); // as a box of the prize window would
            return int(mrCancel);
        });
        info.ButtonGewinn->click();
        // The handler took the window off the top, so it can be there now only because it was put
        // back after the prize window closed.
        EXPECT_TRUE(isStayOnTop(&info));
    });
    EXPECT_EQ(inner, std::vector<QString>{QStringLiteral("qb::TFGewinn")});
}

} // namespace
} // namespace qb::testing
