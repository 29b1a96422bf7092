// When a port the router keeps open is asked for again: halfway through
// each lease, sooner and sooner after a failed renewal, and a lease that
// ran out is said to have lapsed.

#include "net/leaseschedule.h"

#include <gtest/gtest.h>

namespace {

using Clock = TLeaseSchedule::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

const Clock::time_point kStart{seconds(1000)};

} // namespace

TEST(LeaseScheduleTest, EachGrantIsRenewedHalfwayAndAPermanentOneAsOftenAsAskedFor)
{
    struct Case {
        std::int32_t asked_s, granted_s;
        milliseconds next;
    } cases[] = {
        {3600, 3600, seconds(1800)},
        {3600, 600, seconds(300)},  // the router shortened it
        {6, 6, seconds(3)},
        {1, 1, milliseconds(500)},
        {3600, 0, seconds(1800)},   // kept until removed
    };
    for (const Case& c : cases) {
        TLeaseSchedule schedule(c.asked_s);
        schedule.Granted(kStart, c.granted_s);
        EXPECT_EQ(schedule.Next() - kStart, c.next) << c.asked_s << " s asked, " << c.granted_s << " s granted";
        EXPECT_FALSE(schedule.Lapsed(kStart + c.next));
    }
}

TEST(LeaseScheduleTest, FailedRenewalsAreTriedAgainSoonerAsTheLeaseRunsOutThenItLapses)
{
    TLeaseSchedule schedule(3600);
    schedule.Granted(kStart, 3600);
    Clock::time_point now = schedule.Next();  // 1800 s left
    schedule.Failed(now);
    EXPECT_EQ(schedule.Next() - now, TLeaseSchedule::RETRY_AT_MOST);
    // Tries until the end: each within a quarter of what is left, and
    // never closer together than the least.
    std::int32_t tries = 0;
    const Clock::time_point ends = kStart + seconds(3600);
    while (!schedule.Lapsed(now)) {
        ASSERT_LT(++tries, 1000);
        const auto left = ends - now;
        now = schedule.Next();
        schedule.Failed(now);
        EXPECT_GE(schedule.Next() - now, TLeaseSchedule::RETRY_AT_LEAST);
        EXPECT_LE(schedule.Next() - now, std::max<Clock::duration>(left / 4, TLeaseSchedule::RETRY_AT_LEAST));
    }
    EXPECT_GE(now, ends);
    EXPECT_GT(tries, 30);  // a minute apart at first, then closer
    // A grant after the lapse starts over.
    schedule.Granted(now, 3600);
    EXPECT_FALSE(schedule.Lapsed(now + seconds(3599)));
    EXPECT_TRUE(schedule.Lapsed(now + seconds(3600)));
}

TEST(LeaseScheduleTest, APermanentGrantNeverLapses)
{
    TLeaseSchedule schedule(60);
    schedule.Granted(kStart, 0);
    schedule.Failed(kStart + seconds(30));
    EXPECT_FALSE(schedule.Lapsed(kStart + seconds(100000)));
}
