#pragma once
// The running label: one line of text that moves across the control's
// rectangle in a fixed number of timer steps (in from one edge, through the
// middle, out at the other), flat, raised or lowered. Its events at the first
// step, after every step and at the end let a window chain labels into a
// sequence. TRunString holds everything; TRunLabel is the one forms place.
#include <QString>
#include <QWidget>

#include "controls/crlabel_motion.h"
#include "platform/ui/colors.h"
#include "platform/ui/control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/timer.h"

class QPainter;

namespace qb {

class TRunString : public Control<QWidget> {
    Q_OBJECT
public:
    // 105 x 20 pixels, clBtnFace, 66 steps of 200 ms, right to left, flat,
    // "Running label" in black 10-point "System"; idle at step 0.
    explicit TRunString(QWidget *parent = nullptr);
    ~TRunString() override;

    TRLabelStyle LabelStyle() const { return m_labelStyle; }
    void setLabelStyle(TRLabelStyle style);
    // Takes effect at the next frame.
    TRDirection Direction() const { return m_direction; }
    void setDirection(TRDirection direction);
    // At most 255 characters; a longer text is cut.
    QString RText() const { return m_text; }
    void setRText(const QString &text);
    // Steps of one run, at least 1 (a smaller value is taken as 1).
    int Steps() const { return m_steps; }
    virtual void setSteps(int steps);
    // Milliseconds per step, held within 1 to 1000.
    int Speed() const { return m_speed; }
    void setSpeed(int ms);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    // The font with its colour, copied.
    const TFont &RFont() const { return m_font; }
    void setRFont(const TFont &font);

    // Starts a run from FromStep (kept when outside 0 .. Steps); ignored while
    // the label runs.
    void Start(int FromStep);
    // Stops the run where it is; the last frame stays. Returns the step.
    int Stop();
    // Mirrors the run: the text stays where it stands and then moves back
    // the way it came. Not for rdStatic.
    void Reverse();
    int CurrentStep() const { return m_step; }
    bool Running() const { return m_timer.Enabled(); }

    // Size of the text in the font, the shades included, as last measured.
    int TextWidth() const { return m_textWidth; }
    int TextHeight() const { return m_textHeight; }
    // Where the frame of the current step puts the text's top-left corner.
    RunPosition TextPosition() const;

    // OnBegin at the first step of a run from step 0, OnStep after each step
    // (the frame already drawn), OnEnd when the run reaches Steps; the step
    // goes back to 0 after OnEnd.
    TNotifyEvent OnBegin;
    TNotifyEvent OnStep;
    TNotifyEvent OnEnd;

    // The shades' offset in pixels.
    static constexpr int depth = 1;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void measure();
    void timerStep();
    void drawText3D(QPainter &p, int x, int y) const;

    TRLabelStyle m_labelStyle = rlNormal;
    TRDirection m_direction = rdRightToLeft;
    QString m_text;
    int m_steps = 66;
    int m_speed = 200;
    TTimer m_timer;
    TColor m_color = clBtnFace;
    TFont m_font;
    int m_step = 0;
    int m_textWidth = 0;
    int m_textHeight = 0;
};

class TRunLabel : public TRunString {
    Q_OBJECT
public:
    explicit TRunLabel(QWidget *parent = nullptr) : TRunString(parent) {}
};

} // namespace qb
