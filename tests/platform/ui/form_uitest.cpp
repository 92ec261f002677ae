/*
 * Tests the window class TForm3D: geometry, create, show and close events, the keyboard's default
 * and cancel buttons, and modal showing. TFTest writes its events into a string log, and the tests
 * compare it with an expected list, so the order counts as much as the events. FormTest collects
 * the messages of exceptions that handlers let out. In the modal tests no user is needed: a
 * ModalRecorder, alive during the showing, plays the user through its function and notes what was
 * shown. Tests of a window that frees itself send the deferred deletion by hand, as they run no
 * event loop of their own.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include "platform/ui/qtprint.h"
#include <string>
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"

using namespace qb;

namespace {

// A small dialog window: OK (default, ModalResult mrOk) and "Abbrechen"
// (cancel button), and a log of its events.
class TFTest : public TForm3D {
    Q_OBJECT
public:
    std::vector<std::string> log;
    QPushButton *ButtonOk;
    QPushButton *ButtonAbbrechen;
    QLineEdit *Edit;
    // Read by OnCloseQuery at each close, as action is by OnClose, so a test may change both after
    // the window is built.
    bool allowClose = true;
    CloseAction action = caHide;

    explicit TFTest(QWidget *parent = nullptr) : TForm3D(parent)
    {
        setObjectName("FTest");
        setCaption("Test");
        Edit = new QLineEdit(this);
        Edit->setGeometry(8, 8, 100, 21);
        ButtonOk = new QPushButton("&OK", this);
        ButtonOk->setGeometry(8, 40, 75, 25);
        ButtonAbbrechen = new QPushButton("Abbrechen", this);
        ButtonAbbrechen->setGeometry(90, 40, 75, 25);
        setButtonModalResult(ButtonOk, mrOk);
        // The text records result and visibility while the handler runs. "ok click, result 1,
        // still shown" thus proves that the modal result is set before the handler and that the
        // window is not hidden until after it.
        QObject::connect(ButtonOk, &QPushButton::clicked, this, [this] {
            log.push_back("ok click, result " + std::to_string(ModalResult()) +
                          (isVisible() ? ", still shown" : ", hidden"));
        });
        QObject::connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] {
            log.push_back("cancel click");
            Close();
        });
        setDefaultButton(ButtonOk);
        setCancelButton(ButtonAbbrechen);
        OnCreate = [this] { log.push_back("create"); };
        OnShow = [this] { log.push_back("show"); };
        OnCloseQuery = [this](bool &can) {
            log.push_back("query");
            can = allowClose;
        };
        OnClose = [this](CloseAction &a) {
            log.push_back("close");
            a = action;
        };
        OnDestroy = [this] { log.push_back("destroy"); };
        // Set before DoCreate; the geometry and modal tests count on this frame of 200 x 120 at
        // (100, 80).
        setBounds(100, 80, 200, 120);
        // Last on purpose: OnCreate must be assigned by now, or the log would lack its "create"
        // entry.
        DoCreate();
    }
    // DoDestroy has to run here, while log still exists. The members are gone by the time the base
    // class destructor runs, and the OnDestroy handler writes to log.
    ~TFTest() override { DoDestroy(); }
};

class FormTest : public ::testing::Test {
protected:
    std::vector<std::string> reports;
    void SetUp() override
    {
        // The handler captures the fixture, which lives for one test, so TearDown has to take it
        // out again.
        setExceptionHandler([this](const std::exception &e) { reports.push_back(e.what()); });
    }
    void TearDown() override { setExceptionHandler(nullptr); }
};

using Log = std::vector<std::string>;

} // namespace

// --- geometry ---

TEST_F(FormTest, LeftTopWidthHeightAreTheFrameClientSizesTheInside)
{
    const QMargins m = assumedFrameMargins(); // offscreen: 2 pixels all round
    TFTest form;
    // Both passes expect the same numbers: the margins assumed before the show must agree with the
    // frame the shown window gets. With margins of 2 pixels the inside is 196 x 116.
    for (const char *when : {"before show", "after show"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(form.Left(), 100);
        EXPECT_EQ(form.Top(), 80);
        EXPECT_EQ(form.Width(), 200);
        EXPECT_EQ(form.Height(), 120);
        EXPECT_EQ(form.ClientWidth(), 200 - m.left() - m.right());
        EXPECT_EQ(form.ClientHeight(), 120 - m.top() - m.bottom());
        form.show();
    }
    EXPECT_EQ(form.frameGeometry(), QRect(100, 80, 200, 120));

    // Setting the client size moves the outer size by the margins: with 2 pixels on each side, 150
    // x 90 inside gives 154 x 94 outside.
    form.setClientWidth(150);
    form.setClientHeight(90);
    EXPECT_EQ(form.Width(), 150 + m.left() + m.right());
    EXPECT_EQ(form.Height(), 90 + m.top() + m.bottom());
    // 80 + 115 = 195. The left edge is still 100, so neither the client size nor the new top has
    // shifted the window sideways.
    form.setTop(form.Top() + 115);
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(100, 195));
}

TEST_F(FormTest, TheMenuBarIsOutsideTheClientArea)
{
    TFTest form;
    auto *bar = new QMenuBar;
    bar->addMenu("&Datei");
    form.setMenuBar(bar);
    // The form is not shown in this test, so the height is taken from the size hint and not from a
    // finished layout.
    const int barHeight = bar->sizeHint().height();
    ASSERT_GT(barHeight, 0);
    // Qt's height() includes the menu bar and ClientHeight() does not, so asking for 100 makes the
    // widget 100 + barHeight high.
    form.setClientHeight(100);
    EXPECT_EQ(form.ClientHeight(), 100);
    EXPECT_EQ(form.height(), 100 + barHeight);
    EXPECT_EQ(form.menuBarHeight(), barHeight);
    bar->hide();
    EXPECT_EQ(form.menuBarHeight(), 0);
    EXPECT_EQ(form.ClientHeight(), 100 + barHeight); // the frame keeps its size
}

TEST_F(FormTest, AFixedBorderKeepsTheSizeTheProgramSets)
{
    TFTest form;
    form.setBorderStyle(bsDialog);
    // Set after the border style, so the fixed limits must follow the program's size. Minimum and
    // maximum both end at 180 x 60, which leaves the user nothing to resize.
    form.setClientSize(180, 60);
    form.show();
    EXPECT_EQ(form.size(), QSize(180, 60));
    EXPECT_EQ(form.minimumSize(), QSize(180, 60));
    EXPECT_EQ(form.maximumSize(), QSize(180, 60));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// --- events ---

TEST_F(FormTest, ShowRunsOnceAtTheFirstShowOnly)
{
    TFTest form;
    form.show();
    form.hide();
    form.show();
    // Minimizing and restoring count as little as hiding and showing again: the log must still
    // hold a single "show".
    form.showMinimized();
    form.showNormal();
    EXPECT_EQ(form.log, (Log{"create", "show"}));
}

TEST_F(FormTest, AnErrorInCreateIsReportedAndCreationGoesOn)
{
    struct Failing : TForm3D {
        bool afterCreate = false;
        Failing()
        {
            // The exception must be caught inside DoCreate. If it got out, the constructor would
            // end here, afterCreate would not be set and the test could not go on.
            OnCreate = [] { throw ERangeError(); };
            DoCreate();
            afterCreate = true;
        }
    } form;
    EXPECT_TRUE(form.afterCreate);
    EXPECT_EQ(reports, (std::vector<std::string>{"Range check error"}));
}

TEST_F(FormTest, CloseRunsTheQueryAndTheCloseHandlerWithItsAction)
{
    struct Row {
        const char *name;
        bool allow;
        CloseAction action;
        Log log;
        bool visible;
        bool deleted;
    };
    // Each row gives the answer to the query, the close action, and the events and state expected
    // afterwards. A refused query stops before OnClose, so its action is not used. A minimized
    // window still counts as visible in Qt, hence true in the last row.
    const Row rows[] = {
        {"refused", false, caHide, {"query"}, true, false},
        {"ca_none_keeps_it_open", true, caNone, {"query", "close"}, true, false},
        {"ca_hide", true, caHide, {"query", "close"}, false, false},
        {"ca_free_deletes_it", true, caFree, {"query", "close", "destroy"}, false, true},
        {"ca_minimize", true, caMinimize, {"query", "close"}, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto *form = new TFTest;
        // Turns null when the form is deleted, so the test can ask about the deletion without
        // touching the form.
        QPointer<TFTest> alive(form);
        Log log;
        // Replaces the handler of TFTest, because form->log dies with the form while this local
        // log outlives it.
        form->OnDestroy = [&] { log.push_back("destroy"); };
        form->show();
        // Drops "create" and "show", leaving only the events of the close.
        form->log.clear();
        form->allowClose = row.allow;
        form->action = row.action;
        form->Close();
        // Copied while the form still exists, and put in front of what the local log holds. In the
        // caFree row this gives "query", "close", and the later deletion adds "destroy".
        log.insert(log.begin(), form->log.begin(), form->log.end());
        // Reading the form is valid in the caFree row too, since its deletion is only posted and
        // has not run yet.
        EXPECT_EQ(form->isVisible(), row.visible);
        EXPECT_EQ(form->isMinimized(), row.action == caMinimize);
        // Qt holds deferred deletions back for an event loop; sending them explicitly makes the
        // deletion happen at this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(alive.isNull(), row.deleted);
        EXPECT_EQ(log, row.log);
        // Frees the form in the rows that kept it; in the caFree row the pointer is null and this
        // does nothing. It comes after the comparison because it too logs "destroy".
        delete alive.data();
    }
}

TEST_F(FormTest, EscClicksTheCancelButtonAndReturnTheDefault)
{
    TFTest form;
    form.show();
    form.Edit->setFocus();
    // The key goes to the edit field, not to the button, so the form has to find the cancel
    // button. That button's own handler calls Close(), which adds "query" and "close".
    QTest::keyClick(form.Edit, Qt::Key_Escape);
    EXPECT_EQ(form.log, (Log{"create", "show", "cancel click", "query", "close"}));
    EXPECT_FALSE(form.isVisible());

    TFTest noCancel;
    noCancel.setCancelButton(nullptr);
    noCancel.show();
    QTest::keyClick(noCancel.Edit, Qt::Key_Escape);
    EXPECT_TRUE(noCancel.isVisible()); // nothing at all, not even a close

    // Cleared before the second show, so the list below also proves that this show does not run
    // OnShow again.
    form.log.clear();
    form.show();
    QTest::keyClick(form.Edit, Qt::Key_Return);
    // Not modal: the button's modal result does not close the window.
    EXPECT_EQ(form.log, (Log{"ok click, result 1, still shown"}));
    EXPECT_TRUE(form.isVisible());
}

// --- modal showing through the seam ---

TEST_F(FormTest, ModalShowingEndsAfterTheClickHandlerWithTheButtonsResult)
{
    // The function acts as the user while the window is shown. Returning mrNone adds no answer of
    // its own, so the result comes from the button.
    ModalRecorder modal([](QDialog &w) {
        static_cast<TFTest &>(w).ButtonOk->click();
        return mrNone;
    });
    TFTest form;
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The result set by the click does not end the showing at once: the handler finishes first,
    // then the window passes the query and the close handler.
    EXPECT_EQ(form.log, (Log{"create", "show", "ok click, result 1, still shown", "query", "close"}));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), mrOk);
    ASSERT_EQ(modal.count(), 1);
    EXPECT_EQ(modal.showings()[0].className, QString("TFTest"));
    EXPECT_EQ(modal.showings()[0].caption, QString("Test"));
    EXPECT_EQ(modal.showings()[0].frame, QRect(100, 80, 200, 120));
    EXPECT_EQ(modal.showings()[0].result, mrOk);
}

TEST_F(FormTest, ModalShowingRules)
{
    struct Row {
        const char *name;
        std::function<int(TFTest &)> user;
        bool allowClose;
        CloseAction action;
        int result;
        Log log;
    };
    // A user function that returns mrNone leaves the result to the window; one that returns
    // another value, such as mrYes, sets it, yet still passes "query" and "close". Where the query
    // refuses or the action is caNone, the mrOk of the click is lost and ShowModal returns mrNone.
    const Row rows[] = {
        {"close_box_is_cancel", [](TFTest &f) { f.Close(); return mrNone; }, true, caHide, mrCancel,
         {"query", "close"}},
        {"esc_clicks_cancel", [](TFTest &f) { QTest::keyClick(f.Edit, Qt::Key_Escape); return mrNone; },
         true, caHide, mrCancel, {"cancel click", "query", "close"}},
        {"handler_answer_goes_through_close_rules", [](TFTest &) { return mrYes; }, true, caHide,
         mrYes, {"query", "close"}},
        {"refused_close_gives_no_result", [](TFTest &f) { f.ButtonOk->click(); return mrNone; },
         false, caHide, mrNone, {"ok click, result 1, still shown", "query"}},
        {"ca_none_gives_no_result", [](TFTest &f) { f.ButtonOk->click(); return mrNone; }, true,
         caNone, mrNone, {"ok click, result 1, still shown", "query", "close"}},
        {"reject_is_cancel", [](TFTest &f) { f.reject(); return mrNone; }, true, caHide, mrCancel,
         {"query", "close"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ModalRecorder modal([&](QDialog &w) { return row.user(static_cast<TFTest &>(w)); });
        TFTest form;
        // Uses up the one-time OnShow, so that "show" does not appear in the rows' logs.
        form.show();
        form.hide();
        form.log.clear();
        form.allowClose = row.allowClose;
        form.action = row.action;
        EXPECT_EQ(form.ShowModal(), row.result);
        EXPECT_EQ(form.log, row.log);
        // True for the refused rows as well: the recorded showing is over once the user function
        // has returned, whatever the close rules said.
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.inModalShowing());
    }
}

TEST_F(FormTest, AModalWindowThatFreesItselfIsDeletedAfterTheShowing)
{
    ModalRecorder modal([](QDialog &w) {
        static_cast<TFTest &>(w).ButtonOk->click();
        return mrNone;
    });
    auto *form = new TFTest;
    QPointer<TFTest> alive(form);
    // Deleting the form inside the showing would pull it away under ShowModal, so the deletion has
    // to wait until the call has returned.
    form->action = caFree;
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(alive.isNull()); // still readable right after the showing
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(FormTest, AModalWindowBelongsToTheWindowItWasOpenedFrom)
{
    // The window it was opened from may stay on top while the modal window's
    // parent does not; as its transient it is kept above that window.
    TFTest parent, opener, dialog(&parent);
    parent.Show();
    opener.Show();
    // Makes the opener active although the dialog's parent is another window, so the two possible
    // owners can be told apart.
    QApplication::setActiveWindow(&opener);
    ASSERT_EQ(QApplication::activeWindow(), &opener);
    QWindow *transientParent = nullptr;
    ModalRecorder modal([&](QDialog &w) {
        // Read during the showing, when the relation to the opener has to be in place.
        transientParent = w.windowHandle()->transientParent();
        return mrCancel;
    });
    dialog.ShowModal();
    EXPECT_EQ(transientParent, opener.windowHandle());
}

TEST_F(FormTest, PlainDialogsGoThroughTheSeamToo)
{
    ModalRecorder modal; // no handler: every window answers mrCancel
    QDialog dlg;
    dlg.setWindowTitle("Farbe");
    // A plain QDialog has no close events of the form class, yet it is recorded, answered and
    // hidden in the same way.
    EXPECT_EQ(runModal(dlg), mrCancel);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(modal.count(), 1);
    EXPECT_EQ(modal.showings()[0].caption, QString("Farbe"));
}

#include "form_uitest.moc"
