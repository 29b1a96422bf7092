// What computer players cost: their part of a tick in a running game of
// about 500 particles (debris, bullets, obstacles, a well), four of them at
// a level; the figure per player is the time divided by four.

#include "benchmarks.h"
#include "playing/computerplayers.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/world.h"
#include "game/worldevents.h"
#include "formats/options.h"
#include "playing/localgame.h"
#include "app/sim/scratchfolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ComputerPlayers(benchmark::State& state, TBotLevel level)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    TGameState& played = game.State();
    // Explosions all over the arena and a few wells; no tick runs, so
    // nothing of it dies.
    TRandomStream& random = played.context.random;
    for (std::int32_t i = 0; i < 12; ++i) {
        const std::int32_t x = random.Random(ARENA_WIDTH);
        Explosion(played.shots, x, random.Random(ARENA_HEIGHT), 40, 400);
    }
    for (std::int32_t i = 0; i < 2; ++i) {
        const std::int32_t x = random.Random(ARENA_WIDTH);
        auto well = std::make_unique<TParticle>(played.context, x, random.Random(ARENA_HEIGHT),
                                                std::make_unique<TPatternCircle>(10));
        played.wells->AddParticle(std::move(well));
    }
    TComputerPlayers bots;
    bots.Seat(played, {level, level, level, level}, 1);
    for (auto _ : state)
        bots.Play(played);
    state.counters["particles"] = played.world->GetParticleDelList().Size();
    state.counters["per_player"] =
        benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

void RegisterBotBenchmarks()
{
    for (const TBotLevel level : {TBotLevel::EASY, TBotLevel::NORMAL, TBotLevel::HARD})
        benchmark::RegisterBenchmark(("BM_ComputerPlayers/500/" + LevelName(level)).c_str(), ComputerPlayers, level)
            ->Unit(benchmark::kMicrosecond);
}
