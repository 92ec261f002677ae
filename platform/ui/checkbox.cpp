#include "platform/ui/checkbox.h"

#include <QSignalBlocker>

namespace qb {

TCheckBox::TCheckBox(QWidget *parent) : Control<QCheckBox>(parent)
{
}

void TCheckBox::setChecked(bool checked)
{
    change(checked, false);
}

void TCheckBox::setAlignment(TAlignment a)
{
    alignment_ = a;
    setLayoutDirection(a == TAlignment::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// The whole control takes the click, not only its box and caption.
bool TCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void TCheckBox::nextCheckState()
{
    change(!isChecked(), true);
}

void TCheckBox::checkStateSet()
{
    // A change through QAbstractButton::setChecked (not ours) is a program
    // change as well.
    QCheckBox::checkStateSet();
    if (!changing_ && OnClick)
        OnClick(this);
}

void TCheckBox::change(bool checked, bool byUser)
{
    if (checked == isChecked())
        return;
    changing_ = true;
    QCheckBox::setChecked(checked);
    changing_ = false;
    if (!OnClick)
        return;
    if (byUser)
        guarded([this] { OnClick(this); });
    else
        OnClick(this);
}

} // namespace qb
