// What one going back of a machine ahead of the host costs (net/rollback):
// the state of a busy skirmish brought back and 20 ticks played again with
// the frames they had the first time, on one thread (the game has no pool).
// The skirmish is the simulator's (its scripted players, seed 1); the 20
// ticks are its busiest between ticks 300 and 1000, by the particles alive
// after each. Every iteration ends in the state of the first time, or the
// benchmark fails.
//
//   BM_Rollback/skirmish/20      Restore, then 20 Steps
//   BM_RollbackKept/skirmish/20  the same as the machine plays it again:
//                                each tick's state saved before it, and the
//                                state hash after every NET_HASH_EVERY-th
//
// Counters: p50_ms, p99_ms and max_ms of the iterations, the tick the 20
// begin after, and the particles alive after each of them, on average.

#include "benchmarks.h"
#include "core/percentile.h"
#include "game/game.h"
#include "game/snapshot.h"
#include "formats/options.h"
#include "net/protocol.h"
#include "playing/gameloop.h"
#include "playing/tickstepper.h"
#include "app/sim/scenario.h"
#include "app/sim/scratchfolder.h"
#include "app/sim/script.h"
#include "app/sim/simhost.h"
#include "app/sim/worldprobe.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kDepth = 20;
constexpr std::int32_t kFirst = 300;   // the 20 begin after this tick at the earliest
constexpr std::int32_t kLast = 1000;   // and end by this one

// The frames the game is stepped with, kept from a moment on.
class TFrameTape : public TGameStepper {
public:
    using TGameStepper::TGameStepper;
    const std::vector<TGameEvent>& Step(const TInputFrame& frame) override
    {
        if (taping)
            frames.push_back(frame);
        return TGameStepper::Step(frame);
    }
    bool taping = false;
    std::vector<TInputFrame> frames;
};

// The simulator's skirmish, as it plays it: the script's keys, the loop's
// tick, a new game when one ends.
class TSkirmish {
public:
    TSkirmish() : loop(game, host, input), tape(game), script(game.State(), input, *ParseScenario("skirmish"), 1)
    {
        LoadOptions(loop.Options());
        loop.PlayOn(tape);
        host.before_tick = [this] { script.Play(); };
        loop.Start(NthGameSeed(1, games++));
    }
    // One tick; whether a new game began after it.
    bool Tick()
    {
        loop.Tick();
        if (!game.State().over)
            return false;
        loop.Start(NthGameSeed(1, games++));
        script.NewGame();
        return true;
    }

    TScratchFolder folder{ShippedDataDir()};
    TGame game{1};
    TSimHost host;
    TInputCollector input;
    TGameLoop loop;
    TFrameTape tape;
    TKeyboardScript script;
    std::int32_t games = 0;
};

// The 20 ticks: the state before them, their frames and the state after,
// in the game that played them.
struct TBusyTicks {
    std::unique_ptr<TSkirmish> skirmish;
    std::int32_t after_tick = 0;
    double particles = 0.0;  // alive after each of the 20, on average
    TSnapshot before;
    std::vector<TInputFrame> frames;
    std::uint64_t hash = 0;
    std::string error;
};

TBusyTicks FindBusyTicks()
{
    TBusyTicks busy;
    // The particles alive after each tick, and the game it belonged to (-1:
    // a game ended there).
    std::vector<std::int64_t> alive;
    std::vector<std::int32_t> game_of;
    {
        TSkirmish first;
        for (std::int32_t t = 0; t < kLast; ++t) {
            const std::int32_t game = first.games;
            const bool ended = first.Tick();
            alive.push_back(ParticleCount(first.game.State()));
            game_of.push_back(ended ? -1 : game);
        }
    }
    // The busiest 20 ticks (tick t + 1 to t + 20) of one game, which was
    // running before them.
    const auto at = [](const auto& v, std::int32_t k) { return v[static_cast<std::size_t>(k)]; };
    std::int64_t most = -1;
    for (std::int32_t t = kFirst; t + kDepth <= kLast; ++t) {
        std::int64_t sum = 0;
        bool one_game = at(game_of, t - 1) >= 0;
        for (std::int32_t k = t; k < t + kDepth; ++k) {
            sum += at(alive, k);
            one_game = one_game && at(game_of, k) == at(game_of, t - 1);
        }
        if (one_game && sum > most) {
            most = sum;
            busy.after_tick = t;
        }
    }
    if (most < 0) {
        busy.error = "no 20 ticks of one game between ticks 300 and 1000";
        return busy;
    }
    // The same skirmish again up to there: saved, then the 20 taped.
    busy.skirmish = std::make_unique<TSkirmish>();
    TSkirmish& again = *busy.skirmish;
    for (std::int32_t t = 0; t < busy.after_tick; ++t)
        again.Tick();
    again.game.Save(busy.before);
    again.tape.taping = true;
    std::int64_t sum = 0;
    for (std::int32_t k = 0; k < kDepth; ++k) {
        again.Tick();
        sum += ParticleCount(again.game.State());
    }
    again.tape.taping = false;
    busy.frames = again.tape.frames;
    busy.hash = again.game.Hash();
    busy.particles = static_cast<double>(sum) / kDepth;
    if (sum != most || busy.frames.size() != static_cast<std::size_t>(kDepth))
        busy.error = "the skirmish played differently the second time";
    return busy;
}

void Rollback(benchmark::State& state, bool kept)
{
    const TBusyTicks busy = FindBusyTicks();
    if (!busy.error.empty()) {
        state.SkipWithError(busy.error.c_str());
        return;
    }
    TGame& game = busy.skirmish->game;
    std::array<TSnapshot, kDepth> ring;
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    std::uint64_t sink = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Restore(busy.before);
        for (std::int32_t k = 0; k < kDepth; ++k) {
            if (kept)
                game.Save(ring[static_cast<std::size_t>(k)]);
            game.Step(busy.frames[static_cast<std::size_t>(k)]);
            if (kept && (busy.after_tick + k + 1) % NET_HASH_EVERY == 0)
                sink ^= game.Hash() ^ game.HashParts()[0];
        }
        const Clock::duration took = Clock::now() - start;
        ms.push_back(std::chrono::duration<double, std::milli>(took).count());
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        if (game.Hash() != busy.hash) {
            state.SkipWithError("the 20 ticks played again end in another state");
            break;
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["p50_ms"] = Percentile(ms, 50);
    state.counters["p99_ms"] = Percentile(ms, 99);
    state.counters["max_ms"] = Percentile(ms, 100);
    state.counters["after_tick"] = busy.after_tick;
    state.counters["particles_mean"] = busy.particles;
}

} // namespace

void RegisterRollbackBenchmarks()
{
    benchmark::RegisterBenchmark("BM_Rollback/skirmish/20", Rollback, false)
        ->UseManualTime()
        ->Iterations(3000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RollbackKept/skirmish/20", Rollback, true)
        ->UseManualTime()
        ->Iterations(3000)
        ->Unit(benchmark::kMillisecond);
}
