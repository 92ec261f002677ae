/*
 * Joins a menu item's caption and shortcut into one text and keeps the check mark under the
 * program's control. Caption and shortcut text are stored apart, and their setters end in
 * updateText, which puts them together for QAction. A click arrives through QAction's triggered
 * signal, connected in the constructor, at triggeredByUser, which restores the mark from checked_
 * before it runs OnClick.
 */
#include "platform/ui/menuitem.h"

#include <QSignalBlocker>

namespace qb {

QString germanShortcutText(const QKeySequence &key)
{
    if (key.isEmpty())
        return QString();
    // Just the first combination of a sequence is shown: Ctrl+K, Ctrl+C gives "Strg+K".
    const QKeyCombination combo = key[0];
    QString text;
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    // The order of these tests is the order in the text: Ctrl+Shift+F5 gives "Umsch+Strg+F5".
    if (mods & Qt::ShiftModifier)
        text += QStringLiteral("Umsch+");
    if (mods & Qt::ControlModifier)
        text += QStringLiteral("Strg+");
    if (mods & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    switch (combo.key()) {
    case Qt::Key_Backspace: return text + QStringLiteral("Rück");
    case Qt::Key_Tab: return text + QStringLiteral("Tab");
    case Qt::Key_Escape: return text + QStringLiteral("Esc");
    case Qt::Key_Return:
    case Qt::Key_Enter: return text + QStringLiteral("Eingabe");
    case Qt::Key_Space: return text + QStringLiteral("Leer");
    case Qt::Key_PageUp: return text + QStringLiteral("Bild auf");
    case Qt::Key_PageDown: return text + QStringLiteral("Bild ab");
    case Qt::Key_End: return text + QStringLiteral("Ende");
    case Qt::Key_Home: return text + QStringLiteral("Pos1");
    case Qt::Key_Left: return text + QStringLiteral("Links");
    case Qt::Key_Up: return text + QStringLiteral("Auf");
    case Qt::Key_Right: return text + QStringLiteral("Rechts");
    case Qt::Key_Down: return text + QStringLiteral("Ab");
    case Qt::Key_Insert: return text + QStringLiteral("Einfg");
    case Qt::Key_Delete: return text + QStringLiteral("Entf");
    default: break;
    }
    // Letters, function keys and others without a case above take Qt's portable name. The
    // modifiers are already in the text, so the bare key is passed.
    return text + QKeySequence(combo.key()).toString(QKeySequence::PortableText);
}

TMenuItem::TMenuItem(QObject *parent) : QAction(parent)
{
    connect(this, &QAction::triggered, this, &TMenuItem::triggeredByUser);
}

TMenuItem::TMenuItem(const QString &caption, QObject *parent) : TMenuItem(parent)
{
    setCaption(caption);
}

void TMenuItem::setCaption(const QString &caption)
{
    caption_ = caption;
    // Set on each call, so a later caption other than "-" turns a separator back into an item.
    setSeparator(caption == QLatin1String("-"));
    updateText();
}

// Replaces a text given by setShortCutText; an empty key removes the text and with it the tab.
void TMenuItem::setShortCut(const QKeySequence &key)
{
    setShortcut(key);
    shortcutText_ = germanShortcutText(key);
    updateText();
}

void TMenuItem::setShortCutText(const QString &text)
{
    shortcutText_ = text;
    updateText();
}

void TMenuItem::updateText()
{
    // With a tab in the text the menu shows what follows it as the shortcut
    // and not Qt's own (English) name of the key.
    setText(shortcutText_.isEmpty() ? caption_ : caption_ + QLatin1Char('\t') + shortcutText_);
}

void TMenuItem::setChecked(bool checked)
{
    checked_ = checked;
    const QSignalBlocker block(this);
    // Checkable only while marked, so a click on an unmarked item has no mark to turn over.
    setCheckable(checked);
    QAction::setChecked(checked);
}

void TMenuItem::triggeredByUser()
{
    // Qt has turned the mark over before telling: put it back.
    {
        // The block ends with this scope, so a caption the handler changes is signalled to the
        // menu as usual.
        const QSignalBlocker block(this);
        QAction::setChecked(checked_);
    }
    if (OnClick)
        guarded([this] { OnClick(this); });
}

} // namespace qb
