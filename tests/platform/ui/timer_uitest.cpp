/*
 * Checks TTimer on a fake scheduler whose time moves only when a test calls advance(), and at the
 * end on Qt's own timer and event loop. The fixture's handlers write name@ms entries to a shared
 * log, and take() empties it, so a comparison covers just what ran since the one before. Posted
 * calls, errors thrown in a handler and a clock that follows the scheduler are driven through the
 * same fake. A timer runs on the scheduler that exists when it is started, so the scheduler has to
 * be made first.
 */
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/timer.h"

using namespace qb;

namespace {

// A fake scheduler and a log of "name@ms" entries the handlers write.
class TimerTest : public ::testing::Test {
protected:
    FakeTimerScheduler sched;
    std::vector<std::string> log;

    std::unique_ptr<TTimer> timer(const std::string &name, int interval)
    {
        // A new timer is enabled but has no handler, so it does not run yet. Setting the interval
        // first means that setOnTimer() starts it with the wanted period at once.
        auto t = std::make_unique<TTimer>();
        t->setInterval(interval);
        // The handler keeps its own copy of name, because the caller's string may be a temporary
        // that is gone before the first firing.
        t->setOnTimer([this, name] { note(name); });
        return t;
    }
    void note(const std::string &name) { log.push_back(name + "@" + std::to_string(sched.now())); }
    std::vector<std::string> take()
    {
        // The swap leaves log empty, so entries already compared cannot turn up in the next
        // comparison.
        std::vector<std::string> l;
        l.swap(log);
        return l;
    }
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(TimerTest, NewTimerIsEnabledWithOneSecondAndRunsOnceItHasAHandler)
{
    TTimer t;
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000);
    EXPECT_FALSE(t.isRunning());
    // These 500 ms pass without a handler and do not count: the period starts at setOnTimer(), so
    // the first firing comes at 1500 and not at 1000.
    sched.advance(500);
    t.setOnTimer([this] { note("t"); });
    EXPECT_TRUE(t.isRunning());
    sched.advance(3600);
    EXPECT_EQ(take(), (Log{"t@1500", "t@2500", "t@3500"}));
}

TEST_F(TimerTest, VclRulesForEnabledAndInterval)
{
    using Handler = std::function<void()>;
    struct Row {
        const char *name;
        std::function<void(TTimer &, const Handler &)> at400; // what the program does at 400 ms
        Log expected;                                        // firings up to 2500 ms
    };
    const Row rows[] = {
        {"enable_running_timer_keeps_its_period", [](TTimer &t, const Handler &) { t.setEnabled(true); },
         {"t@1000", "t@2000"}},
        {"disable_and_enable_starts_a_new_period",
         [](TTimer &t, const Handler &) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         {"t@1400", "t@2400"}},
        {"same_interval_keeps_its_period", [](TTimer &t, const Handler &) { t.setInterval(1000); },
         {"t@1000", "t@2000"}},
        {"new_interval_starts_a_new_period", [](TTimer &t, const Handler &) { t.setInterval(700); },
         {"t@1100", "t@1800", "t@2500"}},
        {"interval_0_stops", [](TTimer &t, const Handler &) { t.setInterval(0); }, {}},
        {"disabled_stays_silent", [](TTimer &t, const Handler &) { t.setEnabled(false); }, {}},
        {"new_handler_starts_a_new_period", [](TTimer &t, const Handler &h) { t.setOnTimer(h); },
         {"t@1400", "t@2400"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A scheduler of its own lets each row start at 0 ms. It is declared before the timer, so
        // the timer is destroyed first.
        FakeTimerScheduler local;
        const Handler handler = [&] { log.push_back("t@" + std::to_string(local.now())); };
        auto t = std::make_unique<TTimer>();
        t->setOnTimer(handler);
        local.advance(400);
        row.at400(*t, handler);
        // 400 + 2100 reaches 2500 ms, and a timer due exactly then still fires: the 700 ms row
        // starts anew at 400 and gives 1100, 1800 and 2500.
        local.advance(2100);
        EXPECT_EQ(take(), row.expected);
        // The rows that expect no firings are the ones that leave the timer stopped, so the
        // expected log also tells whether it must still run.
        EXPECT_EQ(t->isRunning(), !row.expected.empty());
    }
}

TEST_F(TimerTest, DueTimersFireInTimeOrderAndTiesInStartOrder)
{
    auto a = timer("a", 300);
    auto b = timer("b", 500);
    // At 1500 both are due. a last fired at 1200 and b at 1000, yet a comes first: a tie goes by
    // which timer was started first, not by which has waited longer.
    sched.advance(1500);
    EXPECT_EQ(take(), (Log{"a@300", "b@500", "a@600", "a@900", "b@1000", "a@1200", "a@1500", "b@1500"}));
}

TEST_F(TimerTest, HandlersStartAndStopTimersWithinTheSameAdvance)
{
    // Both are still null when the handler below captures them by reference. That works because no
    // handler runs before advance(), and by then they are set.
    std::unique_ptr<TTimer> late, victim;
    auto starter = std::make_unique<TTimer>();
    starter->setOnTimer([&] {
        note("starter");
        late->setEnabled(true); // due 250 ms from now
        victim->setEnabled(false);
        // The timer stops itself from inside its own handler, so it is logged once although the
        // advance also covers 2000 ms.
        starter->setEnabled(false);
    });
    victim = timer("victim", 1000);
    late = timer("late", 250);
    // Stopped before any time has passed. Enabling it again at 1000 ms starts a whole period,
    // which makes 1250 the first firing, still inside the running advance.
    late->setEnabled(false);
    sched.advance(2000);
    // Both were due at 1000; the starter was started first and stopped the victim.
    EXPECT_EQ(take(), (Log{"starter@1000", "late@1250", "late@1500", "late@1750", "late@2000"}));
}

TEST_F(TimerTest, TimerGoesOnFiringWhileItsOwnHandlerWaits)
{
    // A handler that opens a box on its first firing: while the box waits
    // the next seconds pass, and the same timer's handler runs in between.
    auto t = std::make_unique<TTimer>();
    int depth = 0;
    t->setOnTimer([&] {
        note("tick" + std::to_string(depth));
        // True only right after the first entry. The ticks that come while the box is open find
        // two or three entries, so they do not open a box of their own.
        if (log.size() == 1) {
            ++depth;
            // A nested advance, from 1000 to 3500 ms. The outer one still ends at 4000 ms and does
            // not add its own length on top, so just one more tick follows.
            sched.advance(2500); // the box stays open for 2.5 s
            --depth;
            note("box closed");
        }
    });
    sched.advance(4000);
    EXPECT_EQ(take(), (Log{"tick0@1000", "tick1@2000", "tick1@3000", "box closed@3500", "tick0@4000"}));
}

TEST_F(TimerTest, AnErrorInTheHandlerIsReportedAndTheTimerGoesOn)
{
    std::vector<std::string> reports;
    setExceptionHandler([&](const std::exception &e) { reports.push_back(e.what()); });
    auto t = std::make_unique<TTimer>();
    int n = 0;
    t->setOnTimer([&] {
        // The throw comes at 2000 ms. The third call at 3000 ms shows that the error neither left
        // advance() nor stopped the timer.
        if (++n == 2)
            throw EDivByZero();
    });
    sched.advance(3000);
    // The exception handler is shared by the whole program and refers to the local reports, so it
    // is taken out before reports goes out of scope.
    setExceptionHandler(nullptr);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(reports, (std::vector<std::string>{"Division by zero"}));
    EXPECT_TRUE(t->isRunning());
}

TEST_F(TimerTest, PostedCallsRunInOrderIncludingThoseTheyPost)
{
    QObject context;
    auto gone = std::make_unique<QObject>();
    postCall(&context, [&] {
        note("first");
        postCall(&context, [&] { note("posted by first"); });
    });
    // This call is tied to an object that is destroyed before the loop runs, and is then skipped.
    // The next one has no context object, so no object's end can cancel it.
    postCall(gone.get(), [&] { note("never"); });
    postCall(nullptr, [&] { note("second"); });
    gone.reset();
    // The call whose context has gone is still counted here; it is dropped only when its turn
    // comes.
    EXPECT_EQ(sched.pendingPosted(), 3);
    EXPECT_TRUE(log.empty()); // nothing runs before the loop gets to it
    // The call that first posts while running joins the end of the queue, behind second, and is
    // still run by this same runPosted().
    EXPECT_EQ(sched.runPosted(), 3);
    EXPECT_EQ(take(), (Log{"first@0", "second@0", "posted by first@0"}));
}

TEST_F(TimerTest, CallsPostedByATickRunBeforeTheNextTick)
{
    auto t = std::make_unique<TTimer>();
    QObject context;
    t->setOnTimer([&] {
        note("tick");
        postCall(&context, [&] { note("rest of tick"); });
    });
    // One advance covers both ticks. The posted calls carry the time of their own tick, so they
    // run between the ticks and are not saved up for the end.
    sched.advance(2000);
    EXPECT_EQ(take(), (Log{"tick@1000", "rest of tick@1000", "tick@2000", "rest of tick@2000"}));
}

TEST_F(TimerTest, TheFollowedClockMovesWithEachFiringWithoutDrift)
{
    const TDateTime start = 729274.5; // 7.9.1997 12:00
    FakeClock clock(start);
    sched.followClock(&clock);
    std::vector<double> seen;
    auto t = std::make_unique<TTimer>();
    // A TDateTime counts days, so the difference times 86400 gives seconds. The clock must already
    // stand at the firing's own time here, not at the end of the advance.
    t->setOnTimer([&] { seen.push_back((clock.localNow() - start) * 86400.0); });
    sched.advance(2500);
    ASSERT_EQ(seen.size(), 2u);
    // A double near day 729274 resolves about 10 microseconds.
    EXPECT_NEAR(seen[0], 1.0, 2e-5);
    EXPECT_NEAR(seen[1], 2.0, 2e-5);
    // The rest of the advance after the last firing, 500 ms, moves the clock as well.
    EXPECT_NEAR((clock.localNow() - start) * 86400.0, 2.5, 2e-5);

    // Ten hours of one-second ticks: still on the second.
    sched.advance(36000 * 1000 - 2500);
    EXPECT_NEAR((clock.localNow() - start) * 86400.0, 36000.0, 2e-5);
    EXPECT_NEAR(seen.back(), 36000.0, 2e-5);

    // A clock set back by hand goes on from where it was set.
    clock.setLocalOnly(start);
    // The scheduler is ten hours on while the clock is back at start. One second later the clock
    // shows start plus 1 s, so it is moved by steps and not set from the scheduler's total.
    sched.advance(1000);
    EXPECT_NEAR((clock.localNow() - start) * 86400.0, 1.0, 2e-5);
}

TEST_F(TimerTest, DeadTimersAndAnEndedSchedulerLeaveNothingBehind)
{
    auto t = timer("t", 100);
    EXPECT_EQ(sched.dueIn(t.get()), 100);
    // Destroying a running timer must take it off the scheduler, or the advance below would call
    // into a dead object.
    t.reset();
    EXPECT_EQ(sched.runningTimers(), 0);
    sched.advance(1000);
    EXPECT_TRUE(take().empty());

    // Made outside the block so that it lives longer than inner, but started inside it, which puts
    // it on inner.
    auto outlives = std::make_unique<TTimer>();
    {
        FakeTimerScheduler inner;
        outlives->setOnTimer([] {});
        EXPECT_EQ(inner.runningTimers(), 1);
    }
    EXPECT_FALSE(outlives->isRunning());
    outlives.reset(); // no scheduler to tell any more
}

// The real scheduler: Qt's precise timer, each firing posted to the loop.
TEST(TimerOnQt, FiringsArePostedToTheLoopAndNotDoubled)
{
    TTimer t;
    int runs = 0;
    // A minute is far longer than the test takes, so Qt's timer does not fire by itself and the
    // calls of fire() are the only firings.
    t.setInterval(60000);
    t.setOnTimer([&] { ++runs; });
    auto *q = t.findChild<QTimer *>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(q->interval(), 60000);
    EXPECT_TRUE(q->isActive());

    t.fire();
    t.fire(); // the first firing still waits: not doubled
    // fire() only posts the firing; the handler waits until the event loop is processed.
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);

    t.fire();
    t.setEnabled(false); // a waiting firing is dropped with the timer
    EXPECT_FALSE(q->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
