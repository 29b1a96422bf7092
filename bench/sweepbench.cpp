// One blast's sweep over all partners, on one thread, split between the
// threads of a pool every time, and as the game sweeps (split from
// SWEEP_SPLIT_SLOTS on, where its timing finds the split faster), by the
// number of slots: where splitting starts to gain on this machine (the
// thresholds in core/sweepsettings.h), and that the game's choice costs no
// more than the better of the two.

#include "benchmarks.h"
#include "core/sweep.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/world.h"
#include "core/threads.h"
#include "core/particlechange.h"
#include "core/sweepshares.h"
#include "app/sim/blastworld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void Sweep(benchmark::State& state, std::int32_t slots, std::int32_t threads, TSplitting splitting)
{
    TBlastWorld world(slots, 0);
    const std::unique_ptr<TWorkPool> pool = MakeSweepPool(threads);
    TSweepSettings& sweeps = world.Game().State().context.sweeps;
    sweeps.pool = pool.get();
    sweeps.splitting = splitting;
    if (splitting == TSplitting::ALWAYS)
        sweeps.split_slots = 0;
    TSlotMask partners(static_cast<std::size_t>(slots), 1);
    TChangeGravity blast(5 * 100.0, 1.0, std::nullopt, false);
    TParticle* sender = DL_PARTICLE::GetElement(world.Game().State().world->GetParticleDelList().First());
    for (auto _ : state)
        blast.ApplyToAll(partners, sender, kTickSeconds);
    sweeps.pool = nullptr;
    state.SetItemsProcessed(state.iterations() * slots);
    if (pool)
        state.counters["split"] = static_cast<double>(pool->JobsShared()) / static_cast<double>(state.iterations());
}

} // namespace

void RegisterSweepBenchmarks()
{
    std::vector<std::int32_t> thread_counts = {1};
    if (DefaultThreadCount() > 1)
        thread_counts.push_back(DefaultThreadCount());
    for (std::int32_t slots : {256, 512, 768, 1024, 2048, 4096, 8192})
        for (std::int32_t threads : thread_counts) {
            const std::string args = "/" + std::to_string(slots) + "/" + std::to_string(threads);
            benchmark::RegisterBenchmark(("BM_Sweep" + args).c_str(), Sweep, slots, threads, TSplitting::ALWAYS)
                ->Unit(benchmark::kMicrosecond);
            if (threads > 1)
                benchmark::RegisterBenchmark(("BM_SweepAdaptive" + args).c_str(), Sweep, slots, threads,
                                             TSplitting::ADAPTIVE)
                    ->Unit(benchmark::kMicrosecond);
        }
}
