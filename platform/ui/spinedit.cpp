/*
 * Keeps an integer in the text of a line edit, so reading parses the text and a new value rewrites
 * it. Arrow clicks and the Up and Down keys share one path: value() plus or minus the step,
 * checkValue, setText, OnChange. Typed text reaches OnChange through Qt's textChanged signal
 * instead; setText blocks that signal and calls the handler itself, so it runs once per change.
 */
#include "platform/ui/spinedit.h"

#include <algorithm>
#include <climits>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include "platform/ui/beep.h"
#include "platform/ui/spinbutton.h"

namespace qb {

namespace {
constexpr int buttonWidth = 15;
}

TSpinEdit::TSpinEdit(QWidget *parent) : Control<QLineEdit>(parent), button_(new TSpinButton(this))
{
    button_->setFocusControl(this);
    button_->setCursor(Qt::ArrowCursor);
    button_->OnUpClick = [this](QObject *) { upClick(); };
    button_->OnDownClick = [this](QObject *) { downClick(); };
    setTextMargins(0, 0, buttonWidth + 1, 0);
    {
        const QSignalBlocker block(this);
        QLineEdit::setText(QStringLiteral("0"));
    }
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::textChangedByUser);
}

int TSpinEdit::value() const
{
    return number().value_or(min_);
}

std::optional<int> TSpinEdit::number() const
{
    // A whole number with an optional sign, blanks allowed in front only;
    // anything else (empty, letters, too large) is none.
    const QString t = text();
    int i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negative = t[i++] == QLatin1Char('-');
    if (i == t.size())
        return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (t[i].unicode() - '0');
        // The bound is one above INT_MAX, so that 2147483648 survives until the minus sign makes
        // it INT_MIN. Stopping here also keeps a long row of digits from overflowing v.
        if (v > 1LL + INT_MAX)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return std::nullopt;
    return int(v);
}

int TSpinEdit::checkValue(long long v) const
{
    // Equal limits, such as the default 0 and 0, mean no limits; then only the range of int holds.
    if (max_ != min_)
        v = std::clamp<long long>(v, min_, max_);
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void TSpinEdit::setValue(int v)
{
    setText(QString::number(checkValue(v)));
}

void TSpinEdit::setText(const QString &t)
{
    // A step at the bound ends here: with a maximum of 10 and the text 10, no OnChange runs.
    if (t == text())
        return;
    {
        const QSignalBlocker block(this);
        QLineEdit::setText(t);
    }
    // Not guarded, so an error reaches the program that set the text; the key and arrow paths are
    // guarded by their callers.
    if (OnChange)
        OnChange(this);
}

void TSpinEdit::upClick()
{
    // The sum is formed in long long, so a step past INT_MAX cannot overflow before it is clamped.
    // Text that is no number counts from min_.
    if (isReadOnly())
        MessageBeep(MB_OK);
    else
        setValue(checkValue((long long)value() + increment_));
}

void TSpinEdit::downClick()
{
    if (isReadOnly())
        MessageBeep(MB_OK);
    else
        setValue(checkValue((long long)value() - increment_));
}

void TSpinEdit::textChangedByUser()
{
    if (OnChange)
        guarded([this] { OnChange(this); });
}

void TSpinEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        guarded([this, up = e->key() == Qt::Key_Up] { up ? upClick() : downClick(); });
        e->accept();
        return;
    }
    // Return and Escape go on to the window's default and cancel buttons.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    const QString typed = e->text();
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Keys without text, such as Home or Left, skip this test and go on to QLineEdit.
    if (!typed.isEmpty() && typed[0] >= QLatin1Char(' ')) {
        const QChar c = typed[0];
        const bool valid = editorEnabled_
            && (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!valid) {
            MessageBeep(MB_OK);
            e->accept();
            return;
        }
    } else if (!editorEnabled_ && e->key() == Qt::Key_Backspace) {
        MessageBeep(MB_OK);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TSpinEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // Another window taking the activation, or a menu opening, leaves the
    // focus where it is as far as the form is concerned.
    if (isWindowActivation(e->reason()))
        return;
    // An error in OnExit ends the exit here, and the text stays unclamped.
    if (OnExit && !guarded([this] { OnExit(this); }))
        return;
    // Read after OnExit, which may have changed the text. With limits 1 to 10, 50 becomes 10,
    // while 007 stays as typed because its value is in range.
    const int v = value();
    if (checkValue(v) != v)
        guarded([this, v] { setValue(v); });
}

void TSpinEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    const int frame = 2;
    // An edit of 100 by 22 puts a button of 15 by 18 at x = 83.
    button_->setGeometry(width() - buttonWidth - frame, frame, buttonWidth, std::max(0, height() - 2 * frame));
}

} // namespace qb
