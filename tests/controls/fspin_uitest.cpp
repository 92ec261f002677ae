// The float spin edit as the options window uses it: limits, clamping when
// the focus moves on, spinning at the limits, refused keys and their beeps,
// the decimals shown.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/fspin.h"
#include "platform/core/regional.h"
#include "platform/ui/application.h"
#include "platform/ui/beep.h"
#include "platform/ui/form.h"
#include "platform/ui/spinbutton.h"

using namespace qb;

namespace {

// Two spin edits on a plain widget: the tests work on the first, and the second gives the focus
// somewhere to go so that an exit can be provoked. The handlers log the text as it stands at the
// moment of the call, which lets a test check both how often and in which state a handler ran. No
// limits are set at first, so tests that need a range call warnAmountLimits.
class FSpinEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(300, 100);
        // Both edits are children of the form and are deleted with it, so the fixture keeps plain
        // pointers and frees nothing.
        edit = new TFSpinEdit(&form);
        edit->setObjectName("FSpinEditWarnZaehler");
        edit->setGeometry(8, 30, 89, 24);
        other = new TFSpinEdit(&form);
        other->setGeometry(120, 30, 89, 24);
        edit->OnChange = [this](QObject *) { changes.push_back(edit->text().toStdString()); };
        edit->OnExit = [this](QObject *) { exits.push_back(edit->text().toStdString()); };
        form.show();
        // Qt gives keyboard focus only to widgets of the active window, so the window is activated
        // before the edit asks for it.
        QApplication::setActiveWindow(&form);
        edit->setFocus(Qt::OtherFocusReason);
    }

    // The options window's warning amount: 0 to 9999 DM in steps of 0.1.
    void warnAmountLimits()
    {
        // Both bounds start at 0, which means no range. Setting different bounds is what turns the
        // clamping on.
        edit->setMinValue(0);
        edit->setMaxValue(9999);
        edit->setIncrement(0.1);
        edit->setPrecision(2);
    }

    void type(const QString &text)
    {
        // With everything selected the first accepted key replaces the old text. If the keys are
        // refused, the old text stays. The keys are sent one by one, so a refused character beeps
        // for itself.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A focus move inside the window is a real exit, unlike the window, popup and menu reasons
    // tested further down. The edit must hold the focus beforehand, or there is nothing to leave.
    void leave() { other->setFocus(Qt::TabFocusReason); }

    QString shown() const { return edit->text(); }

    // Declared ahead of the form, so the settings and the beep recorder exist before the edits and
    // are destroyed after them.
    ScopedRegionalSettings regional;
    BeepRecorder beeps;
    QWidget form;
    TFSpinEdit *edit = nullptr;
    TFSpinEdit *other = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> exits;
};

} // namespace

// The starting text is "0" although the precision is 2: the decimals appear once a value is set.
// Minimum and maximum are both 0, which stands for no range, not for a range holding just 0.
TEST_F(FSpinEditFixture, StartsAsTheVclEditDoes)
{
    EXPECT_EQ(shown(), QStringLiteral("0"));
    EXPECT_EQ(edit->Value(), 0.0);
    EXPECT_EQ(edit->MinValue(), 0.0);
    EXPECT_EQ(edit->MaxValue(), 0.0);
    EXPECT_EQ(edit->Increment(), 1.0);
    EXPECT_EQ(edit->Precision(), 2);
    EXPECT_TRUE(edit->EditorEnabled());
    ASSERT_NE(edit->Button(), nullptr);
    EXPECT_EQ(edit->Button()->width(), 15);
    // The button sits at the right edge, inside the edit.
    EXPECT_LE(edit->Button()->geometry().right(), edit->width() - 1);
    // The 4 pixels leave room for a frame: in an edit 89 wide the 15 wide button may start at 70
    // or further right.
    EXPECT_GE(edit->Button()->geometry().left(), edit->width() - 15 - 4);
}

// Value() agrees with the text shown, not with the number passed in: 0.125 at two decimals shows
// "0,13" and reads back as 0.13.
TEST_F(FSpinEditFixture, SetValueClampsAndShowsThePrecision)
{
    struct Row {
        const char *name;
        double min, max;
        int precision;
        double set;
        const char *text;
        double value;
    } rows[] = {
        {"no_range_takes_anything", 0, 0, 2, -12345.5, "-12345,50", -12345.5},
        {"inside", 0, 9999, 2, 5, "5,00", 5},
        {"above_gives_max", 0, 9999, 2, 12000, "9999,00", 9999},
        {"below_gives_min", 0, 9999, 2, -1, "0,00", 0},
        {"precision_0_rounds", 0, 9999, 0, 5.5, "6", 6},
        {"precision_3", 0, 9999, 3, 5.1, "5,100", 5.1},
        {"half_a_cent_rounds_away", 0, 9999, 2, 0.125, "0,13", 0.13},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one edit, so limits and precision are set anew before the value that has
        // to obey them.
        edit->setMinValue(r.min);
        edit->setMaxValue(r.max);
        edit->setPrecision(static_cast<std::uint8_t>(r.precision));
        edit->setValue(r.set);
        EXPECT_EQ(shown(), QString::fromUtf8(r.text));
        EXPECT_EQ(edit->Value(), r.value);
    }
}

TEST_F(FSpinEditFixture, ValueKeepsTheTypedDecimal)
{
    warnAmountLimits();
    type("5,1");
    // 5.1 itself, not the 32-bit neighbour 5.09999990463257.
    EXPECT_EQ(edit->Value(), 5.1);
    type("abc"); // refused key by key: the selected text stays
    EXPECT_EQ(shown(), QStringLiteral("5,1"));
    // One beep per refused letter, not one for the whole word.
    EXPECT_EQ(beeps.count(), 3);
}

// A step that would pass a limit ends on it: 9998.95 + 0.1 is 9999.05, which becomes 9999. At a
// limit the step leaves the text as it is and stays silent.
TEST_F(FSpinEditFixture, SpinningStepsByTheIncrementAndStopsAtTheLimits)
{
    warnAmountLimits();
    struct Row {
        const char *name;
        double from;
        bool up;
        const char *text;
    } rows[] = {
        {"up_from_5_by_a_tenth", 5, true, "5,10"},
        {"down_from_5_by_a_tenth", 5, false, "4,90"},
        {"up_at_max_stays", 9999, true, "9999,00"},
        {"down_at_min_stays", 0, false, "0,00"},
        {"up_near_max_gives_max", 9998.95, true, "9999,00"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        edit->setValue(r.from);
        if (r.up)
            edit->UpClick(edit);
        else
            edit->DownClick(edit);
        EXPECT_EQ(shown(), QString::fromUtf8(r.text));
    }
    // The recorder is not cleared between the rows, so this one check covers them all.
    EXPECT_EQ(beeps.count(), 0);

    // Ten steps of 0.1 from 0 read as exactly 1.
    edit->setValue(0);
    for (int i = 0; i < 10; ++i)
        edit->UpClick(edit);
    EXPECT_EQ(edit->Value(), 1.0);
}

// With both bounds at 0 nothing stops the value at zero. The increment is still the initial 1, so
// one click down gives -1 and two clicks up lead over 0 to 1. The clicks go to the button's own
// halves, which also tests their link to the edit.
TEST_F(FSpinEditFixture, WithoutRangeTheButtonStepsBelowZero)
{
    edit->setValue(0);
    QTest::mouseClick(edit->Button()->downButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("-1,00"));
    QTest::mouseClick(edit->Button()->upButton(), Qt::LeftButton);
    QTest::mouseClick(edit->Button()->upButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("1,00"));
}

TEST_F(FSpinEditFixture, ArrowKeysSpinAlsoWithoutTheEditor)
{
    warnAmountLimits();
    edit->setValue(5);
    // Switching the editor off blocks typing, not stepping: 5,10 after the key up, then 5,00 and
    // 4,90 after the two keys down.
    edit->setEditorEnabled(false);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(shown(), QStringLiteral("5,10"));
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(shown(), QStringLiteral("4,90"));
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(FSpinEditFixture, ReadOnlySpinningOnlyBeeps)
{
    edit->setValue(5);
    edit->setReadOnly(true);
    // Setting the value to 5 has already run the change handler, so the log is emptied before the
    // steps that must not add to it.
    changes.clear();
    edit->UpClick(edit);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::mouseClick(edit->Button()->upButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringLiteral("5,00"));
    EXPECT_TRUE(changes.empty());
    // One beep for each of the three ways to step: the direct call, the arrow key and the mouse.
    EXPECT_EQ(beeps.beeps(), (std::vector<unsigned>{MB_OK, MB_OK, MB_OK}));
}

// The filter judges a character by itself and not the text it would lead to, so "1,5," and "1,5-"
// can be typed although neither is a number.
TEST_F(FSpinEditFixture, RefusedKeysBeepAndTypeNothing)
{
    struct Row {
        const char *name;
        bool editor;
        Qt::Key key;
        char text; // 0: the key's own
        const char *expected;
        int beeps;
    } rows[] = {
        {"digit_types", true, Qt::Key_7, '7', "1,57", 0},
        {"comma_types", true, Qt::Key_Comma, ',', "1,5,", 0},
        {"minus_types", true, Qt::Key_Minus, '-', "1,5-", 0},
        {"period_refused", true, Qt::Key_Period, '.', "1,5", 1},
        {"letter_refused", true, Qt::Key_A, 'a', "1,5", 1},
        {"blank_refused", true, Qt::Key_Space, ' ', "1,5", 1},
        {"backspace_deletes", true, Qt::Key_Backspace, 0, "1,", 0},
        {"no_editor_digit_refused", false, Qt::Key_7, '7', "1,5", 1},
        {"no_editor_backspace_refused", false, Qt::Key_Backspace, 0, "1,5", 1},
        {"no_editor_cursor_keys_move", false, Qt::Key_Left, 0, "1,5", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The start text is typed through the same filter, so the editor has to be on for it; with
        // the editor off "1,5" would be refused. The beeps are cleared after that, so only the key
        // under test counts.
        edit->setEditorEnabled(true);
        type("1,5");
        edit->setEditorEnabled(r.editor);
        beeps.clear();
        // Keys such as Backspace and Left type no character, so they are sent as key codes; the
        // others are sent as the character itself.
        if (r.text)
            QTest::keyClick(edit, r.text);
        else
            QTest::keyClick(edit, r.key);
        EXPECT_EQ(shown(), QString::fromUtf8(r.expected));
        EXPECT_EQ(beeps.count(), r.beeps);
        for (unsigned b : beeps.beeps())
            EXPECT_EQ(b, MB_OK);
    }
}

TEST_F(FSpinEditFixture, PeriodTypesWhereItIsTheSeparator)
{
    // The edit already exists at this point, so the test also shows that the separator is looked
    // up when a key arrives and not kept from construction.
    Regional().DecimalSeparator = '.';
    type("5.1");
    EXPECT_EQ(shown(), QStringLiteral("5.1"));
    EXPECT_EQ(edit->Value(), 5.1);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(FSpinEditFixture, WithoutTheEditorNothingIsPastedOrCut)
{
    QApplication::clipboard()->setText(QStringLiteral("77"));
    type("1,5");
    edit->setEditorEnabled(false);
    // The whole text is selected so that a cut or paste slipping through would show: a cut would
    // empty the edit and a paste would leave "77".
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(shown(), QStringLiteral("1,5"));
    EXPECT_EQ(beeps.count(), 0); // blocked quietly, as the old edit ignored the message

    edit->setEditorEnabled(true);
    // Read-only has to block the paste by itself, since the editor is on again.
    edit->setReadOnly(true);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), QStringLiteral("1,5"));

    edit->setReadOnly(false);
    edit->selectAll();
    // The same shortcut now works, which proves that the clipboard still holds "77" and that the
    // earlier attempts were blocked and not merely without effect. The blocked cut has not
    // replaced the clipboard either.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), QStringLiteral("77"));
}

// Leaving runs the exit handler first and clamps afterwards, so a handler sees 12000 while the
// edit then shows 9999,00. The clamping counts as one further change. A text that needs no
// clamping is not reformatted: "5,1" does not become "5,10".
TEST_F(FSpinEditFixture, LeavingClampsAfterTheExitHandler)
{
    warnAmountLimits();
    type("12000");
    EXPECT_EQ(edit->Value(), 12000.0); // unclamped while typing
    // Typing has logged a change for its keys; only the change made by the clamping is wanted
    // below.
    changes.clear();
    leave();
    EXPECT_EQ(exits, std::vector<std::string>{"12000"});
    EXPECT_EQ(shown(), QStringLiteral("9999,00"));
    EXPECT_EQ(changes, std::vector<std::string>{"9999,00"});

    // In range: left as typed.
    edit->setFocus(Qt::TabFocusReason);
    type("5,1");
    leave();
    EXPECT_EQ(shown(), QStringLiteral("5,1"));

    // No number: reads as MinValue, which needs no clamping, so it stays.
    edit->setFocus(Qt::TabFocusReason);
    // setText goes round the key filter, the one way here to get letters into the edit.
    edit->setText(QStringLiteral("abc"));
    leave();
    EXPECT_EQ(shown(), QStringLiteral("abc"));
    EXPECT_EQ(edit->Value(), 0.0);
}

TEST_F(FSpinEditFixture, AnotherWindowTakingTheFocusIsNoExit)
{
    warnAmountLimits();
    type("12000");
    for (Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        SCOPED_TRACE(int(reason));
        // The event is sent straight to the edit, so the focus does not really move. The text
        // therefore stays at 12000 for the next reason without being typed again.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &out);
        EXPECT_TRUE(exits.empty());
        EXPECT_EQ(shown(), QStringLiteral("12000"));
    }
}

TEST_F(FSpinEditFixture, ChangeHandlerRunsOnRealChangesOnly)
{
    warnAmountLimits();
    edit->setValue(5);
    edit->setValue(5); // same text
    edit->setValue(5.001); // still "5,00"
    EXPECT_EQ(changes, std::vector<std::string>{"5,00"});
    // End drops any selection and puts the caret behind the last digit, so the 1 is appended. The
    // result "5,001" also shows that typing may go beyond the precision.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, '1');
    EXPECT_EQ(changes.back(), "5,001");
}

TEST_F(FSpinEditFixture, SettingTheValueNeverThrowsAndReportsTheHandlersError)
{
    std::vector<std::string> reports;
    // The handler holds a reference to the local list, so it has to be taken out again at the end
    // of the test, before the list is gone.
    setExceptionHandler([&](const std::exception &e) { reports.push_back(e.what()); });
    edit->OnChange = [](QObject *) { throw std::runtime_error("handler failed"); };
    EXPECT_NO_THROW(edit->setValue(7));
    // The new text stays although the handler threw: the error is reported, and the change is not
    // undone.
    EXPECT_EQ(shown(), QStringLiteral("7,00"));
    EXPECT_EQ(reports, std::vector<std::string>{"handler failed"});
    setExceptionHandler({});
}

TEST_F(FSpinEditFixture, GrowsToItsMinimumHeightAtOnce)
{
    edit->resize(89, 5);
    // No events are processed in between, so the height has to be corrected within the resize
    // call.
    EXPECT_EQ(edit->height(), edit->MinimumHeight());
    EXPECT_GT(edit->MinimumHeight(), QFontMetrics(edit->font()).height());
    edit->resize(89, 40);
    EXPECT_EQ(edit->height(), 40);
    // The button fills the height inside the frame.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // With a frame of 2, for example, the button stands at x = 89 - 2 - 15 = 72, y = 2 and is 40 -
    // 4 = 36 high.
    EXPECT_EQ(edit->Button()->geometry(), QRect(89 - frame - 15, frame, 15, 40 - 2 * frame));
}

TEST(FSpinEditKeys, ReturnGoesToTheDefaultButtonWithoutABeep)
{
    BeepRecorder beeps;
    // A TForm3D is needed because it carries the default button; the fixture's plain widget has
    // none.
    TForm3D form;
    form.resize(300, 100);
    auto *edit = new TFSpinEdit(&form);
    edit->setGeometry(8, 30, 89, 24);
    auto *ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setGeometry(200, 30, 75, 25);
    form.setDefaultButton(ok);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
}

// Without a button to take it, Return reaches the character filter as character 13, which is
// refused with one beep even while the editor is on.
TEST(FSpinEditKeys, ReturnWithoutDefaultButtonIsARefusedCharacter)
{
    BeepRecorder beeps;
    QWidget form;
    auto *edit = new TFSpinEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_OK});
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
}

TEST_F(FSpinEditFixture, EnteringSelectsTheWholeText)
{
    edit->setValue(12.5);
    leave();
    // The selection is gone after leaving, so the one found below can only come from entering
    // again.
    EXPECT_EQ(edit->selectedText(), QString());
    // also a focus move by the program, where a plain line edit selects nothing
    edit->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12,50"));
}
