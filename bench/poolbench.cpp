// Why the pool's workers spin before they sleep: sweeps of 2048 slots split
// in two, back to back with half a microsecond of the caller's own work in
// between, as in a crowded tick, with workers that sleep at once (spin 0)
// and with the pool's spin.

#include "benchmarks.h"
#include "core/sweep.h"
#include "core/workpool.h"
#include "core/gravitysweep.h"
#include "core/sweepshares.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSlots = 2048;

void SplitSweeps(benchmark::State& state, std::chrono::microseconds spin)
{
    std::vector<TVector2> pos(kSlots), vel(kSlots);
    const std::vector<std::uint8_t> mask(kSlots, 1);
    for (std::int32_t i = 0; i < kSlots; ++i)
        pos[static_cast<std::size_t>(i)] = TVector2(i % 640, i % 480);
    const TGravityPass g{320, 240, 0.3, 500, 1.0, 0.01, -1.0};
    TWorkPool pool(2, spin);
    const TVectorUnit unit = BestVectorUnit();
    const auto sweep = [&](std::int32_t i) {
        thread_local std::array<double, kSlots> gx, gy;
        const TSlotRange r = SlotShare(kSlots, i, 2);
        const std::int32_t count = r.end - r.first;
        GravityGeometryChunk(pos.data() + r.first, count, g, gx.data(), gy.data(), unit);
        GravityAddChunk(gx.data(), gy.data(), vel.data() + r.first, mask.data() + r.first, count, -1, g, unit);
    };
    for (auto _ : state) {
        pool.Run(2, sweep);
        // The caller's own work between two sweeps.
        const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(500);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
}

} // namespace

void RegisterPoolBenchmarks()
{
    for (const std::chrono::microseconds spin : {std::chrono::microseconds(0), TWorkPool::DEFAULT_SPIN})
        benchmark::RegisterBenchmark(("BM_SplitSweeps/spin_us:" + std::to_string(spin.count())).c_str(),
                                     SplitSweeps, spin)
            ->Unit(benchmark::kMicrosecond);
}
