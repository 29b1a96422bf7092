#pragma once
// When to ask the router again for the port it keeps open: halfway through
// each lease it granted, so that one lost renewal still leaves time for
// more; after a failed one, again soon, and more often as the lease runs
// out. A lease of 0 (a router that keeps ports until told) is renewed as
// often as the lease asked for would be, which costs nothing and finds a
// router that restarted.

#include <chrono>
#include <cstdint>

class TLeaseSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // asked_s: the lease asked for, in seconds (at least 1).
    explicit TLeaseSchedule(std::int32_t asked_s);

    // The router granted the port at `at` for granted_s seconds (0: until
    // told otherwise).
    void Granted(Clock::time_point at, std::int32_t granted_s);
    // A renewal at `at` got no grant.
    void Failed(Clock::time_point at);
    // When to ask next.
    Clock::time_point Next() const { return next; }
    // The last lease granted has run out by now: the port may be closed.
    bool Lapsed(Clock::time_point now) const;

    // The soonest a failed renewal is tried again: a router that does not
    // answer is not asked more often than this.
    static constexpr std::chrono::milliseconds RETRY_AT_LEAST{1000};
    static constexpr std::chrono::milliseconds RETRY_AT_MOST{60000};

private:
    std::chrono::milliseconds asked;
    Clock::time_point ends{};  // of the last lease granted
    bool forever = false;
    Clock::time_point next{};
};
