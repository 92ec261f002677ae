#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

using namespace qb;

namespace {

const TDateTime start = EncodeDate(1997, 9, 7) + EncodeTime(17, 59, 30, 0);

long long wholeSeconds(TDateTime days)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(days, h, m, s, ms);
    return h * 3600LL + m * 60 + s;
}

} // namespace

TEST(FakeClock, SixtyFiveThousandSingleSecondStepsDoNotDrift)
{
    ScopedFakeClock fake(start);
    for (int i = 0; i < 65536; ++i)
        fake.clock.advanceSeconds(1);
    EXPECT_EQ(wholeSeconds(Now() - start), 65536 % 86400);
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Now() - start, h, m, s, ms);
    EXPECT_EQ(ms, 0);
}

TEST(FakeClock, UtcFollowsLocalExceptWhenTheOffsetChanges)
{
    FakeClock c(start, 2.0); // summer time
    EXPECT_EQ(std::llround((c.localNow() - c.utcNow()) * 24), 2);
    c.advanceSeconds(90);
    EXPECT_EQ(std::llround((c.localNow() - start) * 86400), 90);
    EXPECT_EQ(std::llround((c.localNow() - c.utcNow()) * 24), 2);

    // The wall clock jumps back at the end of summer time: UTC goes on.
    c.set(start - 1.0 / 24, 1.0);
    EXPECT_EQ(std::llround((c.localNow() - c.utcNow()) * 24), 1);

    // Setting the clock by hand moves both readings the same amount.
    const TDateTime utcBefore = c.utcNow();
    c.setLocalOnly(c.localNow() - 1.0 / 24);
    EXPECT_EQ(std::llround((c.utcNow() - utcBefore) * 24), -1);
}

TEST(FakeClock, ScopedClocksNestAndPutTheOuterOneBack)
{
    const Clock *system = &qb::clock();
    {
        ScopedFakeClock outer(start);
        {
            ScopedFakeClock inner(start + 1);
            EXPECT_EQ(Now(), start + 1);
        }
        EXPECT_EQ(Now(), start);
        EXPECT_EQ(&qb::clock(), &outer.clock);
    }
    EXPECT_EQ(&qb::clock(), system);
}

TEST(SystemClock, LocalTimeIsUtcPlusTheZoneOffset)
{
    // The readings themselves change; their difference is the offset of the
    // test's fixed zone (Europe/Berlin) at this moment.
    const Clock &c = qb::clock();
    const TDateTime utc = c.utcNow();
    const TDateTime local = c.localNow();
    const std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    const double offsetSeconds = (local - utc) * 86400.0;
    EXPECT_NEAR(offsetSeconds, static_cast<double>(lt.tm_gmtoff), 2.0);
    EXPECT_EQ(lt.tm_gmtoff % 3600, 0);
}
