// The time edit as the calculators use it: stepping hours, minutes and the
// AM/PM part with wrap-around, typed text taken over or restored when the
// control is left, the key and click rules, the separator of the Windows
// settings, and Return and Esc reaching the window's buttons.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "controls/timeedit.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/regional.h"
#include "platform/ui/form.h"
#include "platform/ui/spinbutton.h"

using namespace qb;

namespace {

// The date is fixed and not zero, so a test can tell a value that kept its date from one that
// holds a time alone. A TDateTime counts days, with the time as the fraction.
TDateTime at(int h, int m, int s = 0)
{
    return EncodeDate(1997, 5, 14) + EncodeTime(h, m, s, 0);
}

// Lets the click test find where a caret offset lies on the screen.
class ProbeTimeEdit : public TTimeEdit {
public:
    using TTimeEdit::TTimeEdit;
    using QLineEdit::cursorRect;
};

// A time edit and a plain line edit share a form, so that moving the focus between them makes the
// time edit take over or restore its text. The clock is faked because the first sizing shows the
// current time.
class TimeEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(200, 80);
        edit = new ProbeTimeEdit(&form);
        edit->setObjectName("TimeEditZeitpunkt");
        // This is the first sizing, the moment the edit fills itself with the time of the fake
        // clock.
        edit->setGeometry(24, 8, 57, 20);
        // "10:30" fills the five characters exactly, so a further digit fits only where it
        // replaces a selected one.
        edit->setMaxLength(5);
        other = new QLineEdit(&form);
        other->setGeometry(100, 8, 60, 20);
        edit->OnChange = [this](QObject *) { changes.push_back(edit->text().toStdString()); };
        form.show();
        QApplication::setActiveWindow(&form);
        edit->setFocus(Qt::OtherFocusReason);
        // Filling in the current time and taking the focus belong to the preparation, so whatever
        // they logged is dropped.
        changes.clear();
    }

    void leave() { other->setFocus(Qt::TabFocusReason); }
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void up() { QTest::mouseClick(edit->Button()->upButton(), Qt::LeftButton); }
    void down() { QTest::mouseClick(edit->Button()->downButton(), Qt::LeftButton); }
    std::string shown() const { return edit->text().toStdString(); }
    std::string selected() const { return edit->selectedText().toStdString(); }

    ScopedFakeClock clock{at(10, 30, 27)};
    TForm3D form;
    ProbeTimeEdit *edit = nullptr;
    QLineEdit *other = nullptr;
    std::vector<std::string> changes;
};

TEST_F(TimeEditFixture, FirstSizingShowsTheCurrentTimeInTheShortFormat)
{
    EXPECT_EQ(shown(), "10:30");
    // The value keeps the 27 seconds that the text does not show, so showing a time does not cut
    // the value down to its text.
    EXPECT_EQ(edit->Value(), at(10, 30, 27));

    // Never sized and given no value, this edit has an empty text. Midnight also has the value 0
    // but shows "00:00", so the value alone does not tell the two apart.
    TTimeEdit hidden;
    EXPECT_EQ(hidden.Value(), 0.0);
    EXPECT_EQ(hidden.text().toStdString(), "");
}

struct StepRow {
    const char *name;
    int hour, minute;
    Byte part;
    int delta;
    const char *expected;
};

void PrintTo(const StepRow &r, std::ostream *os)
{
    *os << r.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TimeEditStep : public TimeEditFixture, public ::testing::WithParamInterface<StepRow> {};

// A step works on the whole time and wraps at the day: a minute after 23:59 is 00:00, and the
// carry reaches the hours. The AM/PM part moves by 12 hours, so 22:30 becomes 34:30 and wraps to
// 10:30.
TEST_P(TimeEditStep, SpinButtonStepsThePartAndWraps)
{
    const StepRow &r = GetParam();
    edit->SetValue(at(r.hour, r.minute));
    if (r.part == TTimeEdit::PartHours)
        edit->SelectHours();
    else if (r.part == TTimeEdit::PartMinutes)
        edit->SelectMinutes();
    else
        edit->SelectAmPm();
    // Setting the value may have logged a change of its own, which must not pass for the change
    // made by the step.
    changes.clear();

    r.delta > 0 ? up() : down();

    EXPECT_EQ(shown(), r.expected);
    EXPECT_EQ(FormatDateTime("hh:nn:ss", edit->Value()), std::string(r.expected) + ":00");
    // The value set above has a date. The step drops it, and a wrap past midnight gives 0 and not
    // 1.0.
    EXPECT_LT(edit->Value(), 1.0) << "a stepped time has no date part";
    // Has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), r.expected);
    // Holds for the AM/PM part too, although the 24 hour text has no marker to select: the part is
    // remembered apart from the selection.
    EXPECT_EQ(edit->Part(), r.part) << "the same part is selected again";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TimeEditStep,
    ::testing::Values(StepRow{"hours_23_10_up_wraps_to_00_10", 23, 10, TTimeEdit::PartHours, 1, "00:10"},
                      StepRow{"minutes_23_59_up_wraps_to_00_00", 23, 59, TTimeEdit::PartMinutes, 1, "00:00"},
                      StepRow{"minutes_00_00_down_wraps_to_23_59", 0, 0, TTimeEdit::PartMinutes, -1, "23:59"},
                      StepRow{"hours_00_30_down_wraps_to_23_30", 0, 30, TTimeEdit::PartHours, -1, "23:30"},
                      StepRow{"minutes_10_59_up_carries_to_11_00", 10, 59, TTimeEdit::PartMinutes, 1, "11:00"},
                      StepRow{"minutes_11_00_down_borrows_to_10_59", 11, 0, TTimeEdit::PartMinutes, -1, "10:59"},
                      StepRow{"ampm_10_30_up_gives_22_30", 10, 30, TTimeEdit::PartAmPm, 1, "22:30"},
                      StepRow{"ampm_22_30_up_wraps_to_10_30", 22, 30, TTimeEdit::PartAmPm, 1, "10:30"},
                      StepRow{"ampm_05_00_down_wraps_to_17_00", 5, 0, TTimeEdit::PartAmPm, -1, "17:00"}),
    [](const ::testing::TestParamInfo<StepRow> &i) { return std::string(i.param.name); });

// The separator key never types a separator (it chooses the minutes), so a
// text like "7:5" comes from editing around the separator or from pasting.
TEST_F(TimeEditFixture, TypedTextIsTakenOverWhenLeftAndBeforeAStep)
{
    edit->setText("7:5");
    leave();
    EXPECT_EQ(shown(), "07:05");
    EXPECT_EQ(FormatDateTime("hh:nn", edit->Value()), "07:05");

    enter();
    // Entering has selected the hours, so the minutes must be chosen before the step.
    edit->SelectMinutes();
    up();
    EXPECT_EQ(shown(), "07:06");

    // Typed and stepped at once: the step starts from the typed time.
    edit->SelectHours();
    // The digit replaces the selected "07". The step reads the unfinished "9:06" first and adds an
    // hour to it, giving 10:06 and not 08:06.
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(shown(), "9:06");
    up();
    EXPECT_EQ(shown(), "10:06");
}

TEST_F(TimeEditFixture, TextThatIsNoTimeShowsThePreviousTimeAgain)
{
    struct Row {
        const char *name;
        const char *text;
    } rows[] = {{"emptied_with_backspace", nullptr}, {"hour_25", "25:00"}, {"minute_60", "12:60"},
                {"no_hour", ":30"}, {"letters_pasted", "ab:cd"}};
    struct Previous {
        const char *name;
        TDateTime value;
        const char *shown;
    } previous[] = {{"10_30_today", at(10, 30), "10:30"},
                    {"midnight_today", at(0, 0), "00:00"},
                    {"midnight_without_date", 0.0, "00:00"}};
    for (const Previous &p : previous)
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(p.name) + " " + r.name);
        // The value is set while the focus is elsewhere, and entering afterwards starts a fresh
        // edit with that value as the previous time.
        leave();
        edit->SetValue(p.value);
        enter();
        if (r.text) {
            edit->setText(r.text);
        } else {
            // Entering selects the hours, and the first Backspace would delete both digits at
            // once. With the caret at the end and no selection, five presses remove the five
            // characters one at a time, separator included.
            edit->end(false);
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_EQ(shown(), "");
        }
        changes.clear();
        leave();
        EXPECT_EQ(shown(), p.shown);
        // The date comes back unchanged as well, and a previous value of 0 counts as midnight, not
        // as a missing time.
        EXPECT_EQ(edit->Value(), p.value);
        EXPECT_EQ(changes, std::vector<std::string>{p.shown}) << "the restored text is a change";
    }
    // A step with text that is no time starts from the previous time.
    edit->SetValue(at(10, 30));
    edit->setText("99");
    edit->SelectHours();
    up();
    EXPECT_EQ(shown(), "11:30");
}

TEST_F(TimeEditFixture, MidnightStaysThroughAResize)
{
    // Stepped from 23:00 to 00:00, given as 0 by the program, typed.
    edit->SetValue(at(23, 0));
    edit->SelectHours();
    up();
    ASSERT_EQ(shown(), "00:00");
    // A first sizing fills in the clock's 10:30 when no time has been given. A value of 0 must not
    // be mistaken for that case, or midnight would turn into the current time.
    edit->resize(61, 20);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_EQ(edit->Value(), 0.0);

    // This edit gets its value before it has any size, the reverse of the fixture's order.
    TTimeEdit given(&form);
    given.SetValue(0);
    EXPECT_EQ(given.text().toStdString(), "00:00");
    given.setGeometry(24, 40, 57, 20);
    given.show();
    EXPECT_EQ(given.text().toStdString(), "00:00") << "a value given before the first sizing stays";
    EXPECT_EQ(given.Value(), 0.0);
}

TEST_F(TimeEditFixture, KeysTypeDigitsOnlyAndChooseTheParts)
{
    // Leaving and entering again gives a real focus entry, which is what selects the hours.
    leave();
    changes.clear();
    enter();
    EXPECT_EQ(selected(), "10") << "entering selects the hours";
    QTest::keyClicks(edit, "x-,/!");
    EXPECT_EQ(shown(), "10:30") << "letters and signs are swallowed";
    EXPECT_TRUE(changes.empty());

    QTest::keyClicks(edit, "08");
    EXPECT_EQ(shown(), "08:30");
    // The 0 replaces the selected "10" and the 8 goes in behind it, so the handler also sees the
    // half-typed "0:30".
    EXPECT_EQ(changes, (std::vector<std::string>{"0:30", "08:30"}));

    QTest::keyClick(edit, ':');
    EXPECT_EQ(edit->Part(), TTimeEdit::PartMinutes);
    EXPECT_EQ(selected(), "30");
    EXPECT_EQ(shown(), "08:30") << "the separator itself is not typed";
    QTest::keyClicks(edit, "45");
    EXPECT_EQ(shown(), "08:45");

    // The blank chooses the AM/PM part even though the short format in use shows no marker.
    // Nothing is selected then, so the digits below find no room.
    QTest::keyClick(edit, ' ');
    EXPECT_EQ(edit->Part(), TTimeEdit::PartAmPm);
    EXPECT_EQ(shown(), "08:45") << "the blank is not typed";

    QTest::keyClicks(edit, "123");
    EXPECT_EQ(shown(), "08:45") << "no room beyond 5 characters";
}

TEST_F(TimeEditFixture, ReturnAndEscapeReachTheWindowsButtons)
{
    auto *ok = new QPushButton("OK", &form);
    auto *cancel = new QPushButton("Abbrechen", &form);
    ok->setGeometry(0, 40, 60, 25);
    cancel->setGeometry(70, 40, 60, 25);
    // The form is already visible, and Qt keeps children added to a visible parent hidden until
    // they are shown.
    ok->show();
    cancel->show();
    form.setDefaultButton(ok);
    form.setCancelButton(cancel);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    enter();

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);

    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(shown(), "10:30");
}

// Offset 3 lies just behind the colon and still chooses the hours; the minutes begin at offset 4.
TEST_F(TimeEditFixture, AClickChoosesHoursUpToJustBehindTheSeparator)
{
    // Caret offset of the click -> the part then selected ("10:30").
    const std::vector<std::pair<int, const char *>> rows = {
        {0, "10"}, {1, "10"}, {2, "10"}, {3, "10"}, {4, "30"}, {5, "30"}};
    for (const auto &[caret, part] : rows) {
        SCOPED_TRACE(caret);
        // The caret is moved there only to read its place on the screen. The selection is then
        // cleared, so what is selected afterwards comes from the click.
        edit->setCursorPosition(caret);
        const QPoint p = edit->cursorRect().center();
        edit->deselect();
        QTest::mouseClick(edit, Qt::LeftButton, {}, p);
        EXPECT_EQ(selected(), part);
    }
}

TEST_F(TimeEditFixture, SpinButtonIsHalfAsWideAsTheEditIsHighAtItsRightEdge)
{
    EXPECT_EQ(edit->Button()->geometry(), QRect(47, 0, 10, 20));
    edit->resize(80, 31);
    // Half of 31 is taken as 15, so the button starts at 80 - 15 = 65.
    EXPECT_EQ(edit->Button()->geometry(), QRect(65, 0, 15, 31));
    EXPECT_EQ(shown(), "10:30") << "a later resize keeps the time";
}

TEST(TimeEditRegional, SeparatorAndAmPmFollowTheWindowsSettings)
{
    // The settings are changed before the edit is created, and the scope object stands ahead of
    // that because Regional() is shared with the other tests.
    ScopedRegionalSettings keep;
    ScopedFakeClock clock(at(10, 30));
    Regional().TimeSeparator = '.';
    // The colon in the format stands for the separator setting, so the text shows "10.30 AM". That
    // is eight characters, and no maximum length is set here.
    Regional().ShortTimeFormat = "h:mm ampm";
    Regional().TimeAMString = "AM";
    Regional().TimePMString = "PM";

    TForm3D form;
    auto *edit = new TTimeEdit(&form);
    auto *other = new QLineEdit(&form);
    edit->setGeometry(0, 0, 90, 20);
    other->setGeometry(100, 0, 60, 20);
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(edit->Separator(), '.');
    EXPECT_EQ(edit->text().toStdString(), "10.30 AM");
    QTest::keyClick(edit, '.');
    EXPECT_EQ(edit->selectedText().toStdString(), "30 ") << "minutes up to and including the blank";

    // A letter of the marker chooses the marker first and replaces it.
    edit->SelectHours();
    QTest::keyClicks(edit, "PM");
    EXPECT_EQ(edit->text().toStdString(), "10.30 PM");
    other->setFocus(Qt::TabFocusReason);
    // FormatDateTime follows the same setting, hence the period in the expected text although the
    // format has a colon. Taking over the marker PM turns 10.30 into 22.30.
    EXPECT_EQ(FormatDateTime("hh:nn", edit->Value()), "22.30");

    edit->SelectAmPm();
    EXPECT_EQ(edit->selectedText().toStdString(), "PM");
    // 22.30 plus 12 hours wraps to 10.30 the next morning, so a step up from PM shows AM. The new
    // marker is selected again, ready for another step.
    edit->Step(1);
    EXPECT_EQ(edit->text().toStdString(), "10.30 AM");
    EXPECT_EQ(edit->selectedText().toStdString(), "AM");
}

} // namespace
