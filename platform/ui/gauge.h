#pragma once
// Gauge: a horizontal bar filling from the left, or a pie filling clockwise
// from 12 o'clock, in ForeColor over BackColor, by the whole percentage of
// Progress between MinValue and MaxValue. It draws no text.
#include "platform/ui/colors.h"
#include "platform/ui/control.h"

namespace qb {

enum class TGaugeKind { gkHorizontalBar, gkPie };

class TGauge : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TGauge(QWidget *parent = nullptr);

    TGaugeKind kind() const { return kind_; } // default gkHorizontalBar
    void setKind(TGaugeKind k);

    // Defaults 0 and 100. Progress is kept between them.
    int minValue() const { return min_; }
    void setMinValue(int v);
    int maxValue() const { return max_; }
    void setMaxValue(int v);
    int progress() const { return progress_; }
    void setProgress(int v);
    // Trunc((Progress - MinValue) × 100 / (MaxValue - MinValue)), 0 when the
    // range is empty.
    int percentDone() const;

    TColor foreColor() const { return fore_; } // default clBlack
    void setForeColor(TColor c);
    TColor backColor() const { return back_; } // default clWhite
    void setBackColor(TColor c);
    // bsSingle (default): a black line round the gauge.
    TBorderStyle borderStyle() const { return border_; }
    void setBorderStyle(TBorderStyle s);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TGaugeKind kind_ = TGaugeKind::gkHorizontalBar;
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    TColor fore_ = clBlack;
    TColor back_ = clWhite;
    TBorderStyle border_ = TBorderStyle::bsSingle;
};

} // namespace qb
