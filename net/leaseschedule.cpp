/*
 * Keeps the end of the last lease and the time of the next request; a grant sets both, a failure
 * moves only the request.
 */
#include "net/leaseschedule.h"

#include <algorithm>

using std::chrono::milliseconds;

TLeaseSchedule::TLeaseSchedule(std::int32_t asked_s) : asked(milliseconds(std::max(asked_s, 1) * 1000LL)) {}

void TLeaseSchedule::Granted(Clock::time_point at, std::int32_t granted_s)
{
    forever = granted_s <= 0;
    const milliseconds lease = forever ? asked : milliseconds(granted_s * 1000LL);
    ends = at + lease;
    next = at + lease / 2;
}

void TLeaseSchedule::Failed(Clock::time_point at)
{
    // A quarter of what is left, so that several tries fit before the end.
    const auto left = std::chrono::duration_cast<milliseconds>(ends - at);
    // With 100 s left the next try comes in 25 s; with 2 s left, or none, the lower bound makes it
    // 1 s.
    next = at + std::clamp(left / 4, RETRY_AT_LEAST, RETRY_AT_MOST);
}

bool TLeaseSchedule::Lapsed(Clock::time_point now) const
{
    return !forever && now >= ends;
}
