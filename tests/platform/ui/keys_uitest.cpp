/*
 * Tests how keys reach a form: the conversion of Qt modifiers into a shift state, the preview of
 * keys before the focused control, and page changes with Ctrl+Tab. TFPages records what its key
 * handlers receive and steps its notebook on the key's release. KeyFormTest shows and activates
 * such a form with the focus in its first edit field, from where the tests send key events.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include "platform/ui/qtprint.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

using namespace qb;

TEST(Keys, ShiftStateHoldsModifiersAndMouseButtonsButNotTheKeypad)
{
    struct Row {
        const char *name;
        Qt::KeyboardModifiers mods;
        Qt::MouseButtons buttons;
        TShiftState expected;
    };
    // Handlers compare the shift state for equality, so extra bits matter. The keypad flag is
    // dropped and Ctrl stays exactly ssCtrl, while the Meta key adds ssOther and makes that
    // comparison fail.
    const Row rows[] = {
        {"ctrl", Qt::ControlModifier, Qt::NoButton, ssCtrl},
        {"ctrl_on_keypad_is_still_exactly_ctrl", Qt::ControlModifier | Qt::KeypadModifier, Qt::NoButton, ssCtrl},
        {"shift_ctrl", Qt::ShiftModifier | Qt::ControlModifier, Qt::NoButton, ssShift | ssCtrl},
        {"alt_ctrl", Qt::AltModifier | Qt::ControlModifier, Qt::NoButton, ssAlt | ssCtrl},
        {"ctrl_with_left_button", Qt::ControlModifier, Qt::LeftButton, ssCtrl | ssLeft},
        {"ctrl_with_meta_is_not_exactly_ctrl", Qt::ControlModifier | Qt::MetaModifier, Qt::NoButton,
         ssCtrl | ssOther},
        {"right_and_middle", Qt::NoModifier, Qt::RightButton | Qt::MiddleButton, ssRight | ssMiddle},
        {"nothing", Qt::NoModifier, Qt::NoButton, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shiftStateOf(row.mods, row.buttons), row.expected);
    }
}

namespace {

// A page window as the options and information windows are: a notebook of
// three pages that steps on Ctrl+Tab in its key-up handler.
class TFPages : public TForm3D {
public:
    QTabWidget *Pages;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    // Filled before a handler decides to swallow a key, so swallowed keys are listed too.
    std::vector<std::pair<int, TShiftState>> downs, ups;
    // The key-ups of Tab (QTest also presses and releases the modifier keys).
    std::vector<std::pair<int, TShiftState>> tabUps() const
    {
        std::vector<std::pair<int, TShiftState>> t;
        for (const auto &u : ups)
            if (u.first == Qt::Key_Tab)
                t.push_back(u);
        return t;
    }
    std::vector<QChar> presses;

    TFPages()
    {
        Pages = new QTabWidget(this);
        Pages->setGeometry(0, 0, 300, 200);
        auto *page0 = new QWidget;
        Edit1 = new QLineEdit(page0);
        Edit1->setGeometry(10, 10, 100, 21);
        Edit2 = new QLineEdit(page0);
        Edit2->setGeometry(10, 40, 100, 21);
        Pages->addTab(page0, "Eins");
        Pages->addTab(new QWidget, "Zwei");
        Pages->addTab(new QWidget, "Drei");
        // Lets the handlers below see the keys meant for the edit fields.
        KeyPreview = true;
        // The key comes by reference: setting it to 0 swallows it, and then neither OnKeyPress nor
        // the control gets it.
        OnKeyDown = [this](int &key, TShiftState shift) {
            downs.emplace_back(key, shift);
            if (key == Qt::Key_X)
                key = 0;
        };
        // A null character swallows the input at this later stage, after OnKeyDown has already
        // seen the key.
        OnKeyPress = [this](QChar &c) {
            presses.push_back(c);
            if (c == QLatin1Char('1'))
                c = QChar();
        };
        OnKeyUp = [this](int &key, TShiftState shift) {
            ups.emplace_back(key, shift);
            if (key != Qt::Key_Tab)
                return;
            // The steps wrap around. With three pages max is 2: forward from 2 goes to 0, backward
            // from 0 goes to 2. A state that matches neither comparison, such as Alt+Ctrl, sets
            // the same index again.
            const int max = Pages->count() - 1;
            int index = Pages->currentIndex();
            if (shift == ssCtrl)
                index = index >= max ? 0 : index + 1;
            else if (shift == (ssShift | ssCtrl))
                index = index <= 0 ? max : index - 1;
            Pages->setCurrentIndex(index);
        };
        resize(300, 200);
    }
};

class KeyFormTest : public ::testing::Test {
protected:
    TFPages form;
    void SetUp() override
    {
        form.show();
        // Keyboard focus needs an active window, so this comes before setFocus.
        QApplication::setActiveWindow(&form);
        form.Edit1->setFocus();
    }
};

} // namespace

TEST_F(KeyFormTest, CtrlTabStepsOncePerKeyOnTheRelease)
{
    QTest::keyPress(form.Edit1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 0); // the tab widget never saw the press
    // The release alone makes the step, so a press that also stepped would move two pages per key.
    QTest::keyRelease(form.Edit1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 1);
    ASSERT_EQ(form.tabUps().size(), 1u);
    EXPECT_EQ(form.tabUps()[0], std::make_pair(int(Qt::Key_Tab), TShiftState(ssCtrl)));

    // Ctrl+Shift+Tab comes from Qt as Backtab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 0);
    // The handler gets Tab with Shift and Ctrl although Qt sent Backtab, so it needs to know only
    // one key code.
    EXPECT_EQ(form.tabUps().back(), std::make_pair(int(Qt::Key_Tab), TShiftState(ssShift | ssCtrl)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 2);

    // Alt+Ctrl+Tab is swallowed too, and the key-up rule leaves the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 2);
}

TEST_F(KeyFormTest, CtrlTabAloneNeitherStepsNorMovesTheFocus)
{
    // With no handler left to step, a page change could only come from the tab widget, which has
    // its own Ctrl+Tab handling.
    form.OnKeyUp = nullptr;
    for (auto mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        QTest::keyClick(form.Edit1, mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
        EXPECT_EQ(form.Pages->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    }
}

TEST_F(KeyFormTest, PlainTabStillMovesTheFocus)
{
    // Without Ctrl the key is not held back and does its usual work in Qt: the focus goes from
    // Edit1 to Edit2.
    QTest::keyClick(form.Edit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Edit2);
    EXPECT_EQ(form.Pages->currentIndex(), 0);
}

TEST_F(KeyFormTest, KeyPreviewSeesKeysFirstAndMaySwallowThem)
{
    QTest::keyClicks(form.Edit1, "ax1b");
    EXPECT_EQ(form.Edit1->text(), QString("ab")); // x swallowed in KeyDown, 1 in KeyPress
    // All four keys reach OnKeyDown. The x stops there and the 1 only in OnKeyPress, so three
    // characters are recorded and two arrive in the field.
    ASSERT_EQ(form.downs.size(), 4u);
    EXPECT_EQ(form.downs[1].first, int(Qt::Key_X));
    EXPECT_EQ(form.presses, (std::vector<QChar>{'a', '1', 'b'})); // none for the swallowed x
    // Swallowing a press does not swallow its release.
    EXPECT_EQ(form.ups.size(), 4u);

    // With the preview off, x is no longer stopped and is added to the text: "ab" becomes "abx".
    form.KeyPreview = false;
    form.downs.clear();
    QTest::keyClicks(form.Edit1, "x");
    EXPECT_TRUE(form.downs.empty());
    EXPECT_EQ(form.Edit1->text(), QString("abx"));
}

TEST_F(KeyFormTest, AKeyHandedOnToTheParentsIsPreviewedOnce)
{
    auto *button = new QPushButton("Knopf", form.Pages->widget(0));
    button->setGeometry(10, 70, 75, 25);
    button->show();
    button->setFocus();
    // Qt offers an ignored key to each parent in turn, so the form meets the same press several
    // times; it must still count it once.
    QTest::keyClick(button, Qt::Key_F5); // the button ignores it, it travels up to the form
    EXPECT_EQ(form.downs.size(), 1u);
    EXPECT_EQ(form.ups.size(), 1u);
}

TEST_F(KeyFormTest, AHeldKeyGivesOneKeyUp)
{
    // Two releases marked as auto-repeat, as a held key produces them, then the real one. Only the
    // last may reach OnKeyUp.
    for (bool repeat : {true, true, false}) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", repeat);
        QApplication::sendEvent(form.Edit1, &release);
    }
    ASSERT_EQ(form.ups.size(), 1u);
    EXPECT_EQ(form.ups[0].first, int(Qt::Key_A));
}
