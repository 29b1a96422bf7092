// What hashing the game's state every tick costs, as a share of a skirmish
// tick: a long skirmish as the simulator plays it (the script's keys, two
// clock events and the game tick, a frame every third tick onto canvases
// that keep nothing), the tick and the hash after it timed apart.

#include "benchmarks.h"
#include "game/statehash.h"
#include "options/options.h"
#include "shell/gamesession.h"
#include "shell/gametick.h"
#include "shell/mytime.h"
#include "shell/world.h"
#include "sim/frames.h"
#include "sim/scratchfolder.h"
#include "sim/script.h"
#include "sim/simhost.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void StateHashShare(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGameSession session(1);
    LoadGameData();
    TSimHost host;
    TKeyboardScript script(*ParseScenario("skirmish"), 1);
    TFrames frames(false);
    StartGame();
    Clock::duration ticks{}, hashes{};
    std::uint64_t sink = 0;
    std::int64_t t = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        script.Play(host);
        ClockTick();
        ClockTick();
        GameTick(host);
        const Clock::time_point ticked = Clock::now();
        sink ^= StateHash();
        const Clock::time_point hashed = Clock::now();
        ticks += ticked - start;
        hashes += hashed - ticked;
        state.SetIterationTime(std::chrono::duration<double>(hashed - ticked).count());
        if (END_GAME) {
            StartGame();
            script.NewGame();
        }
        if (++t % 3 == 0)
            frames.Draw();
    }
    benchmark::DoNotOptimize(sink);
    const double n = static_cast<double>(state.iterations());
    state.counters["tick_us"] = std::chrono::duration<double, std::micro>(ticks).count() / n;
    state.counters["hash_us"] = std::chrono::duration<double, std::micro>(hashes).count() / n;
    state.counters["hash_percent"] = 100.0 * std::chrono::duration<double>(hashes).count() /
                                     std::chrono::duration<double>(ticks).count();
}

} // namespace

void RegisterHashBenchmarks()
{
    benchmark::RegisterBenchmark("BM_StateHashShare/skirmish", StateHashShare)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}
