#pragma once
// Check box with VCL semantics: OnClick runs whenever Checked changes, by a
// click, the space key or the program, and never when it stays the same.
#include <QCheckBox>
#include "platform/ui/control.h"

namespace qb {

class TCheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    bool checked() const { return isChecked(); }
    // Runs OnClick when the state changes.
    void setChecked(bool checked);

    // taRightJustify (default): the caption right of the box; taLeftJustify:
    // the caption on the left.
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);

    TNotifyEvent OnClick;

protected:
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void change(bool checked, bool byUser);
    TAlignment alignment_ = TAlignment::taRightJustify;
    bool changing_ = false;
};

} // namespace qb
