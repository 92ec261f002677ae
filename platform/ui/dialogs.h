#pragma once
// The message dialogs of the old platform: MessageDlg, MessageDlgPos,
// MessageBox and InputQuery. All of them go through one seam: the program
// shows a German Qt dialog, tests install a DialogRecorder that records every
// call and gives scripted answers.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>
#include "platform/ui/beep.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qb {

// --- VCL message-dialog types, buttons and modal results -------------------

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// A set of buttons: combine with |. The buttons show in this order.
using MsgDlgButtons = unsigned;
enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Modal results. The Windows box results (IDOK ...) have the same values.
using TModalResult = int;
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// MessageBox flags besides the icon codes of beep.h.
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;

// --- the calls ---------------------------------------------------------------

// A dialog centred on the screen. "\r" in text breaks the line.
int MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons, long helpCtx = 0);
// A dialog whose frame has its top-left corner at (x, y). A negative
// coordinate centres the dialog on the screen along that axis.
int MessageDlgPos(const QString &text, MsgDlgType type, MsgDlgButtons buttons, long helpCtx,
                  int x, int y);
// The Windows message box: caption in the title, buttons and icon from the
// MB_ flags, centred on the screen, above owner. Returns IDOK, IDYES ...
int MessageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags);
// A box with a prompt and one edit line offering value; "OK" stores the text
// in value and gives true, "Abbrechen" or Esc leave value and give false.
bool InputQuery(const QString &caption, const QString &prompt, QString &value);

// "\r" (CR LF and LF too) to line breaks for display; "\r\r" is an empty line.
// Stored texts keep their "\r".
QString crToNewline(const QString &text);

// --- the seam ----------------------------------------------------------------

enum class DialogKind { MessageDlg, MessageBox, InputQuery };

// One call as the program made it.
struct DialogRequest {
    DialogKind kind = DialogKind::MessageDlg;
    MsgDlgType type = mtInformation; // MessageBox: from its icon (none: mtCustom)
    QString text;                    // as given, "\r" kept; InputQuery: the prompt
    QString caption;                 // the title the box shows
    MsgDlgButtons buttons = mbOK;    // MessageBox: its buttons as a set; InputQuery: OK|Cancel
    unsigned flags = 0;              // MessageBox: the MB_ flags as given
    long helpCtx = 0;
    bool centred = true;             // MessageDlg, MessageBox, InputQuery: screen centre
    QPoint pos{-1, -1};              // MessageDlgPos: the x, y given
    QPointer<QWidget> owner;         // the window the box stays above (the active one)
    QString value;                   // InputQuery: the text offered
    // What Return answers: OK, else Yes, else Retry, else the first button
    // (MessageBox: the MB_DEFBUTTONn one).
    int defaultResult = mrOk;
    // What Esc answers: Cancel, else No, else OK (MessageBox: Cancel, or OK
    // when it is the only button); mrNone: Esc does nothing.
    int cancelResult = mrCancel;
};

// Fills in caption, buttons, default and cancel answers and the owner of the
// three kinds of call, as the functions above do before the seam sees them.
DialogRequest messageDlgRequest(const QString &text, MsgDlgType type, MsgDlgButtons buttons,
                                long helpCtx, int x, int y);
DialogRequest messageBoxRequest(QWidget *owner, const QString &text, const QString &caption,
                                unsigned flags);
DialogRequest inputQueryRequest(const QString &caption, const QString &prompt,
                                const QString &value);

class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Shows the box and returns the modal result. InputQuery: *value holds the
    // offered text and receives the typed one; the result is mrOk or mrCancel.
    virtual int show(const DialogRequest &request, QString *value) = 0;
};

// The seam in use (the Qt dialogs unless a test installed another). The
// caller keeps ownership; nullptr puts the Qt dialogs back.
DialogSeam &dialogSeam();
void setDialogSeam(DialogSeam *seam);

// Records every dialog call and answers from a script. While it exists no
// dialog is shown. Answers are taken in order; with none left, a box gets its
// default button and an input box "OK" with the offered text.
class DialogRecorder : public DialogSeam {
public:
    DialogRecorder();
    ~DialogRecorder() override;

    // Next answer: a modal result (mrYes, mrNo, mrOk, mrCancel ...).
    void answer(int modalResult);
    // Next answer of an input box: "OK" with this text.
    void answerInput(const QString &text);
    // Runs on every call before the answer is taken (a test may tick timers
    // "while the box is open", or check the windows' state at that moment).
    void onShow(std::function<void(const DialogRequest &)> action) { m_action = std::move(action); }

    const std::vector<DialogRequest> &calls() const { return m_calls; }
    int count() const { return static_cast<int>(m_calls.size()); }
    const DialogRequest &last() const; // the newest call; throws when there is none
    const DialogRequest &at(int i) const { return m_calls.at(static_cast<size_t>(i)); }
    std::vector<QString> texts() const; // the texts of all calls, in order
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void clear();

    int show(const DialogRequest &request, QString *value) override;

private:
    struct Answer {
        int result;
        std::optional<QString> text;
    };
    std::vector<DialogRequest> m_calls;
    std::deque<Answer> m_answers;
    std::function<void(const DialogRequest &)> m_action;
    DialogSeam *m_previous;
};

// --- the real boxes, for the seam and for tests that look at them -----------

// The message box the program shows: icon, text and buttons in a row, German
// captions ("Information", "Bestätigung", "Fehler", "Warnung") and button
// texts ("&Ja", "&Nein", "OK", "Abbrechen", "&Abbrechen", "&Wiederholen",
// "&Ignorieren"). Buttons are named "Yes", "No", "OK", "Cancel", "Abort",
// "Retry", "Ignore", the text label "Message". Return clicks the default
// button, Esc the cancel button, the close box answers mrCancel.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageDialog(const DialogRequest &request, QWidget *parent = nullptr);

    QPushButton *button(MsgDlgBtn which) const; // nullptr when not in the box
    QList<QPushButton *> buttonsInOrder() const;
    QLabel *messageLabel() const { return m_text; }
    int answer() const { return m_answer; } // the result once a button ended it

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    DialogRequest m_request;
    QLabel *m_text = nullptr;
    std::vector<std::pair<MsgDlgBtn, QPushButton *>> m_buttons;
    int m_answer = mrNone;
};

// The input box of InputQuery: label "Prompt", edit "Edit" (up to 255
// characters, the offered text selected), buttons "OK" and "Abbrechen".
class InputDialog : public QDialog {
    Q_OBJECT
public:
    InputDialog(const QString &caption, const QString &prompt, const QString &value,
                QWidget *parent = nullptr);
    QLineEdit *edit() const { return m_edit; }
    QLabel *promptLabel() const { return m_prompt; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLabel *m_prompt;
    QLineEdit *m_edit;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// The German caption of a dialog type (mtCustom: the application title).
QString dialogCaption(MsgDlgType type);

// Sizes the box to its contents and moves its frame to the request's place:
// top-left at pos, or the screen centre on each axis whose coordinate is
// negative (frame size from the layer's frame, see form.h).
void placeBox(QWidget &box, const DialogRequest &request);

} // namespace qb
