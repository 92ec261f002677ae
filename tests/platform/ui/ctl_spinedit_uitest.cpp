// Integer spin edit: typed values stay as typed until the focus moves on in
// the window, the exit handler sees them so, and only then they are clamped.
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include "platform/ui/beep.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/spinedit.h"

using namespace qb;

namespace {

// The form owns both controls as child widgets, so the raw pointers need no delete. The two lists
// collect what the handlers saw, in order, and start empty for each test.
class SpinEditFixture : public ::testing::Test {
protected:
    // The handlers are attached after the starting value of 400 is set, so the set-up leaves no
    // entry in the lists. The focus goes to the edit last, because a later move to the button must
    // count as leaving it.
    void SetUp() override
    {
        form.resize(300, 100);
        edit = new TSpinEdit(&form);
        edit->setGeometry(8, 30, 59, 22);
        edit->setMinValue(1);
        edit->setMaxValue(999);
        edit->setValue(400);
        other = new QPushButton("&Änderung annehmen", &form);
        other->setGeometry(100, 30, 120, 25);
        edit->OnExit = [this](QObject *) { exits.push_back(edit->value()); };
        edit->OnChange = [this](QObject *) { changes.push_back(edit->text().toStdString()); };
        form.show();
        QApplication::setActiveWindow(&form);
        edit->setFocus(Qt::OtherFocusReason);
    }

    // Selecting everything first makes the first accepted key replace the old text. Typing 1500
    // over 400 therefore passes through 1, 15, 150 and 1500, not 4001 and so on.
    void type(const QString &text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget form;
    TSpinEdit *edit = nullptr;
    QPushButton *other = nullptr;
    std::vector<int> exits;
    std::vector<std::string> changes;
};

} // namespace

TEST_F(SpinEditFixture, TypedValueIsUnclampedUntilTheExit)
{
    ASSERT_TRUE(edit->hasFocus());
    type("1500");
    EXPECT_EQ(edit->value(), 1500);
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "15", "150", "1500"}));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits, std::vector<int>{1500}); // the handler sees the value as typed
    EXPECT_EQ(edit->text(), QStringLiteral("999"));
    // The clamping on exit is itself a change of text, so the change handler runs once more with
    // 999.
    EXPECT_EQ(changes.back(), "999");
}

TEST_F(SpinEditFixture, OnlyAFocusMoveInsideTheWindowIsAnExit)
{
    type("1500");
    struct Row {
        const char *name;
        Qt::FocusReason reason;
        bool exit;
    } rows[] = {
        {"another_window_activated", Qt::ActiveWindowFocusReason, false},
        {"popup_menu_opened", Qt::PopupFocusReason, false},
        {"menu_bar_entered", Qt::MenuBarFocusReason, false},
        {"mouse_on_another_control", Qt::MouseFocusReason, true},
        {"tab_key", Qt::TabFocusReason, true},
        {"shift_tab", Qt::BacktabFocusReason, true},
        {"accelerator", Qt::ShortcutFocusReason, true},
        {"program", Qt::OtherFocusReason, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        exits.clear();
        // The event is sent by hand and carries just the reason; the real focus stays where it is,
        // so the rows can run one after the other.
        QFocusEvent out(QEvent::FocusOut, row.reason);
        QApplication::sendEvent(edit, &out);
        EXPECT_EQ(exits.size(), row.exit ? 1u : 0u);
        EXPECT_EQ(edit->text(), row.exit ? QStringLiteral("999") : QStringLiteral("1500"));
        // Puts the out-of-range text back, since a row that counts as an exit has clamped it to
        // 999.
        edit->QLineEdit::setText("1500");
    }
}

TEST_F(SpinEditFixture, TextThatIsNoNumberReadsAsTheMinimum)
{
    type("12a");
    EXPECT_EQ(edit->text(), QStringLiteral("12")); // the letter is refused ...
    edit->QLineEdit::setText("abc");               // ... pasted letters are not
    EXPECT_EQ(edit->value(), 1);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits, std::vector<int>{1});
    EXPECT_EQ(edit->text(), QStringLiteral("abc")); // the minimum needs no clamping
    edit->QLineEdit::setText("  42");
    EXPECT_EQ(edit->value(), 42);
    edit->QLineEdit::setText("+42");
    EXPECT_EQ(edit->value(), 42);
    // Blanks may lead but not trail or stand between digits. 2147483648 is one more than a 32-bit
    // int holds and reads as the minimum 1 instead of wrapping round.
    for (const char *bad : {"42 ", "", "-", "4 2", "2147483648", "99999999999"}) {
        SCOPED_TRACE(bad);
        edit->QLineEdit::setText(bad);
        EXPECT_EQ(edit->value(), 1);
    }
    edit->QLineEdit::setText("-2147483648");
    // The smallest int is readable, so it comes back as it is although it lies below the minimum.
    // It is written as a subtraction because 2147483648 is no int literal that could be negated.
    EXPECT_EQ(edit->value(), -2147483647 - 1);
}

TEST_F(SpinEditFixture, RefusedKeysBeepReturnReachesTheWindow)
{
    BeepRecorder beeps;
    type("x");
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_OK});
    EXPECT_EQ(edit->text(), QStringLiteral("400"));
    // The event is built here instead of using keyClick so that its accepted flag can be read
    // afterwards. Qt passes a key on to the parent widget only while it stays unaccepted.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit, &ret);
    EXPECT_FALSE(ret.isAccepted());
    // The refused letter left 400 selected, so these keys replace it and give -5, not 400-5.
    QTest::keyClicks(edit, "-5");
    EXPECT_EQ(edit->value(), -5);
}

TEST_F(SpinEditFixture, ArrowsStepWithinTheRange)
{
    edit->setValue(998);
    changes.clear();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->value(), 999);
    // Two presses give one entry: 998 steps to 999, and the second press stops at the maximum
    // without reporting a change.
    EXPECT_EQ(changes, std::vector<std::string>{"999"});
    QTest::mouseClick(edit->button()->downButton(), Qt::LeftButton);
    EXPECT_EQ(edit->value(), 998);
    EXPECT_TRUE(edit->hasFocus());

    edit->setIncrement(100);
    edit->setValue(50);
    EXPECT_EQ(edit->value(), 50);
    edit->downClick();
    // A step of 100 down from 50 would give -50; it ends at the minimum 1 instead of being
    // refused.
    EXPECT_EQ(edit->value(), 1);

    // No range when both bounds are equal.
    edit->setMinValue(0);
    edit->setMaxValue(0);
    edit->setValue(-300);
    EXPECT_EQ(edit->value(), -300);

    BeepRecorder beeps;
    edit->setReadOnly(true);
    // On a read-only edit the step beeps once and leaves the value alone.
    edit->upClick();
    EXPECT_EQ(edit->value(), -300);
    EXPECT_EQ(beeps.count(), 1);
}

// Unlike typed text, a value set by the program is clamped at once: 61 becomes 60 and -5 becomes
// -1.
TEST(SpinEdit, StartsAtZeroAndSetValueClamps)
{
    TSpinEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    edit.setMinValue(-1);
    edit.setMaxValue(60);
    edit.setValue(61);
    EXPECT_EQ(edit.value(), 60);
    edit.setValue(-5);
    EXPECT_EQ(edit.value(), -1);
}
