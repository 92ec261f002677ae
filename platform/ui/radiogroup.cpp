#include "platform/ui/radiogroup.h"

#include <algorithm>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

namespace qb {

// A button of the group: a click on it asks the group to change the index.
class TRadioGroupButton : public QRadioButton {
public:
    TRadioGroupButton(const QString &text, TRadioGroup *group, int index)
        : QRadioButton(text, group), group_(group), index_(index)
    {
    }

protected:
    // The whole button takes the click, not only its circle and caption.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void nextCheckState() override
    {
        if (!isChecked())
            group_->choose(index_, true);
    }

private:
    TRadioGroup *group_;
    int index_;
};

TRadioGroup::TRadioGroup(QWidget *parent) : Control<QGroupBox>(parent)
{
}

void TRadioGroup::setCaption(const QString &caption)
{
    setTitle(caption);
    arrange();
}

void TRadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto *b = new TRadioGroupButton(items_[i], this, i);
        b->setObjectName(objectName() + QString::number(i));
        b->show();
        buttons_.append(b);
    }
    if (itemIndex_ >= int(buttons_.size()))
        itemIndex_ = -1;
    if (itemIndex_ >= 0)
        buttons_[itemIndex_]->setChecked(true);
    arrange();
}

void TRadioGroup::setItemIndex(int index)
{
    choose(std::clamp(index, -1, int(buttons_.size()) - 1), false);
}

void TRadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    arrange();
}

QRadioButton *TRadioGroup::button(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[index] : nullptr;
}

void TRadioGroup::choose(int index, bool byUser)
{
    if (index == itemIndex_)
        return;
    if (itemIndex_ >= 0) {
        // An auto-exclusive button cannot be unchecked on its own.
        QRadioButton *old = buttons_[itemIndex_];
        old->setAutoExclusive(false);
        old->setChecked(false);
        old->setAutoExclusive(true);
    }
    itemIndex_ = index;
    if (index < 0)
        return;
    buttons_[index]->setChecked(true);
    if (!OnClick)
        return;
    if (byUser)
        guarded([this] { OnClick(this); });
    else
        OnClick(this);
}

void TRadioGroup::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    arrange();
}

void TRadioGroup::changeEvent(QEvent *e)
{
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        arrange();
}

// Buttons fill the columns top to bottom, the rows share the height under
// the caption, the columns the width less 10 pixels, 8 pixels from the left.
void TRadioGroup::arrange()
{
    const int count = buttons_.size();
    if (count == 0)
        return;
    const int perColumn = (count + columns_ - 1) / columns_;
    const int textHeight = QFontMetrics(font()).height();
    const int buttonWidth = std::max(0, (width() - 10) / columns_);
    const int rest = height() - textHeight - 5;
    const int buttonHeight = std::max(0, rest / perColumn);
    const int topMargin = textHeight + 1 + (rest % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8,
                                 (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                 buttonHeight);
}

} // namespace qb
