#include "core/sweepshares.h"

#include <algorithm>
#include <cassert>

namespace {

// Bounds the lead, so that it comes back soon after a spell when workers
// were slow to come (the system had taken their processors).
constexpr std::int32_t kMaxLead = 64;

} // namespace

TSlotRange SlotShare(std::int32_t slots, std::int32_t i, std::int32_t n, std::int32_t caller_lead)
{
    assert(slots % SWEEP_LANES == 0 && 0 <= i && i < n);
    const std::int32_t vectors = slots / SWEEP_LANES;
    const std::int32_t callers = n == 1 ? vectors : std::clamp(vectors / n + caller_lead, 0, vectors);
    // The others split the rest evenly.
    const auto edge = [&](std::int32_t k) {
        if (k == 0)
            return 0;
        const std::int64_t rest = vectors - callers;
        const std::int64_t others = k == 1 ? 0 : rest * (k - 1) / (n - 1);
        return static_cast<std::int32_t>((callers + others) * SWEEP_LANES);
    };
    return {edge(i), edge(i + 1)};
}

std::int32_t MovedLead(std::int32_t lead, bool caller_waited)
{
    return std::clamp(lead + (caller_waited ? 1 : -1), -kMaxLead, kMaxLead);
}
