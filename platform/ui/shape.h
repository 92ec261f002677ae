#pragma once
// Shape: a rectangle, square, rounded one, ellipse or circle filled with the
// brush colour and outlined in the pen colour (lamps, the colon of a time).
#include "platform/ui/colors.h"
#include "platform/ui/control.h"

namespace qb {

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

    TShapeType shape() const { return shape_; } // default stRectangle
    void setShape(TShapeType s);
    TColor brushColor() const { return brush_; } // default clWhite
    void setBrushColor(TColor c);
    TColor penColor() const { return pen_; } // default clBlack
    void setPenColor(TColor c);
    int penWidth() const { return penWidth_; } // default 1
    void setPenWidth(int w);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penWidth_ = 1;
};

} // namespace qb
