#pragma once
// Panel: a rectangle in its colour with an outer and an inner bevel, a
// border between them and a caption centred vertically. The bevels are drawn
// here (1-pixel lines in clBtnHighlight and clBtnShadow), not by the style.
#include <QColor>
#include <QRect>
#include "platform/ui/colors.h"
#include "platform/ui/control.h"

class QPainter;

namespace qb {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// `width` nested frames, each with its top and left edge in `top` and its
// bottom and right edge in `bottom` (the top-right and bottom-left corner
// pixels belong to the bottom colour); `r` shrinks by one per frame.
void frame3D(QPainter &p, QRect &r, const QColor &top, const QColor &bottom, int width);

// The bevel of a push or tool button inside its black frame (`in` is the
// area within the frame): pressed, a shadow along the top and left edge;
// raised, highlight top and left, shadow bottom and right, two pixels deep
// when `deep`.
void buttonBevel(QPainter &p, const QRect &in, bool pressed, bool deep);

class TPanel : public ClickableControl<QWidget> {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    // Default taCenter.
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment a);

    // Defaults: inner none, outer raised, bevel width 1, border width 0, no
    // border line.
    TPanelBevel bevelInner() const { return bevelInner_; }
    void setBevelInner(TPanelBevel b);
    TPanelBevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TPanelBevel b);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    // bsSingle: a black line round the panel, outside the bevels.
    TBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle s);

    // Default clBtnFace. The font (with its colour): applyFont / fontOf.
    TColor color() const { return colorOf(this); }
    void setColor(TColor c) { applyColor(this, c); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString caption_;
    TAlignment alignment_ = TAlignment::taCenter;
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
};

} // namespace qb
