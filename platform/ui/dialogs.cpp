/*
 * Turns the four dialog calls into DialogRequest values, passes them to the seam in use and
 * returns the modal result. A request is complete before the seam sees it, so a recorder and the
 * Qt boxes work from the same buttons, default and cancel answers. The button table and
 * buttonOrder decide which buttons stand where, both for the request's default and for the box
 * itself. The Qt seam builds a box, places it, runs it modally and reads the answer, while a
 * recorder takes answers from its queue. The pointer to the installed seam is shared by all calls,
 * and null means the Qt dialogs.
 */
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace qb {

namespace {

// Ties a button flag to its modal result, object name and label. The table's order is also the
// display order, so moving a row changes the dialogs and which button an MB_DEFBUTTONn flag
// selects.
struct ButtonInfo {
    MsgDlgBtn button;
    int result;
    const char *name;
    const char *text;
};

// The order in which the buttons of a message dialog stand.
constexpr ButtonInfo kButtons[] = {
    {mbYes, mrYes, "Yes", "&Ja"},
    {mbNo, mrNo, "No", "&Nein"},
    {mbOK, mrOk, "OK", "OK"},
    {mbCancel, mrCancel, "Cancel", "Abbrechen"},
    {mbAbort, mrAbort, "Abort", "&Abbrechen"},
    {mbRetry, mrRetry, "Retry", "&Wiederholen"},
    {mbIgnore, mrIgnore, "Ignore", "&Ignorieren"},
};

const ButtonInfo &infoOf(MsgDlgBtn b)
{
    // Expects one single flag: a combined set such as mbYes | mbNo equals no row and ends in the
    // throw.
    for (const ButtonInfo &i : kButtons)
        if (i.button == b)
            return i;
    throw std::invalid_argument("unknown dialog button");
}

int resultOf(MsgDlgBtn b)
{
    return infoOf(b).result;
}

// The buttons of a request in the order they show. The Windows box puts
// "Abbrechen" last (Retry, Cancel), the VCL dialog keeps its own order.
std::vector<MsgDlgBtn> buttonOrder(const DialogRequest &r)
{
    std::vector<MsgDlgBtn> order;
    for (const ButtonInfo &i : kButtons)
        if (r.buttons & i.button)
            order.push_back(i.button);
    // MB_RETRYCANCEL is collected in table order as Cancel, Retry and leaves here as Retry,
    // Cancel. Default buttons are counted in this final order.
    if (r.kind == DialogKind::MessageBox && (r.buttons & mbCancel)) {
        std::erase(order, mbCancel);
        order.push_back(mbCancel);
    }
    // The result is never empty, which lets callers use front() and index 0 without a check. A
    // request with no known button shows OK.
    if (order.empty())
        order.push_back(mbOK);
    return order;
}

QIcon iconOf(MsgDlgType type, const QStyle *style)
{
    switch (type) {
    case mtWarning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case mtError:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case mtInformation:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case mtConfirmation:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    // A custom box gives a null icon, and MessageDialog then leaves out the image label.
    case mtCustom:
        break;
    }
    return {};
}

QRect screenRect()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry();
    // Without a primary screen the size is assumed, so centring and the wrap width still have
    // numbers to work with.
    return QRect(0, 0, 800, 600);
}

// The Qt dialogs of the program.
class QtDialogSeam : public DialogSeam {
public:
    int show(const DialogRequest &request, QString *value) override
    {
        if (request.kind == DialogKind::InputQuery) {
            // exec() runs an event loop in which the owner, and with it this child box, can be
            // destroyed. The QPointer then turns null, the answer stays mrCancel and nothing is
            // deleted twice.
            QPointer<InputDialog> box = new InputDialog(request.caption, request.text,
                                                        value ? *value : request.value,
                                                        request.owner);
            placeBox(*box, request);
            const int result = box->exec();
            int answer = mrCancel;
            if (box) {
                if (result == QDialog::Accepted) {
                    // The caller's text is written only on acceptance, before the box that owns
                    // the edit line is deleted.
                    answer = mrOk;
                    if (value)
                        *value = box->edit()->text();
                }
                delete box;
            }
            return answer;
        }
        QPointer<MessageDialog> box = new MessageDialog(request, request.owner);
        placeBox(*box, request);
        box->exec();
        int answer = mrCancel;
        if (box) {
            // The answer comes from the box rather than from exec(), since its button and close
            // handlers record the result there before ending the loop.
            answer = box->answer();
            delete box;
        }
        return answer;
    }
};

QtDialogSeam g_qtSeam;
DialogSeam *g_seam = nullptr;

} // namespace

QString crToNewline(const QString &text)
{
    QString s = text;
    // CR LF pairs go first. Otherwise "a\r\nb" would become two line breaks, showing an empty line
    // between a and b.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString dialogCaption(MsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QStringLiteral("Warnung");
    case mtError:
        return QStringLiteral("Fehler");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        return QStringLiteral("Bestätigung");
    case mtCustom:
        break;
    }
    const QString title = application().Title();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

DialogRequest messageDlgRequest(const QString &text, MsgDlgType type, MsgDlgButtons buttons,
                                long helpCtx, int x, int y)
{
    DialogRequest r;
    r.kind = DialogKind::MessageDlg;
    r.type = type;
    r.text = text;
    r.caption = dialogCaption(type);
    r.buttons = buttons;
    r.helpCtx = helpCtx;
    r.pos = QPoint(x, y);
    // True only when both coordinates are negative. With x = -1 and y = 40 it is false, yet
    // placeBox still centres the box horizontally, because it looks at each coordinate of pos by
    // itself.
    r.centred = x < 0 && y < 0;
    r.owner = QApplication::activeWindow();
    const std::vector<MsgDlgBtn> order = buttonOrder(r);
    // Yes, No and Cancel together give mrYes, and Abort, Retry and Ignore give mrRetry. Only a set
    // without OK, Yes and Retry, such as No and Cancel, falls back to its first button, here mrNo.
    if (buttons & mbOK)
        r.defaultResult = mrOk;
    else if (buttons & mbYes)
        r.defaultResult = mrYes;
    else if (buttons & mbRetry)
        r.defaultResult = mrRetry;
    else
        r.defaultResult = resultOf(order.front());
    // Yes and No give mrNo, so Esc answers No. Abort, Retry and Ignore give mrNone, and Esc is
    // then without effect.
    if (buttons & mbCancel)
        r.cancelResult = mrCancel;
    else if (buttons & mbNo)
        r.cancelResult = mrNo;
    else if (buttons & mbOK)
        r.cancelResult = mrOk;
    else
        r.cancelResult = mrNone;
    return r;
}

DialogRequest messageBoxRequest(QWidget *owner, const QString &text, const QString &caption,
                                unsigned flags)
{
    DialogRequest r;
    r.kind = DialogKind::MessageBox;
    r.text = text;
    // Windows shows "Error" for a box without caption.
    r.caption = caption.isNull() ? QStringLiteral("Fehler") : caption;
    r.flags = flags;
    // The icon code sits in bits 4 to 7 and the button set in bits 0 to 3, so each switch masks
    // out the rest of the flags.
    switch (flags & 0xF0u) {
    case MB_ICONHAND:
        r.type = mtError;
        break;
    case MB_ICONQUESTION:
        r.type = mtConfirmation;
        break;
    case MB_ICONEXCLAMATION:
        r.type = mtWarning;
        break;
    case MB_ICONASTERISK:
        r.type = mtInformation;
        break;
    default:
        r.type = mtCustom;
        break;
    }
    switch (flags & 0x0Fu) {
    case MB_OKCANCEL:
        r.buttons = mbOK | mbCancel;
        break;
    case MB_ABORTRETRYIGNORE:
        r.buttons = mbAbortRetryIgnore;
        break;
    case MB_YESNOCANCEL:
        r.buttons = mbYesNoCancel;
        break;
    case MB_YESNO:
        r.buttons = mbYes | mbNo;
        break;
    case MB_RETRYCANCEL:
        r.buttons = mbRetry | mbCancel;
        break;
    // Covers value 0 as well as codes without a case of their own: the box gets a single OK
    // button.
    default:
        r.buttons = mbOK;
        break;
    }
    // A child control is replaced by its top-level window, so the box belongs to the whole window.
    r.owner = owner ? owner->window() : QApplication::activeWindow();
    const std::vector<MsgDlgBtn> order = buttonOrder(r);
    // MB_YESNOCANCEL | MB_DEFBUTTON2 is 0x103. Shifted by 8 and masked it gives index 1, which is
    // No in the order Yes, No, Cancel. An index beyond the last button, such as MB_DEFBUTTON3 with
    // two buttons, selects the first.
    const size_t def = (flags >> 8) & 0x0Fu;
    r.defaultResult = resultOf(order.at(def < order.size() ? def : 0));
    // Unlike messageDlgRequest, a Yes/No box gets mrNone here. MessageDialog then offers no close
    // button and ignores Esc, so the user has to choose.
    if (r.buttons & mbCancel)
        r.cancelResult = mrCancel;
    else if (r.buttons == mbOK)
        r.cancelResult = mrOk;
    else
        r.cancelResult = mrNone;
    return r;
}

DialogRequest inputQueryRequest(const QString &caption, const QString &prompt, const QString &value)
{
    DialogRequest r;
    r.kind = DialogKind::InputQuery;
    r.type = mtCustom;
    r.text = prompt;
    r.caption = caption;
    r.buttons = mbOK | mbCancel;
    r.value = value;
    r.owner = QApplication::activeWindow();
    r.defaultResult = mrOk;
    r.cancelResult = mrCancel;
    return r;
}

int MessageDlg(const QString &text, MsgDlgType type, MsgDlgButtons buttons, long helpCtx)
{
    return dialogSeam().show(messageDlgRequest(text, type, buttons, helpCtx, -1, -1), nullptr);
}

int MessageDlgPos(const QString &text, MsgDlgType type, MsgDlgButtons buttons, long helpCtx,
                  int x, int y)
{
    return dialogSeam().show(messageDlgRequest(text, type, buttons, helpCtx, x, y), nullptr);
}

int MessageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    return dialogSeam().show(messageBoxRequest(owner, text, caption, flags), nullptr);
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    // The seam works on a copy, so the caller's value stays as it was whatever the seam wrote
    // before a result other than mrOk.
    QString typed = value;
    const int r = dialogSeam().show(inputQueryRequest(caption, prompt, value), &typed);
    if (r != mrOk)
        return false;
    value = typed;
    return true;
}

DialogSeam &dialogSeam()
{
    // Looked up on each call, so a newly installed seam takes effect with the next dialog.
    return g_seam ? *g_seam : g_qtSeam;
}

void setDialogSeam(DialogSeam *seam)
{
    g_seam = seam;
}

// --- recorder ------------------------------------------------------------------

DialogRecorder::DialogRecorder() : m_previous(g_seam)
{
    // The former seam is remembered and put back by the destructor. Nested recorders must
    // therefore end in reverse order of their creation, or a pointer to a destroyed one could be
    // reinstalled.
    g_seam = this;
}

DialogRecorder::~DialogRecorder()
{
    g_seam = m_previous;
}

void DialogRecorder::answer(int modalResult)
{
    m_answers.push_back({modalResult, std::nullopt});
}

void DialogRecorder::answerInput(const QString &text)
{
    // The text travels with mrOk in the same queue as plain answers, so input boxes and message
    // boxes draw from one common order.
    m_answers.push_back({mrOk, text});
}

const DialogRequest &DialogRecorder::last() const
{
    if (m_calls.empty())
        throw std::logic_error("no dialog was shown");
    // The reference points into the vector of calls and can become invalid when another dialog is
    // recorded or clear() runs.
    return m_calls.back();
}

std::vector<QString> DialogRecorder::texts() const
{
    std::vector<QString> t;
    t.reserve(m_calls.size());
    for (const DialogRequest &r : m_calls)
        t.push_back(r.text);
    return t;
}

void DialogRecorder::clear()
{
    // The onShow action is kept, and so is the recorder's place as the installed seam.
    m_calls.clear();
    m_answers.clear();
}

int DialogRecorder::show(const DialogRequest &request, QString *value)
{
    // The call is recorded before the action runs, so the action already sees it in calls(). An
    // answer queued by the action can serve this same call, and a dialog the action opens takes
    // its answer first.
    m_calls.push_back(request);
    if (m_action)
        m_action(request);
    // The value is left alone here, so an input box returns the offered text with mrOk.
    if (m_answers.empty())
        return request.defaultResult;
    const Answer a = m_answers.front();
    m_answers.pop_front();
    // An answer queued without text also leaves the offered text in place.
    if (a.text && value)
        *value = *a.text;
    return a.result;
}

// --- the Qt boxes ----------------------------------------------------------------

void placeBox(QWidget &box, const DialogRequest &request)
{
    // The size has to be settled first, because the frame size and the centring below are computed
    // from it.
    box.adjustSize();
    const QMargins m = frameMargins(&box);
    const QSize frame(box.width() + m.left() + m.right(), box.height() + m.top() + m.bottom());
    const QRect screen = screenRect();
    int x = request.pos.x();
    int y = request.pos.y();
    // On a screen 1920 wide starting at 0, a frame 400 wide gets x = (1920 - 400) / 2 = 760. A
    // coordinate of 0 or more is used as given.
    if (x < 0)
        x = screen.x() + (screen.width() - frame.width()) / 2;
    if (y < 0)
        y = screen.y() + (screen.height() - frame.height()) / 2;
    // Moving before the show keeps Qt from centring the box over its parent.
    box.move(x, y);
}

MessageDialog::MessageDialog(const DialogRequest &request, QWidget *parent)
    : QDialog(parent), m_request(request)
{
    setObjectName(QStringLiteral("MessageDialog"));
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint;
    // Only a MessageBox without a cancel answer lacks the close button, matching closeEvent, which
    // refuses to close such a box.
    if (!(request.kind == DialogKind::MessageBox && request.cancelResult == mrNone))
        f |= Qt::WindowCloseButtonHint;
    setWindowFlags(f);
    setWindowTitle(request.caption);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    const QIcon icon = iconOf(request.type, style());
    if (!icon.isNull()) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(icon.pixmap(32, 32));
        image->setAlignment(Qt::AlignTop);
        top->addWidget(image, 0, Qt::AlignTop);
    }
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Message"));
    // Plain text keeps characters such as "<" in a message from being taken as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(crToNewline(request.text));
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    // Long lines wrap at half the screen width, as the old dialogs did.
    const int maxWidth = screenRect().width() / 2;
    const QFontMetrics fm(m_text->font());
    // Measured in an oversized rectangle, so only the text's own line breaks count and the width
    // is that of its longest line. On a 1920 screen a line over 960 turns on wrapping.
    const QRect natural = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs,
                                          m_text->text());
    if (natural.width() > maxWidth) {
        m_text->setWordWrap(true);
        m_text->setFixedWidth(maxWidth);
    }
    top->addWidget(m_text, 1);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    for (MsgDlgBtn b : buttonOrder(request)) {
        const ButtonInfo &info = infoOf(b);
        auto *button = new QPushButton(QString::fromUtf8(info.text), this);
        button->setObjectName(QString::fromLatin1(info.name));
        button->setMinimumSize(75, 25);
        // With autoDefault, Return presses the button that has the focus, so after tabbing to
        // another button it is that one which answers.
        button->setAutoDefault(true);
        const int result = info.result;
        connect(button, &QPushButton::clicked, this, [this, result] {
            // Stored before done() ends the modal loop, because the seam reads answer() as soon as
            // exec() returns.
            m_answer = result;
            QDialog::done(result);
        });
        if (result == request.defaultResult) {
            button->setDefault(true);
            button->setFocus(Qt::OtherFocusReason);
        }
        row->addWidget(button);
        m_buttons.emplace_back(b, button);
    }
    row->addStretch(1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 10);
    outer->setSpacing(14);
    outer->addLayout(top);
    outer->addLayout(row);
    // The box follows its layout's size hint and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton *MessageDialog::button(MsgDlgBtn which) const
{
    for (const auto &[b, button] : m_buttons)
        if (b == which)
            return button;
    return nullptr;
}

QList<QPushButton *> MessageDialog::buttonsInOrder() const
{
    QList<QPushButton *> list;
    for (const auto &entry : m_buttons)
        list.append(entry.second);
    return list;
}

void MessageDialog::keyPressEvent(QKeyEvent *e)
{
    // Handled here because QDialog would reject the dialog on Esc even where the request allows no
    // cancel answer. The keypad modifier is masked out, so it does not matter.
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // Esc answers as the cancel button does; without one it does nothing.
        for (const ButtonInfo &info : kButtons)
            if (info.result == m_request.cancelResult)
                if (QPushButton *b = button(info.button)) {
                    // Clicking the button takes the same path as the mouse, so the answer is
                    // recorded in one place.
                    b->click();
                    return;
                }
        return;
    }
    QDialog::keyPressEvent(e);
}

void MessageDialog::closeEvent(QCloseEvent *e)
{
    // Ignored first, so the early return below leaves the box open. In the other cases done()
    // closes it.
    e->ignore();
    if (m_request.kind == DialogKind::MessageBox) {
        if (m_request.cancelResult == mrNone)
            return; // a Windows box without a cancel button cannot be closed
        m_answer = m_request.cancelResult;
    } else {
        // Given even when the box has no such button: a Yes/No MessageDlg returns 2 from its close
        // box but 7, mrNo, from Esc.
        m_answer = mrCancel; // the close box of a modal window
    }
    QDialog::done(m_answer);
}

void MessageDialog::showEvent(QShowEvent *e)
{
    // The focus is set after the base class has handled the show, so the box opens with its
    // default button focused and Return presses that one.
    QDialog::showEvent(e);
    for (const auto &entry : m_buttons)
        if (entry.second->isDefault())
            entry.second->setFocus(Qt::OtherFocusReason);
}

InputDialog::InputDialog(const QString &caption, const QString &prompt, const QString &value,
                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("InputDialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("Prompt"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setText(crToNewline(prompt));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    // The limit is set before the text, so an offered text of 300 characters is cut to its first
    // 255.
    m_edit->setMaxLength(255);
    m_edit->setText(value);
    m_edit->selectAll();
    m_edit->setMinimumWidth(220);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setMinimumSize(75, 25);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    m_cancel->setMinimumSize(75, 25);
    // No answer field is needed here: accept and reject set the result that exec() returns, and
    // QDialog's own Esc handling rejects too.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    row->addStretch(1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 10);
    outer->addWidget(m_prompt);
    outer->addWidget(m_edit);
    outer->addSpacing(6);
    outer->addLayout(row);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

void InputDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Focus and selection are renewed at each show, so typing replaces the offered text at once.
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
}

} // namespace qb
