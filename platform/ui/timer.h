#pragma once
// The timer of the old platform and the "post this call to the event loop"
// helper, both on a scheduler that tests replace with a fake clock of their
// own which they advance by milliseconds.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace qb {

class FakeClock;
class TTimer;

class TimerScheduler {
public:
    virtual ~TimerScheduler() = default;
    // (Re)starts the period of t from now; t->fire() is due every intervalMs.
    virtual void start(TTimer *t, int intervalMs) = 0;
    virtual void stop(TTimer *t) = 0;
    // Runs call from the event loop later, unless context is gone by then.
    virtual void post(QObject *context, std::function<void()> call) = 0;
};

// The scheduler in use (Qt's timers unless a test installed another). The
// caller keeps ownership; nullptr puts Qt's back.
TimerScheduler &timerScheduler();
void setTimerScheduler(TimerScheduler *scheduler);

// Posts call to the event loop (queued, after the events already waiting).
// An exception from it goes to the application's exception handler.
void postCall(QObject *context, std::function<void()> call);

// The window timer. VCL rules:
// - a new timer is Enabled with Interval 1000 ms, and runs once it has an
//   OnTimer handler;
// - setEnabled(true) on a running timer changes nothing (no new period);
//   setInterval with the same value changes nothing, with another value
//   starts a new period; setOnTimer starts a new period too;
// - Interval 0 (or less) means stopped;
// - each firing is posted to the event loop and the handler runs from there,
//   so the timer goes on firing while its own handler waits in a modal box;
//   a firing still waiting when the next one comes is not doubled, and one
//   waiting when the timer stops or restarts is dropped.
// Handler exceptions go to the application's exception handler.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject *owner = nullptr);
    ~TTimer() override;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    const std::function<void()> &OnTimer() const { return m_onTimer; }
    void setOnTimer(std::function<void()> handler);

    // True while the timer is enabled, has an interval and a handler.
    bool isRunning() const { return m_running; }

    // Called by the scheduler when a period ends.
    void fire();

private:
    friend class FakeTimerScheduler;
    void update();
    void runHandler(std::uint64_t generation);

    bool m_enabled = true;
    int m_interval = 1000;
    std::function<void()> m_onTimer;
    bool m_running = false;
    bool m_pending = false;          // a firing is posted and not yet run
    std::uint64_t m_generation = 0;  // counts (re)starts and stops
    TimerScheduler *m_scheduler = nullptr; // where it runs while running
};

// A scheduler for tests: time stands still until advance(). While it exists
// it is the scheduler in use. Timers fire in the order of their due times
// (same time: the one started first), each firing running its handler at
// once; posted calls run after each firing, and by runPosted(). Timers
// started or stopped by handlers take effect at once, also within the same
// advance; advance may be called again from inside a handler (a box that
// waits while time goes on).
class FakeTimerScheduler : public TimerScheduler {
public:
    FakeTimerScheduler();
    ~FakeTimerScheduler() override;
    FakeTimerScheduler(const FakeTimerScheduler &) = delete;
    FakeTimerScheduler &operator=(const FakeTimerScheduler &) = delete;

    // Moves time on by ms, firing every timer that comes due on the way.
    void advance(std::int64_t ms);
    // Runs the posted calls in order, also those they post, until none is left.
    // Returns how many ran.
    int runPosted();

    std::int64_t now() const { return m_now; } // ms since the scheduler began
    int pendingPosted() const { return static_cast<int>(m_posted.size()); }
    int runningTimers() const { return static_cast<int>(m_timers.size()); }
    // ms until t fires next, -1 when it does not run here.
    std::int64_t dueIn(const TTimer *t) const;

    // The clock moves with the scheduler's time: advance(1000) is one second
    // on it too, each firing seeing its own time. The clock is set from the
    // time since following began, so no rounding piles up over long runs; a
    // test that sets the clock itself meanwhile moves it on from there.
    // nullptr: no clock.
    void followClock(FakeClock *clock);

    void start(TTimer *t, int intervalMs) override;
    void stop(TTimer *t) override;
    void post(QObject *context, std::function<void()> call) override;

private:
    struct Entry {
        QPointer<TTimer> timer;
        std::int64_t due;
        std::int64_t interval;
        std::uint64_t order; // start sequence, for equal due times
    };
    struct Posted {
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> call;
    };
    void moveTo(std::int64_t t);

    std::int64_t m_now = 0;
    std::uint64_t m_nextOrder = 0;
    std::map<const TTimer *, Entry> m_timers;
    std::deque<Posted> m_posted;
    FakeClock *m_clock = nullptr;
    double m_clockBase = 0;          // clock value at m_clockBaseMs
    std::int64_t m_clockBaseMs = 0;
    double m_clockLast = 0;          // what this scheduler set last
    TimerScheduler *m_previous;
};

} // namespace qb
