/*
 * Cuts a slot count into n adjoining shares whose edges fall on multiples of SWEEP_LANES.
 */
#include "physics/sweepshares.h"

#include <cassert>

namespace {

std::int32_t split_slots = SWEEP_SPLIT_SLOTS;

} // namespace

std::int32_t SweepSplitSlots()
{
    return split_slots;
}

void SetSweepSplitSlots(std::int32_t slots)
{
    split_slots = slots;
}

TSlotRange SlotShare(std::int32_t slots, std::int32_t i, std::int32_t n)
{
    assert(slots % SWEEP_LANES == 0 && 0 <= i && i < n);
    const std::int64_t vectors = slots / SWEEP_LANES;
    // Neighbours round the same edge down, so no gap opens: 10 vectors among 3 give 0, 3, 6, 10.
    const auto edge = [&](std::int64_t k) { return static_cast<std::int32_t>(vectors * k / n * SWEEP_LANES); };
    return {edge(i), edge(i + 1)};
}
