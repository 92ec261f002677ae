#pragma once
// Combo box with an edit field and a sorted list, as the connection dialog
// uses it: the list keeps its order by ListenVorrang, a typed text never
// enters the list by itself, and OnChange runs when the user types or picks
// an entry, not when the program sets the text or the entries.
#include <QComboBox>
#include <QStringList>
#include "platform/ui/control.h"

namespace qb {

class TComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &text); // no OnChange

    QStringList Items() const;
    // Replaces the entries, sorted. The text stays.
    void setItems(const QStringList &items);
    // Adds the entry at its sorted place (after equal ones); the text stays.
    int addSorted(const QString &entry);
    void deleteItem(int index); // the text stays

    TNotifyEvent OnChange;

private:
    void change();
};

} // namespace qb
