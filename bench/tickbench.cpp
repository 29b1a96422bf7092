// The engine's tick over a blast world against the flat tick that computes
// the same bits.

#include "benchmarks.h"
#include "app/sim/blastworld.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void EngineTick(benchmark::State& state, std::int32_t n, std::int32_t blasts)
{
    // On one thread, like the flat tick (the blast world's game has no
    // pool): the two compare the engine's own costs (BM_Sweep measures the
    // pool).
    TBlastWorld world(n, blasts);
    for (auto _ : state)
        world.Tick();
    state.SetItemsProcessed(state.iterations() * n);
}

void FlatTick(benchmark::State& state, std::int32_t n, std::int32_t blasts)
{
    TFlatWorld flat = TBlastWorld(n, blasts).Flat();
    for (auto _ : state) {
        flat.Tick(kTickSeconds);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

void RegisterTickBenchmarks()
{
    for (std::int32_t n : {300, 1000, 4000})
        for (std::int32_t blasts : {0, 1, 3}) {
            const std::string args = "/" + std::to_string(n) + "/" + std::to_string(blasts);
            benchmark::RegisterBenchmark(("BM_EngineTick" + args).c_str(), EngineTick, n, blasts)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_FlatTick" + args).c_str(), FlatTick, n, blasts)
                ->Unit(benchmark::kMicrosecond);
        }
}
