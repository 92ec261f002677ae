/*
 * Tests beeps and the stay-on-top state of windows through recorders that note each call while
 * they exist. The beep test checks order and nesting. The window tests compare handle, frame,
 * active window and number of OnShow calls before and after a change, to prove that nothing but
 * the stacking has changed.
 */
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include "platform/ui/qtprint.h"
#include "platform/ui/beep.h"
#include "platform/ui/form.h"
#include "platform/ui/stayontop.h"

using namespace qb;

TEST(Beep, RecordsEveryTypeInOrderAndNestedRecordersTakeTurns)
{
    BeepRecorder outer;
    MessageBeep(MB_ICONHAND);
    {
        // While it lives, the inner recorder takes the beeps; afterwards they go to the outer one
        // again. That is why 0x20 is missing from the outer list.
        BeepRecorder inner;
        MessageBeep(MB_ICONQUESTION);
        EXPECT_EQ(inner.beeps(), (std::vector<unsigned>{0x20}));
    }
    MessageBeep(MB_ICONASTERISK);
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_SIMPLEBEEP);
    EXPECT_EQ(outer.beeps(), (std::vector<unsigned>{0x10, 0x40, 0x30, 0xFFFFFFFFu}));
}

namespace {

struct CountingForm : TForm3D {
    int shows = 0;
    CountingForm()
    {
        // Counts OnShow calls, so a change that secretly hid the window and showed it anew could
        // be noticed.
        OnShow = [this] { ++shows; };
        setObjectName("FTest");
        setBounds(140, 90, 300, 200);
    }
};

} // namespace

TEST(StayOnTop, ChangesOnlyTheStackingOfAShownWindow)
{
    TForm3D other;
    other.setBounds(10, 10, 200, 100);
    other.show();
    CountingForm form;
    form.show();
    // Kept to compare later: changing the flag through Qt's setWindowFlags would hide the window
    // and could replace its handle.
    QWindow *handle = form.windowHandle();
    ASSERT_NE(handle, nullptr);
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    const QRect frame = form.frameGeometry();

    StayOnTopRecorder rec;
    setStayOnTop(&form, true);
    EXPECT_TRUE(isStayOnTop(&form));
    EXPECT_TRUE(handle->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowHandle(), handle); // not re-created
    EXPECT_EQ(form.frameGeometry(), frame);
    EXPECT_EQ(form.shows, 1);
    // Coming to the top must not take the activation from the other window.
    EXPECT_EQ(QApplication::activeWindow(), &other);

    setStayOnTop(&form, true); // unchanged: nothing happens, nothing recorded
    setStayOnTop(&form, false);
    EXPECT_FALSE(isStayOnTop(&form));
    EXPECT_FALSE(handle->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.frameGeometry(), frame);

    // Three calls but two entries, as the repeated true changed nothing.
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.changes()[0].objectName, QString("FTest"));
    EXPECT_TRUE(rec.changes()[0].onTop);
    EXPECT_FALSE(rec.changes()[1].onTop);
}

TEST(StayOnTop, SetBeforeTheFirstShowComesWithTheWindow)
{
    CountingForm form;
    // There is no native window yet, so the wish must be kept and applied when show() creates it,
    // without disturbing the position set earlier.
    setStayOnTop(&form, true);
    EXPECT_TRUE(form.isHidden());
    form.show();
    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.Left(), 140);
    EXPECT_EQ(form.Top(), 90);
    EXPECT_EQ(form.shows, 1);
}

TEST(StayOnTop, AControlStandsForItsWindow)
{
    TForm3D form;
    QWidget child(&form);
    setStayOnTop(&child, true);
    EXPECT_TRUE(isStayOnTop(&form));
    EXPECT_TRUE(isStayOnTop(&child));
    // The flag belongs to the top-level window; the control itself must not get it.
    EXPECT_FALSE(child.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
