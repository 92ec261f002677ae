#pragma once
// TBMScroll: a picture moving upward through its window in an endless loop
// on a timer of its own, optionally with a wave sound and a number of passes
// after which it stops. It stops itself when its form closes.
#include <QPixmap>
#include <QString>
#include <vector>

#include "controls/bmscroll_motion.h"
#include "platform/ui/colors.h"
#include "platform/ui/control.h"
#include "platform/ui/timer.h"

namespace qb {

// Flags of PlaySoundFile, as the sound service of the old platform had them.
constexpr unsigned SND_ASYNC = 0x0001;     // return at once, the sound plays on
constexpr unsigned SND_NODEFAULT = 0x0002; // a missing file gives silence
constexpr unsigned SND_LOOP = 0x0008;      // repeat until stopped

// Plays a wave file, stopping the one that plays; an empty name only stops.
// A missing or unreadable file, or a machine without sound, gives silence.
void PlaySoundFile(const QString &fileName, unsigned flags);

// While one exists, PlaySoundFile calls are recorded instead of played.
class SoundRecorder {
public:
    struct Call {
        QString fileName; // empty: stop
        unsigned flags;
        bool operator==(const Call &) const = default;
    };

    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;

    const std::vector<Call> &calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    friend void PlaySoundFile(const QString &, unsigned);
    std::vector<Call> m_calls;
    SoundRecorder *m_previous;
};

// The control's "window" comes into being when it is first shown after its
// form has been shown (or when scrolling is switched on after that), and goes
// when the form closes. Scrolling starts when the window comes into being
// (AutoScroll). The form's close hook is put into a TForm3D's OnClose when the
// form first shows, so the form sets its own OnClose before that.
class TBMScroll : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TBMScroll(QWidget *parent = nullptr);
    ~TBMScroll() override;

    // Start scrolling as soon as the window exists; true at first.
    bool AutoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool on) { m_autoScroll = on; }
    // The picture is copied; a new one stops the scrolling.
    const QPixmap &Bitmap() const { return m_bitmap; }
    void setBitmap(const QPixmap &picture);
    // bsSingle (the default) draws a one-pixel frame round the picture.
    // Changing it makes the window anew.
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    // A click switches scrolling on or off; false at first.
    bool ClickScroll() const { return m_clickScroll; }
    void setClickScroll(bool on) { m_clickScroll = on; }
    // Shown while the picture is empty; clWindow at first.
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    bool ScrollIt() const { return m_scrollIt; }
    void setScrollIt(bool on);
    // Passes of the picture before scrolling stops; 0 (the default): endless.
    int ScrollLoops() const { return m_scrollLoops; }
    void setScrollLoops(int loops) { m_scrollLoops = loops; }
    // Pixels per tick, 1 at first; values below 1 are taken as 1.
    int ScrollStep() const { return m_scrollStep; }
    void setScrollStep(int pixels);
    // Milliseconds per tick, 10 to 5000 (50 at first); others are ignored.
    int ScrollTime() const { return m_scrollTime; }
    void setScrollTime(int ms);
    // Wave file played while scrolling; empty (the default): silence.
    QString SoundFile() const { return m_soundFile; }
    void setSoundFile(const QString &fileName);
    // The sound repeats; true at first.
    bool SoundLoop() const { return m_soundLoop; }
    void setSoundLoop(bool on) { m_soundLoop = on; }

    // The picture row at the top of the window, and the passes still to go.
    int Offset() const { return m_motion.offset; }
    int LoopsLeft() const { return m_motion.loopsLeft; }
    const TTimer &Timer() const { return m_timer; }

    // What a click does: switches scrolling with ClickScroll, then OnClick.
    void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnScrollComplete; // after the last of ScrollLoops passes

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void loaded();
    void createWindow();
    void destroyWindow();
    void formClosed();
    void tick();
    void startTimer();
    void startSound();
    unsigned soundFlags() const;
    QRect clientRect() const;

    bool m_autoScroll = true;
    QPixmap m_bitmap;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    bool m_clickScroll = false;
    TColor m_color = clWindow;
    bool m_scrollIt = false;
    int m_scrollLoops = 0;
    int m_scrollStep = 1;
    int m_scrollTime = 50;
    QString m_soundFile;
    bool m_soundLoop = true;
    ScrollMotion m_motion;
    bool m_loaded = false;       // the form has been shown: reading is over
    bool m_windowExists = false;
    bool m_pressed = false;
    TTimer m_timer;
};

} // namespace qb
