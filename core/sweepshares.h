#pragma once
// One all-partners sweep split between the threads of the game's pool
// (core/sweepsettings.h). Each share is a run of whole vectors of slots, and
// each slot is written by one share only, so every partner meets the rules
// in the same order as on one thread, and every bit stays the same.

#include "core/sweep.h"
#include "core/sweepsettings.h"
#include "core/workpool.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// The share of [0, slots) that share i of n sweeps, in whole vectors. Share
// 0, the caller's, has lead vectors more than an even split (fewer when
// lead is negative), but no fewer than none and no more than all.
struct TSlotRange {
    std::int32_t first, end;
};
TSlotRange SlotShare(std::int32_t slots, std::int32_t i, std::int32_t n, std::int32_t lead = 0);

// The caller's lead for the next split sweep, moved after one. The caller
// starts its share at once, a worker only once it sees the job, and learns
// of the worker's end a little later: with even shares the caller would
// wait. After each split sweep the lead moves by one vector, up when the
// caller waited, down when it did not, so it stays where the two end
// together.
std::int32_t MovedLead(std::int32_t lead, bool caller_waited);

// Runs sweep(first, end) on the pool in shares that together cover each
// slot of [0, slots) once, or at once when another game holds the pool;
// how it ran.
template <class Sweep>
TSweepChooser::TRan SweepSplit(TWorkPool& pool, std::int32_t slots, Sweep& sweep)
{
    // A game on another thread that sweeps on the pool now leaves this one
    // to sweep alone.
    if (!pool.Claim()) {
        sweep(0, slots);
        return TSweepChooser::TRan::ALONE;
    }
    const std::int32_t shares = pool.Threads();
    const std::int32_t lead = pool.Lead();
    const bool waited = pool.Run(shares, [&](std::int32_t i) {
        const TSlotRange r = SlotShare(slots, i, shares, lead);
        if (r.first < r.end)
            sweep(r.first, r.end);
    });
    pool.Lead() = MovedLead(lead, waited);
    const bool helped = pool.WorkersHelped();
    pool.GiveBack();
    return helped ? TSweepChooser::TRan::SPLIT : TSweepChooser::TRan::UNHELPED;
}

// Runs sweep(first, end) over slots [0, slots), a multiple of SWEEP_LANES,
// at once or, on the settings' pool, in shares that together cover each
// slot once, as the settings' splitting chooses. Adaptive splitting times a
// few of the sweeps and learns from them (core/sweepchooser.h): that choice
// decides only which thread sweeps which slots, never what a slot gets. A
// sweep that runs passes rules over each slot is timed with those of as
// many times the slots (the handing out costs the same, the work is more).
template <class Sweep>
void SweepInShares(TSweepSettings& settings, std::int32_t slots, Sweep&& sweep, std::int32_t passes = 1)
{
    TWorkPool* pool = slots >= settings.split_slots ? settings.pool : nullptr;
    if (!pool) {
        sweep(0, slots);
        return;
    }
    if (settings.splitting == TSplitting::ALWAYS) {
        SweepSplit(*pool, slots, sweep);
        return;
    }
    const auto work = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{slots} * passes, INT32_MAX));
    const TSweepChooser::TPlan plan = settings.chooser.Plan(pool, work);
    const std::int64_t start = plan.timed ? settings.clock.Now() : 0;
    TSweepChooser::TRan how = TSweepChooser::TRan::ALONE;
    if (plan.split)
        how = SweepSplit(*pool, slots, sweep);
    else
        sweep(0, slots);
    settings.chooser.Ran(work, how, plan.timed ? settings.clock.Now() - start : TSweepChooser::UNTIMED);
    // A split sweep that ended a run of the way not chosen, no class
    // splitting: the next split is hundreds of sweeps away, and the workers
    // sleep rather than spin for it.
    if (how != TSweepChooser::TRan::ALONE && !settings.chooser.WantsWorkers() && pool->Claim()) {
        pool->Rest();
        pool->GiveBack();
    }
}
