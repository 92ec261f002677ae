/*
 * Exercises the message and input dialogs from two sides. In the first half a DialogRecorder
 * stands in for the user: MessageDlg, MessageBox and InputQuery return a scripted or default
 * answer, and the call is kept as a DialogRequest that the tests read back. In the second half
 * MessageDialog and InputDialog are built directly, shown without a modal loop and driven by key
 * events, so their captions, buttons and answers can be checked. The request type links the
 * halves, as the message boxes are built from it too. The last tests cover the helpers for line
 * breaks and captions.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include "platform/ui/qtprint.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

using namespace qb;

namespace {

// Comparing the whole list checks the captions, their accelerators and the order of the buttons at
// once.
QStringList buttonTexts(const MessageDialog &box)
{
    QStringList texts;
    for (QPushButton *b : box.buttonsInOrder())
        texts << b->text();
    return texts;
}

// Gives an empty string when no button is the default, so a row that expects a caption fails
// instead of passing by chance.
QString defaultButtonText(const MessageDialog &box)
{
    for (QPushButton *b : box.buttonsInOrder())
        if (b->isDefault())
            return b->text();
    return {};
}

} // namespace

// --- the recorder -----------------------------------------------------------------

TEST(DialogRecorder, RecordsEachKindOfCallAsTheProgramMadeIt)
{
    DialogRecorder rec;
    TForm3D owner;
    owner.setObjectName("Owner");
    owner.show();
    owner.activateWindow();
    // MessageDlg is given no owner, so the request has to find it by itself; the form is made
    // active for the owner check below.
    QApplication::setActiveWindow(&owner);

    MessageDlg("Zeile 1\rZeile 2", mtConfirmation, mbYes | mbNo, 0);
    MessageDlgPos("Fehler im Text", mtError, mbOK, 0, 120, 235);
    MessageBox(nullptr, "Box", "Setup", MB_YESNO | MB_ICONQUESTION);
    QString value = "0,00";
    InputQuery("Eingabe der monatlichen Grundgebühr", "Ihre monatliche Grundgebühr:", value);

    // The test stops here if a call is missing, because the entries 0 to 3 are read next.
    ASSERT_EQ(rec.count(), 4);
    const DialogRequest &dlg = rec.at(0);
    EXPECT_EQ(dlg.kind, DialogKind::MessageDlg);
    EXPECT_EQ(dlg.type, mtConfirmation);
    EXPECT_EQ(dlg.text, QString("Zeile 1\rZeile 2")); // "\r" kept as given
    EXPECT_EQ(dlg.caption, QString("Bestätigung"));
    EXPECT_EQ(dlg.buttons, MsgDlgButtons(mbYes | mbNo));
    EXPECT_TRUE(dlg.centred);
    EXPECT_EQ(dlg.owner.data(), &owner);

    const DialogRequest &pos = rec.at(1);
    EXPECT_EQ(pos.type, mtError);
    EXPECT_EQ(pos.caption, QString("Fehler"));
    // A given position switches centring off; the call without one above is recorded as centred.
    EXPECT_FALSE(pos.centred);
    EXPECT_EQ(pos.pos, QPoint(120, 235));

    const DialogRequest &box = rec.at(2);
    EXPECT_EQ(box.kind, DialogKind::MessageBox);
    EXPECT_EQ(box.caption, QString("Setup"));
    // The flags are kept as passed and also translated: the question icon becomes mtConfirmation,
    // and the yes/no flag becomes the two buttons. Checks on type and buttons thus work for both
    // kinds of call.
    EXPECT_EQ(box.flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(box.type, mtConfirmation);
    EXPECT_EQ(box.buttons, MsgDlgButtons(mbYes | mbNo));

    const DialogRequest &input = rec.at(3);
    EXPECT_EQ(input.kind, DialogKind::InputQuery);
    EXPECT_EQ(input.caption, QString("Eingabe der monatlichen Grundgebühr"));
    EXPECT_EQ(input.text, QString("Ihre monatliche Grundgebühr:"));
    EXPECT_EQ(input.value, QString("0,00"));
}

TEST(DialogRecorder, AnswersFromTheScriptThenWithTheDefaultButton)
{
    DialogRecorder rec;
    rec.answer(mrNo);
    rec.answer(mrCancel);
    EXPECT_EQ(MessageDlg("a", mtConfirmation, mbYes | mbNo, 0), mrNo);
    EXPECT_EQ(MessageDlg("b", mtConfirmation, mbYesNoCancel, 0), mrCancel);
    // Answers are used up in the order they were scripted. None may be left, or the rows below
    // would get it instead of the default button's answer.
    EXPECT_EQ(rec.pendingAnswers(), 0);

    struct Row {
        const char *name;
        std::function<int()> call;
        int expected;
    };
    // The default need not be the first button: abort, retry and ignore gives retry, and
    // MB_DEFBUTTON2 moves the default of a yes/no box to no.
    const Row rows[] = {
        {"yes_no_gives_yes", [] { return MessageDlg("", mtConfirmation, mbYes | mbNo, 0); }, mrYes},
        {"ok_cancel_gives_ok", [] { return MessageDlg("", mtWarning, mbOKCancel, 0); }, mrOk},
        {"abort_retry_ignore_gives_retry",
         [] { return MessageDlg("", mtError, mbAbortRetryIgnore, 0); }, mrRetry},
        {"box_ok", [] { return MessageBox(nullptr, "", "", MB_OK); }, IDOK},
        {"box_yes_no_second_default",
         [] { return MessageBox(nullptr, "", "", MB_YESNO | MB_DEFBUTTON2); }, IDNO},
        {"box_retry_cancel", [] { return MessageBox(nullptr, "", "", MB_RETRYCANCEL); }, IDRETRY},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

TEST(DialogRecorder, InputQueryTakesTheTypedTextOnlyOnOk)
{
    DialogRecorder rec;
    QString value = "5,00";
    // This scripts both the text and the OK, so the call returns true and overwrites the 5,00.
    rec.answerInput("12,50");
    EXPECT_TRUE(InputQuery("c", "p", value));
    EXPECT_EQ(value, QString("12,50"));

    // Cancelling returns false and leaves the caller's string at 12,50.
    rec.answer(mrCancel);
    EXPECT_FALSE(InputQuery("c", "p", value));
    EXPECT_EQ(value, QString("12,50"));

    // No answer scripted: "OK" with the offered text.
    EXPECT_TRUE(InputQuery("c", "p", value));
    EXPECT_EQ(value, QString("12,50"));
}

TEST(DialogRecorder, ActionRunsWhileTheBoxIsOpenAndNestedRecordersTakeTurns)
{
    DialogRecorder outer;
    std::vector<QString> seen;
    // The action runs before MessageDlg returns, so the box it opens is recorded second, while the
    // first is still open. The comparison of the text matters: the second box calls this action
    // again, and without the check it would open boxes without end.
    outer.onShow([&](const DialogRequest &r) {
        seen.push_back(r.text);
        if (r.text == "erste")
            MessageDlg("aus der ersten", mtInformation, mbOK, 0); // a box opened meanwhile
    });
    MessageDlg("erste", mtInformation, mbOK, 0);
    EXPECT_EQ(seen, (std::vector<QString>{"erste", "aus der ersten"}));
    {
        // The newer recorder takes the calls as long as it lives. When the block ends, the outer
        // one takes over again, and its list has no entry for the box shown in between.
        DialogRecorder inner;
        MessageDlg("innen", mtInformation, mbOK, 0);
        EXPECT_EQ(inner.count(), 1);
    }
    MessageDlg("wieder außen", mtInformation, mbOK, 0);
    EXPECT_EQ(outer.texts(), (std::vector<QString>{"erste", "aus der ersten", "wieder außen"}));
    EXPECT_EQ(outer.last().text, QString("wieder außen"));
}

// --- the boxes themselves ----------------------------------------------------------

struct BoxRow {
    const char *name;
    DialogRequest request;
    QString caption;
    QStringList buttons;
    QString defaultButton;
    int escAnswer; // mrNone: Esc leaves the box open
};

// One test body runs for each row of the table below, and the row's name becomes part of the test
// name.
class MessageDialogRows : public ::testing::TestWithParam<BoxRow> {};

TEST_P(MessageDialogRows, GermanCaptionButtonsDefaultAndEsc)
{
    const BoxRow &row = GetParam();
    MessageDialog box(row.request);
    EXPECT_EQ(box.windowTitle(), row.caption);
    EXPECT_EQ(buttonTexts(box), row.buttons);
    EXPECT_EQ(defaultButtonText(box), row.defaultButton);

    box.show();
    // Esc has two outcomes. It either closes the box with the row's answer or, where the row says
    // mrNone, does nothing, so the box stays visible and unanswered.
    QTest::keyClick(&box, Qt::Key_Escape);
    if (row.escAnswer == mrNone) {
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.answer(), mrNone);
    } else {
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.answer(), row.escAnswer);
    }
}

// The same buttons can react differently to Esc: yes and no from MessageDlg answer mrNo, but from
// MessageBox they cannot be escaped. A lone OK is answered with mrOk. Abort and cancel are both
// called Abbrechen, but only abort has an accelerator. A MessageBox without a caption gets the
// title Fehler.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageDialogRows,
    ::testing::Values(
        BoxRow{"information_ok", messageDlgRequest("t", mtInformation, mbOK, 0, -1, -1),
               "Information", {"OK"}, "OK", mrOk},
        BoxRow{"confirmation_yes_no", messageDlgRequest("t", mtConfirmation, mbYes | mbNo, 0, -1, -1),
               "Bestätigung", {"&Ja", "&Nein"}, "&Ja", mrNo},
        BoxRow{"error_yes_no_cancel", messageDlgRequest("t", mtError, mbYesNoCancel, 0, -1, -1),
               "Fehler", {"&Ja", "&Nein", "Abbrechen"}, "&Ja", mrCancel},
        BoxRow{"warning_ok_cancel", messageDlgRequest("t", mtWarning, mbOKCancel, 0, -1, -1),
               "Warnung", {"OK", "Abbrechen"}, "OK", mrCancel},
        BoxRow{"abort_retry_ignore", messageDlgRequest("t", mtError, mbAbortRetryIgnore, 0, -1, -1),
               "Fehler", {"&Abbrechen", "&Wiederholen", "&Ignorieren"}, "&Wiederholen", mrNone},
        BoxRow{"box_retry_cancel_windows_order",
               messageBoxRequest(nullptr, "t", "Setup", MB_RETRYCANCEL | MB_ICONEXCLAMATION),
               "Setup", {"&Wiederholen", "Abbrechen"}, "&Wiederholen", mrCancel},
        BoxRow{"box_yes_no_cannot_be_escaped",
               messageBoxRequest(nullptr, "t", "Setup", MB_YESNO | MB_DEFBUTTON2), "Setup",
               {"&Ja", "&Nein"}, "&Nein", mrNone},
        BoxRow{"box_without_caption", messageBoxRequest(nullptr, "t", QString(), MB_OK), "Fehler",
               {"OK"}, "OK", mrOk}),
    [](const ::testing::TestParamInfo<BoxRow> &info) { return std::string(info.param.name); });

TEST(MessageDialog, ReturnAnswersTheDefaultAndTheCloseBoxCancel)
{
    MessageDialog yesNo(messageDlgRequest("t", mtConfirmation, mbYes | mbNo, 0, -1, -1));
    // The box is shown with show, not exec, so the test goes on and can send the key itself.
    yesNo.show();
    QTest::keyClick(&yesNo, Qt::Key_Return);
    EXPECT_EQ(yesNo.answer(), mrYes);

    MessageDialog closed(messageDlgRequest("t", mtConfirmation, mbYes | mbNo, 0, -1, -1));
    closed.show();
    // Closing the window answers mrCancel although the box has no such button, whereas Esc on the
    // same buttons gives mrNo.
    closed.close();
    EXPECT_FALSE(closed.isVisible());
    EXPECT_EQ(closed.answer(), mrCancel);
}

TEST(MessageDialog, TextBreaksAtCarriageReturnsAndIsPlainText)
{
    // Two carriage returns in a row make an empty line. The bold tags must appear as typed, which
    // needs the plain text format: by default a QLabel guesses from the text and would take them
    // as markup.
    MessageDialog box(messageDlgRequest("Der Quorbis läuf bereits!\r\rÄndern Sie <b>nichts</b>",
                                        mtInformation, mbOK, 0, -1, -1));
    EXPECT_EQ(box.messageLabel()->text(), QString("Der Quorbis läuf bereits!\n\nÄndern Sie <b>nichts</b>"));
    EXPECT_EQ(box.messageLabel()->textFormat(), Qt::PlainText);
}

TEST(MessageDialog, FrameGoesWhereTheRequestSays)
{
    // The whole screen is the measure for centring, including any part a task bar covers.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QMargins m = assumedFrameMargins();

    const DialogRequest atPos = messageDlgRequest("Text", mtError, mbOK, 0, 120, 235);
    MessageDialog placed(atPos);
    // The box is placed before it is shown, and with the same request it was built from.
    placeBox(placed, atPos);
    placed.show();
    // The position is that of the outer frame, title bar included, not of the area inside it.
    EXPECT_EQ(placed.frameGeometry().topLeft(), QPoint(120, 235));

    const DialogRequest centred = messageDlgRequest("Text\rmit zwei Zeilen", mtInformation, mbOK, 0, -1, -1);
    MessageDialog middle(centred);
    placeBox(middle, centred);
    middle.show();
    const QRect frame = middle.frameGeometry();
    // The frame is the inner size plus the assumed margins, and centring counts with this larger
    // size. The halves are whole numbers: 499 spare pixels would put 249 on the left.
    EXPECT_EQ(frame.size(), middle.size().grownBy(m));
    EXPECT_EQ(frame.x(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), (screen.height() - frame.height()) / 2);

    // Only the top given: centred across, at that height.
    const DialogRequest topOnly = messageDlgRequest("Text", mtInformation, mbOK, 0, -1, 40);
    // A coordinate of -1 means centred for that direction alone, so the given top of 40 still
    // holds.
    MessageDialog across(topOnly);
    placeBox(across, topOnly);
    across.show();
    EXPECT_EQ(across.frameGeometry().y(), 40);
    EXPECT_EQ(across.frameGeometry().x(), (screen.width() - across.frameGeometry().width()) / 2);
}

TEST(InputDialog, GermanButtonsAndTheOfferedTextSelected)
{
    InputDialog box("Eingabe der monatlichen Grundgebühr", "Ihre monatliche Grundgebühr:", "0,00");
    EXPECT_EQ(box.windowTitle(), QString("Eingabe der monatlichen Grundgebühr"));
    EXPECT_EQ(box.promptLabel()->text(), QString("Ihre monatliche Grundgebühr:"));
    EXPECT_EQ(box.okButton()->text(), QString("OK"));
    EXPECT_EQ(box.cancelButton()->text(), QString("Abbrechen"));
    EXPECT_EQ(box.edit()->maxLength(), 255);
    box.show();
    EXPECT_EQ(box.edit()->selectedText(), QString("0,00"));
    // The offered text is selected when the box opens, so typing replaces it: the result is 7,5
    // and not 0,007,5.
    QTest::keyClicks(box.edit(), "7,5");
    // Return pressed in the edit field works as OK. The text can still be read after the dialog
    // has closed.
    QTest::keyClick(box.edit(), Qt::Key_Return);
    EXPECT_EQ(box.result(), int(QDialog::Accepted));
    EXPECT_EQ(box.edit()->text(), QString("7,5"));
}

TEST(Dialogs, CarriageReturnsBecomeLineBreaks)
{
    struct Row {
        const char *name;
        QString in;
        QString out;
    };
    // The pair of carriage return and line feed has to count as one break; replacing the carriage
    // return alone would turn it into two line feeds and add an empty line.
    const Row rows[] = {
        {"single", "a\rb", "a\nb"},
        {"double_is_empty_line", "a\r\rb", "a\n\nb"},
        {"crlf_is_one_break", "a\r\nb", "a\nb"},
        {"lf_stays", "a\nb", "a\nb"},
        {"trailing", "a\r", "a\n"},
        {"none", "abc", "abc"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(crToNewline(row.in), row.out);
    }
}

TEST(Dialogs, CustomTypeTakesTheApplicationTitle)
{
    application().setTitle("Quorbis 2.0");
    EXPECT_EQ(dialogCaption(mtCustom), QString("Quorbis 2.0"));
    // The application object is shared by the tests in this process, so the title would stay set
    // for later ones without the reset.
    application().reset();
}
