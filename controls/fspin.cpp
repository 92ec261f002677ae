#include "controls/fspin.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "controls/fspin_rules.h"
#include "platform/core/regional.h"
#include "platform/ui/beep.h"
#include "platform/ui/application.h"
#include "platform/ui/fonts.h"
#include "platform/ui/spinbutton.h"

namespace qb {

namespace {
constexpr int buttonWidth = 15;
constexpr int borderHeight = 1; // one border line of the system (SM_CYBORDER)
} // namespace

// ---- TFSpinEdit --------------------------------------------------------------

TFSpinEdit::TFSpinEdit(QWidget *parent) : Control<QLineEdit>(parent)
{
    // Every character comes through the key rules: no composing input
    // method, and nothing dropped in by drag and drop.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setText(QStringLiteral("0"));

    m_button = new TSpinButton(this);
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->resize(buttonWidth, 17);
    m_button->setFocusControl(this);
    m_button->OnUpClick = [this](QObject *) { UpClick(this); };
    m_button->OnDownClick = [this](QObject *) { DownClick(this); };
    m_button->show();

    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_settingValue && OnChange)
            guarded([this] { OnChange(this); });
    });
    setMinimumHeight(MinimumHeight());
    fitButton();
}

TFSpinEdit::~TFSpinEdit()
{
    m_button = nullptr; // the child goes with the edit
}

double TFSpinEdit::Value() const
{
    return ParseSpinValue(text().toStdString(), m_precision, m_min);
}

void TFSpinEdit::setValue(double x)
{
    QString t;
    try {
        t = QString::fromStdString(FormatSpinValue(ClampToRange(x), m_precision));
    } catch (...) {
        // A value that cannot be shown leaves the text as it is.
        return;
    }
    if (t == text())
        return;
    m_settingValue = true;
    setText(t);
    m_settingValue = false;
    // Setting the value never throws: an error of the change handler goes to
    // the application's report, as one of a typed change does.
    if (OnChange)
        guarded([this] { OnChange(this); });
}

double TFSpinEdit::ClampToRange(double x) const
{
    return qb::ClampToRange(x, m_min, m_max);
}

bool TFSpinEdit::CharAllowed(QChar key) const
{
    return qb::CharAllowed(key.unicode(), m_editorEnabled, Regional().DecimalSeparator);
}

void TFSpinEdit::UpClick(QObject *)
{
    if (isReadOnly())
        MessageBeep(MB_OK);
    else
        setValue(Value() + m_increment);
}

void TFSpinEdit::DownClick(QObject *)
{
    if (isReadOnly())
        MessageBeep(MB_OK);
    else
        setValue(Value() - m_increment);
}

int TFSpinEdit::MinimumHeight() const
{
    const int own = QFontMetrics(font()).height();
    const int system = QFontMetrics(TFont(QStringLiteral("System"), 10).toQFont()).height();
    return own + std::min(own, system) / 4 + 4 * borderHeight + 2;
}

bool TFSpinEdit::windowHasDefaultButton() const
{
    const auto buttons = window()->findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton *b) {
        return b->isDefault() && b->isVisible() && b->isEnabled();
    });
}

void TFSpinEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        if (e->key() == Qt::Key_Up)
            UpClick(this);
        else
            DownClick(this);
        QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }

    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
        if (!clipboardAllowed()) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }

    if (e->key() == Qt::Key_Backspace && !m_editorEnabled) {
        MessageBeep(MB_OK);
        e->accept();
        return;
    }
    // Delete gives Qt the text DEL; it is a key, not a character, as on the
    // old platform, and deletes even without the editor. With Alt the old
    // platform made no character either (and with Ctrl only control
    // characters, which pass): such keys are commands of the edit.
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = e->key() == Qt::Key_Delete || command ? QString() : e->text();
    if (!typed.isEmpty()) {
        if (typed.contains(QLatin1Char('\r'))) {
            // Return types nothing; it goes on to the window's default button,
            // and only where there is none does the refused character beep.
            if (!windowHasDefaultButton())
                MessageBeep(MB_OK);
            e->ignore();
            return;
        }
        for (const QChar c : typed) {
            if (!CharAllowed(c)) {
                MessageBeep(MB_OK);
                e->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TFSpinEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (isWindowActivation(e->reason()))
        return;
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
    if (OnEnter)
        guarded([this] { OnEnter(this); });
}

void TFSpinEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (isWindowActivation(e->reason()))
        return;
    if (OnExit)
        guarded([this] { OnExit(this); });
    // A number typed out of range gives way to the bound it passed.
    const double v = Value();
    if (ClampToRange(v) != v)
        setValue(v);
}

void TFSpinEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    fitButton();
}

void TFSpinEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        setMinimumHeight(MinimumHeight());
}

void TFSpinEdit::fitButton()
{
    if (!m_button)
        return;
    // The button sits inside the edit's frame at its right edge; typed text
    // stops 2 pixels before it.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int w = m_button->width();
    m_button->setGeometry(width() - frame - w, frame, w, std::max(0, height() - 2 * frame));
    setTextMargins(0, 0, w + 2, 0);
}

void TFSpinEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    if (!clipboardAllowed()) {
        for (QAction *a : menu->actions()) {
            if (a->objectName() == QLatin1String("edit-paste") ||
                a->objectName() == QLatin1String("edit-cut"))
                a->setEnabled(false);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TFSpinEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the X selection: a paste like any other.
    if (e->button() == Qt::MiddleButton && !clipboardAllowed()) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

} // namespace qb
