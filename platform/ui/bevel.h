#pragma once
// Bevel: 3-D lines or a box of 1-pixel clBtnShadow and clBtnHighlight lines,
// drawn over the parent's background.
#include "platform/ui/control.h"

namespace qb {

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent = nullptr);

    // Defaults bsBox, bsLowered.
    TBevelShape shape() const { return shape_; }
    void setShape(TBevelShape s);
    TBevelStyle style() const { return style_; }
    void setStyle(TBevelStyle s);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

} // namespace qb
