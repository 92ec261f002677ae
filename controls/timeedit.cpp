#include "controls/timeedit.h"

#include <algorithm>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include "platform/core/format.h"
#include "platform/core/regional.h"
#include "platform/ui/application.h"
#include "platform/ui/spinbutton.h"

namespace qb {

namespace {


bool isAmPmLetter(QChar c)
{
    switch (c.unicode()) {
    case 'A': case 'M': case 'P': case 'a': case 'm': case 'p':
        return true;
    default:
        return false;
    }
}

} // namespace

TTimeEdit::TTimeEdit(QWidget *parent) : Control<QLineEdit>(parent)
{
    // Every character goes through the key rules: no composing input method,
    // nothing dropped in.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);

    button_ = new TSpinButton(this);
    button_->setObjectName(QStringLiteral("SpinButton"));
    button_->setCursor(Qt::ArrowCursor);
    // No focus control: a click on the arrows leaves the focus where it is,
    // so the part chosen by a click into the text stays chosen.
    button_->OnUpClick = [this](QObject *) { UpClick(this); };
    button_->OnDownClick = [this](QObject *) { DownClick(this); };
    button_->show();

    const std::string sep = WinIniIntl("sTime", ":");
    separator_ = sep.empty() ? ':' : sep.front();

    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange)
            guarded([this] { OnChange(this); });
    });
}

TTimeEdit::~TTimeEdit()
{
    button_ = nullptr; // the child goes with the edit
}

void TTimeEdit::setText(const QString &t)
{
    if (t == text())
        return;
    {
        const QSignalBlocker block(this);
        QLineEdit::setText(t);
    }
    if (OnChange)
        OnChange(this);
}

void TTimeEdit::SetValue(TDateTime value)
{
    if (hasValue_ && value == value_)
        return;
    hasValue_ = true;
    value_ = value;
    setText(QString::fromStdString(FormatDateTime("t", value)));
}

int TTimeEdit::separatorPos() const
{
    return static_cast<int>(text().indexOf(QLatin1Char(separator_))) + 1;
}

int TTimeEdit::blankPos() const
{
    const qsizetype b = text().indexOf(QLatin1Char(' '));
    return b < 0 ? static_cast<int>(text().size()) : static_cast<int>(b) + 1;
}

void TTimeEdit::select(int start, int end)
{
    // As the edit control's selection: start and end offsets, end excluded,
    // the caret at the end.
    start = std::clamp(start, 0, static_cast<int>(text().size()));
    end = std::clamp(end, start, static_cast<int>(text().size()));
    setSelection(start, end - start);
}

void TTimeEdit::SelectHours()
{
    part_ = PartHours;
    int p = separatorPos();
    if (p == 0)
        p = static_cast<int>(text().size());
    select(0, p - 1);
}

void TTimeEdit::SelectMinutes()
{
    part_ = PartMinutes;
    select(separatorPos(), blankPos());
}

void TTimeEdit::SelectAmPm()
{
    part_ = PartAmPm;
    select(blankPos(), static_cast<int>(text().size()));
}

void TTimeEdit::doExit()
{
    if (OnExit)
        OnExit(this);
    // Only the time matters to the users of the control; the date part is
    // today's, as the old control read "today plus the text".
    TDateTime time = 0;
    if (TryStrToTime(text().toStdString(), time))
        SetValue(Date() + time);
    else // the previous time again, whatever it was (00:00 too)
        setText(hasValue_ ? QString::fromStdString(FormatDateTime("t", value_)) : QString());
}

void TTimeEdit::Step(int delta)
{
    doExit();
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value_, h, m, s, ms);
    switch (part_) {
    case PartHours:
        h += delta;
        break;
    case PartMinutes:
        m += delta;
        break;
    default:
        h += 12 * delta;
        break;
    }
    if (m >= 60) {
        m -= 60;
        h += 1;
    }
    if (h >= 24)
        h -= 24;
    if (m < 0) {
        m += 60;
        h -= 1;
    }
    if (h < 0)
        h += 24;
    SetValue(EncodeTime(h, m, 0, 0));
    if (OnChange)
        OnChange(this);
    switch (part_) {
    case PartHours:
        SelectHours();
        break;
    case PartMinutes:
        SelectMinutes();
        break;
    default:
        SelectAmPm();
        break;
    }
}

void TTimeEdit::UpClick(QObject *)
{
    Step(1);
}

void TTimeEdit::DownClick(QObject *)
{
    Step(-1);
}

void TTimeEdit::keyPressEvent(QKeyEvent *e)
{
    // Return and Esc type nothing here; they go on to the window, whose
    // default and cancel buttons answer them.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    // Keys that make no character (arrows, Home, Delete) and commands with
    // Ctrl or Alt are the edit's own.
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = e->text();
    if (command || e->key() == Qt::Key_Delete || typed.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar c = typed.at(0);
    const auto room = [this] {
        return maxLength_ <= 0 || text().size() - selectedText().size() < maxLength_;
    };
    if (c == QChar(u'\b') || e->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (c == QLatin1Char(separator_)) {
        SelectMinutes();
        e->accept();
        return;
    }
    if (c == QLatin1Char(' ')) {
        SelectAmPm();
        e->accept();
        return;
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        if (room())
            QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    if (isAmPmLetter(c)) {
        // The letter replaces the marker.
        if (part_ != PartAmPm)
            SelectAmPm();
        if (room())
            QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    e->accept(); // every other character is swallowed
}

void TTimeEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::MiddleButton) {
        // The caret is the end of the selection the click (or drag) left.
        const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
        if (separatorPos() >= caret)
            SelectHours();
        else
            SelectMinutes();
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TTimeEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (isWindowActivation(e->reason()))
        return;
    if (OnEnter)
        guarded([this] { OnEnter(this); });
    SelectHours();
}

void TTimeEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (isWindowActivation(e->reason()))
        return;
    guarded([this] { doExit(); });
}

void TTimeEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    const int w = height() / 2;
    button_->setGeometry(width() - w, 0, w, height());
    button_->update();
    setTextMargins(0, 0, w, 0);
    // A time edit shows the time at which its window was first sized.
    if (!hasValue_)
        guarded([this] { SetValue(Now()); });
}

} // namespace qb
