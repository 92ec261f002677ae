#pragma once
// TGradientFill: a control without a window of its own that fills its
// rectangle with solid bands running from one colour to another.
#include <QImage>
#include <QWidget>

#include "platform/ui/colors.h"
#include "platform/ui/control.h"
#include "setup/gradient.h"

namespace qb::setup {

class TGradientFill : public Control<QWidget> {
    Q_OBJECT
public:
    // 105 x 105, BeginColor clBlue, EndColor clBlack, top to bottom, 16 colours.
    explicit TGradientFill(QWidget *parent = nullptr);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value); // stored only; the drawing does not use it
    TColor BeginColor() const { return m_beginColor; }
    void SetBeginColor(TColor value);
    TColor EndColor() const { return m_endColor; }
    void SetEndColor(TColor value);
    TFillDirection FillDirection() const { return m_fillDirection; }
    void SetFillDirection(TFillDirection value);
    int NumberOfColors() const { return m_numberOfColors; }
    void SetNumberOfColors(int value); // 1..255

    // The off-screen picture every paint copies to the screen.
    QImage PaintGradient() const;

    // How often the control has drawn itself; tests see whether a change drew.
    int paintCount() const { return m_paints; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void drawNow();
    bool m_autoSize = false;
    TColor m_beginColor = clBlue;
    TColor m_endColor = clBlack;
    TFillDirection m_fillDirection = TFillDirection::fdTopToBottom;
    int m_numberOfColors = 16;
    int m_paints = 0;
};

} // namespace qb::setup
