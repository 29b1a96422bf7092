// What hashing the game's state every tick costs, as a share of a skirmish
// tick: a long skirmish as the simulator plays it (the script's keys and the
// game's tick, a frame every third tick onto canvases that keep nothing, its
// time not counted), the tick and the hash after it timed apart.

#include "benchmarks.h"
#include "game/game.h"
#include "game/statehash.h"
#include "game/world.h"
#include "formats/options.h"
#include "playing/gameloop.h"
#include "app/sim/frames.h"
#include "app/sim/scenario.h"
#include "app/sim/scratchfolder.h"
#include "app/sim/script.h"
#include "app/sim/simhost.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void StateHashShare(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TSimHost host;
    TInputCollector input;
    TGameLoop loop(game, host, input);
    LoadOptions(loop.Options());
    TKeyboardScript script(game.State(), input, *ParseScenario("skirmish"), 1);
    TFrames frames(false);
    host.before_tick = [&script] { script.Play(); };
    Clock::duration drawn{};
    host.draw = [&frames, &drawn, &game] {
        const Clock::time_point start = Clock::now();
        frames.Draw(game.State());
        drawn += Clock::now() - start;
    };
    std::int32_t games = 0;
    loop.Start(NthGameSeed(1, games++));
    Clock::duration ticks{}, hashes{};
    std::uint64_t sink = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        loop.Tick();
        const Clock::time_point ticked = Clock::now();
        sink ^= StateHash(game.State());
        const Clock::time_point hashed = Clock::now();
        ticks += ticked - start - drawn;
        drawn = {};
        hashes += hashed - ticked;
        state.SetIterationTime(std::chrono::duration<double>(hashed - ticked).count());
        if (game.State().over) {
            loop.Start(NthGameSeed(1, games++));
            script.NewGame();
        }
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
        ->Iterations(30000)  // ticks: five minutes of game, games restarting
        ->Unit(benchmark::kMicrosecond);
}
