#pragma once
// Menu item with the VCL's rules on a QAction: the check mark is set by the
// program alone (a click runs OnClick and leaves the mark as it was; the
// handler sets it by hand); the shortcut shows its German text ("Strg+M")
// after a tab; a caption "-" is a separator; "&" marks the accelerator and
// "&&" is one "&".
#include <QAction>
#include <QKeySequence>
#include "platform/ui/control.h"

namespace qb {

// "Strg+M", "Umsch+F5", "Alt+F4", "Entf" ...: a key as German menus show it.
QString germanShortcutText(const QKeySequence &key);

class TMenuItem : public QAction {
    Q_OBJECT
public:
    explicit TMenuItem(QObject *parent = nullptr);
    TMenuItem(const QString &caption, QObject *parent);

    // The caption without the shortcut text.
    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    // The key of the item; its German text is shown after the caption.
    QKeySequence shortCut() const { return shortcut(); }
    void setShortCut(const QKeySequence &key);
    // A shortcut text without a key of its own ("Alt+F4": the window
    // manager's key).
    void setShortCutText(const QString &text);

    bool checked() const { return checked_; }
    void setChecked(bool checked); // never runs OnClick

    int tag() const { return tagOf(this); }
    void setTag(int tag) { qb::setTag(this, tag); }

    TNotifyEvent OnClick;

private:
    void triggeredByUser();
    void updateText();
    QString caption_;
    QString shortcutText_;
    bool checked_ = false;
};

} // namespace qb
