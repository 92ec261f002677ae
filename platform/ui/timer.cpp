/*
 * Runs TTimer objects and posted calls through one exchangeable scheduler: the Qt one by default,
 * or a fake one that moves its own time. A TTimer remembers the scheduler it started on, so a
 * later stop reaches that one even if another has been installed meanwhile. When a period ends the
 * scheduler calls fire(), which posts runHandler() with the current generation number, and the
 * handler runs from that posted call. The fake scheduler installs itself on construction and puts
 * its predecessor back on destruction, so nested ones must go in reverse order.
 */
#include "platform/ui/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>
#include "platform/core/clock.h"
#include "platform/ui/application.h"

namespace qb {

namespace {

// Qt's timers. Each TTimer gets one precise QTimer as its child: a coarse
// timer may fire up to 5 % early, which a one-second tick cannot afford.
class QtTimerScheduler : public TimerScheduler {
public:
    void start(TTimer *t, int intervalMs) override
    {
        // The QTimer is looked up as a direct child of t, so a restart reuses it and it dies with
        // its TTimer.
        QTimer *q = t->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        if (!q) {
            q = new QTimer(t);
            q->setTimerType(Qt::PreciseTimer);
            QObject::connect(q, &QTimer::timeout, t, [t] { t->fire(); });
        }
        q->start(intervalMs);
    }

    void stop(TTimer *t) override
    {
        if (QTimer *q = t->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            q->stop();
    }

    void post(QObject *context, std::function<void()> call) override
    {
        // Without a context the application object is the target. Qt drops a queued call whose
        // target is destroyed before delivery.
        QObject *target = context ? context : QCoreApplication::instance();
        if (!target)
            throw std::logic_error("postCall needs the application object");
        QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
    }
};

QtTimerScheduler g_qtScheduler;
TimerScheduler *g_scheduler = nullptr;

} // namespace

TimerScheduler &timerScheduler()
{
    return g_scheduler ? *g_scheduler : g_qtScheduler;
}

void setTimerScheduler(TimerScheduler *scheduler)
{
    g_scheduler = scheduler;
}

void postCall(QObject *context, std::function<void()> call)
{
    timerScheduler().post(context, [call = std::move(call)] { guarded(call); });
}

// --- TTimer ----------------------------------------------------------------------

TTimer::TTimer(QObject *owner) : QObject(owner) {}

TTimer::~TTimer()
{
    if (m_running && m_scheduler)
        m_scheduler->stop(this);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    update();
}

void TTimer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    update();
}

void TTimer::setOnTimer(std::function<void()> handler)
{
    m_onTimer = std::move(handler);
    update();
}

// As the old platform did on every change: the timer is killed and, when it
// is to run, set again with a new period.
void TTimer::update()
{
    if (m_running && m_scheduler)
        m_scheduler->stop(this);
    m_running = false;
    m_pending = false;
    // Calls already posted carry the old number and are dropped by runHandler(): a firing posted
    // under generation 4 does nothing once a stop or restart has made it 5.
    ++m_generation;
    if (m_enabled && m_interval > 0 && m_onTimer) {
        m_scheduler = &timerScheduler();
        m_scheduler->start(this, m_interval);
        m_running = true;
    }
}

void TTimer::fire()
{
    if (!m_running || m_pending || !m_scheduler)
        return;
    m_pending = true;
    const std::uint64_t generation = m_generation;
    m_scheduler->post(this, [this, generation] { runHandler(generation); });
}

void TTimer::runHandler(std::uint64_t generation)
{
    if (generation != m_generation)
        return; // stopped or restarted since this firing was posted
    m_pending = false;
    if (!m_running)
        return;
    const std::function<void()> handler = m_onTimer; // the handler may replace itself
    guarded(handler);
}

// --- FakeTimerScheduler --------------------------------------------------------------

FakeTimerScheduler::FakeTimerScheduler() : m_previous(g_scheduler)
{
    g_scheduler = this;
}

FakeTimerScheduler::~FakeTimerScheduler()
{
    for (auto &[key, entry] : m_timers) {
        (void)key;
        // Timers still running here would keep a pointer to a destroyed scheduler, so they are
        // marked as stopped. m_enabled is left alone, and the next update() can start them on
        // another scheduler.
        if (TTimer *t = entry.timer; t && t->m_scheduler == this) {
            t->m_scheduler = nullptr;
            t->m_running = false;
            t->m_pending = false;
        }
    }
    g_scheduler = m_previous;
}

void FakeTimerScheduler::start(TTimer *t, int intervalMs)
{
    m_timers[t] = Entry{t, m_now + intervalMs, intervalMs, m_nextOrder++};
}

void FakeTimerScheduler::stop(TTimer *t)
{
    m_timers.erase(t);
}

void FakeTimerScheduler::post(QObject *context, std::function<void()> call)
{
    // A QPointer turns null when its object dies, so hadContext tells a context that has gone from
    // one never given; runPosted() skips only the former.
    m_posted.push_back(Posted{context, context != nullptr, std::move(call)});
}

std::int64_t FakeTimerScheduler::dueIn(const TTimer *t) const
{
    const auto it = m_timers.find(t);
    return it == m_timers.end() ? -1 : it->second.due - m_now;
}

void FakeTimerScheduler::followClock(FakeClock *clock)
{
    m_clock = clock;
    if (clock) {
        m_clockBase = clock->localNow();
        m_clockBaseMs = m_now;
        m_clockLast = m_clockBase;
    }
}

void FakeTimerScheduler::moveTo(std::int64_t t)
{
    if (t <= m_now)
        return;
    if (m_clock) {
        if (m_clock->localNow() != m_clockLast) { // the test set the clock itself
            m_clockBase = m_clock->localNow();
            m_clockBaseMs = m_now;
        }
        // The clock counts in days: 1500 ms after the base is 1500 / 86400000 of a day on top of
        // m_clockBase. The distance from the clock's present value, times 86400, is the seconds to
        // advance.
        const long double target = m_clockBase + static_cast<long double>(t - m_clockBaseMs) / 86400000.0L;
        m_clock->advanceSeconds(static_cast<double>((target - m_clock->localNow()) * 86400.0L));
        m_clockLast = m_clock->localNow();
    }
    m_now = t;
}

int FakeTimerScheduler::runPosted()
{
    int ran = 0;
    while (!m_posted.empty()) {
        Posted p = std::move(m_posted.front());
        m_posted.pop_front();
        if (p.hadContext && !p.context)
            continue;
        if (++ran > 1000000)
            throw std::logic_error("posted calls keep posting themselves");
        p.call();
    }
    return ran;
}

void FakeTimerScheduler::advance(std::int64_t ms)
{
    const std::int64_t target = m_now + ms;
    runPosted();
    for (;;) {
        const Entry *next = nullptr;
        for (const auto &[key, entry] : m_timers) {
            (void)key;
            if (!entry.timer || entry.due > target)
                continue;
            if (!next || entry.due < next->due || (entry.due == next->due && entry.order < next->order))
                next = &entry;
        }
        if (!next)
            break;
        TTimer *t = next->timer;
        moveTo(next->due);
        Entry &e = m_timers[t];
        // The next due time is set before firing, so a handler that stops or restarts the timer
        // has the last word. With a 1000 ms timer started at 0, advance(2500) fires at 1000 and
        // 2000 and leaves the next at 3000.
        e.due += e.interval;
        t->fire();
        runPosted();
    }
    // Does nothing if a handler's nested advance() has already gone past target.
    moveTo(target);
}

} // namespace qb
