#pragma once
// Radio group with VCL semantics: one OnClick for every change of ItemIndex
// to a button, by the user or the program; ItemIndex -1 checks no button
// (and fires nothing, no button being clicked). The buttons are laid out
// column by column inside the frame, as the VCL arranges them.
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include "platform/ui/control.h"

class QRadioButton;

namespace qb {

class TRadioGroup : public Control<QGroupBox> {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString &caption);

    QStringList items() const { return items_; }
    // New buttons; the item index stays if it still names one, else -1.
    void setItems(const QStringList &items);

    int itemIndex() const { return itemIndex_; }
    // Values below -1 are taken as -1, values past the last item as the last.
    void setItemIndex(int index);

    int columns() const { return columns_; }
    void setColumns(int columns);

    // The button of an item (for tests and focus).
    QRadioButton *button(int index) const;

    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend class TRadioGroupButton;
    void choose(int index, bool byUser);
    void arrange();
    QStringList items_;
    QList<QRadioButton *> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

} // namespace qb
