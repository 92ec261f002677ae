#pragma once
// The one clock of the program. Every "now" and "today" comes from here, so
// tests can set and advance time.
#include "platform/core/datetime.h"

namespace qb {

class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime localNow() const = 0; // local wall time, for dates, hours and texts
    virtual TDateTime utcNow() const = 0;   // for durations: no jumps at DST changes
};

// The clock in use; the system clock unless a test installed another.
const Clock &clock();
// nullptr puts the system clock back. The caller keeps ownership.
void setClock(const Clock *c);

// A clock for tests: set to a local time, advanced by hand. utc = local - utcOffset.
class FakeClock : public Clock {
public:
    explicit FakeClock(TDateTime local = 0, double utcOffsetHours = 1.0);
    TDateTime localNow() const override { return static_cast<TDateTime>(m_local); }
    TDateTime utcNow() const override { return static_cast<TDateTime>(m_utc); }
    void set(TDateTime local, double utcOffsetHours = 1.0);
    void advanceSeconds(double seconds); // moves both clocks
    void setLocalOnly(TDateTime local);  // a clock set by hand: UTC moves the same amount
private:
    // Kept in long double so that a test stepping 65536 single seconds does
    // not drift by whole seconds through the rounding of every step.
    long double m_local;
    long double m_utc;
};

// Installs a FakeClock for the lifetime of the guard, then puts back the
// clock that was in use before.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(TDateTime local, double utcOffsetHours = 1.0);
    ~ScopedFakeClock();
    ScopedFakeClock(const ScopedFakeClock &) = delete;
    ScopedFakeClock &operator=(const ScopedFakeClock &) = delete;
    FakeClock clock;

private:
    const Clock *m_previous;
};

} // namespace qb
