/*
 * Keeps an editable drop-down's list in ListenVorrang order and its typed text independent of that
 * list. Each method that changes the list saves the text first, drops the current index and puts
 * the text back last, since setCurrentIndex(-1) empties the edit field.
 */
#include "calllog/combobox.h"

#include <algorithm>
#include <QLineEdit>
#include "calllog/fnummer_listen.h"

namespace qb {

namespace {

bool vorrang(const QString &a, const QString &b)
{
    return ListenVorrang(a.toStdString(), b.toStdString());
}

} // namespace

TComboBox::TComboBox(QWidget *parent) : Control<QComboBox>(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Return would otherwise look the text up in the list and pick an entry.
    setDuplicatesEnabled(true);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    lineEdit()->setMaxLength(255);
    // textEdited and activated come from the user alone: setting the field's text emits
    // textChanged but not textEdited, so the methods below do not run OnChange.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { change(); });
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] { change(); });
}

void TComboBox::change()
{
    if (OnChange)
        guarded([this] { OnChange(this); });
}

QString TComboBox::Text() const { return lineEdit()->text(); }

void TComboBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

QStringList TComboBox::Items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void TComboBox::setItems(const QStringList &items)
{
    const QString text = Text();
    QStringList sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), vorrang);
    clear();
    addItems(sorted);
    setCurrentIndex(-1);
    setText(text);
}

int TComboBox::addSorted(const QString &entry)
{
    const QString text = Text();
    const QStringList list = Items();
    // Needs the list already sorted by vorrang; for an entry equal to the second of three the
    // index is 2, right behind its equal.
    const int index = static_cast<int>(std::upper_bound(list.begin(), list.end(), entry, vorrang) - list.begin());
    insertItem(index, entry);
    setCurrentIndex(-1);
    setText(text);
    return index;
}

void TComboBox::deleteItem(int index)
{
    const QString text = Text();
    removeItem(index);
    setCurrentIndex(-1);
    setText(text);
}

} // namespace qb
