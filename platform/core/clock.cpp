/*
 * Gives the current time as a day number whose fraction is the time of day, and lets a test
 * replace the source. clock() returns what setClock installed, or the system clock while the
 * shared pointer is null. The system readings are split into a whole day and milliseconds, which
 * fromParts joins. ScopedFakeClock installs its own clock and then restores the previous one, so
 * nested guards must end in reverse order.
 */
#include "platform/core/clock.h"

#include <ctime>

namespace qb {

namespace {

constexpr long double MSecsPerDay = 86400000.0L;
constexpr long long UnixEpochDay = 719163; // day number of 1 January 1970

TDateTime fromParts(long long dayNumber, long long msOfDay)
{
    return static_cast<TDateTime>(dayNumber + msOfDay / MSecsPerDay);
}

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years count from March here, so the leap day falls at the end: 1 March 2000 gives era 5 and
    // doe 0, hence 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

class SystemClock : public Clock {
public:
    // Local wall time as the desktop shows it; it jumps at DST changes.
    TDateTime localNow() const override
    {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        tm lt{};
        localtime_r(&ts.tv_sec, &lt);
        const long long day =
            daysFromCivil(lt.tm_year + 1900LL, static_cast<unsigned>(lt.tm_mon + 1),
                          static_cast<unsigned>(lt.tm_mday)) + UnixEpochDay;
        const long long ms = ((lt.tm_hour * 60LL + lt.tm_min) * 60 + lt.tm_sec) * 1000 +
                             ts.tv_nsec / 1000000;
        return fromParts(day, ms);
    }

    TDateTime utcNow() const override
    {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        long long days = ts.tv_sec / 86400;
        long long secs = ts.tv_sec % 86400;
        // Division truncates toward zero, so a time before 1970 leaves a negative rest: -1 s
        // becomes second 86399 of day -1.
        if (secs < 0) {
            secs += 86400;
            --days;
        }
        return fromParts(days + UnixEpochDay, secs * 1000 + ts.tv_nsec / 1000000);
    }
};

const SystemClock systemClock;
const Clock *current = nullptr;

} // namespace

const Clock &clock()
{
    return current ? *current : systemClock;
}

void setClock(const Clock *c)
{
    current = c;
}

FakeClock::FakeClock(TDateTime local, double utcOffsetHours)
{
    set(local, utcOffsetHours);
}

void FakeClock::set(TDateTime local, double utcOffsetHours)
{
    m_local = local;
    m_utc = m_local - utcOffsetHours / 24.0L;
}

void FakeClock::advanceSeconds(double seconds)
{
    m_local += seconds / 86400.0L;
    m_utc += seconds / 86400.0L;
}

void FakeClock::setLocalOnly(TDateTime local)
{
    // Must run before m_local changes, as the step is the difference from the old local time.
    m_utc += local - m_local;
    m_local = local;
}

ScopedFakeClock::ScopedFakeClock(TDateTime local, double utcOffsetHours)
    : clock(local, utcOffsetHours), m_previous(&qb::clock())
{
    setClock(&clock);
}

ScopedFakeClock::~ScopedFakeClock()
{
    // A previous system clock is known by its address and goes back as the null state.
    setClock(m_previous == &systemClock ? nullptr : m_previous);
}

} // namespace qb
