// What saving and restoring a game costs (game/snapshot), in a world of 500
// particles as a busy game has them: the players (some wounded, with blood
// riding on them), obstacles, bullets in flight, the debris of explosions, a
// gravity well, a blast on the world and events waiting.

#include "benchmarks.h"
#include "game/bulletinfo.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/gameevents.h"
#include "game/snapshot.h"
#include "game/world.h"
#include "game/worldevents.h"
#include "formats/options.h"
#include "core/particleemitter.h"
#include "playing/localgame.h"
#include "app/sim/scratchfolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t kParticles = 500;

void Post(TGameState& game, std::int32_t kind, std::int32_t power, std::int32_t x, std::int32_t y)
{
    auto e = std::make_unique<TBulletInfo>(kind, power);
    e->x = x;
    e->y = y;
    game.bullet_events.Push(std::move(e));
}

// The running game's world, grown to kParticles; no tick runs.
void BusyWorld(TGameState& game)
{
    // A well, then a rifle bullet that ends: its blast on the world and
    // its explosion.
    Post(game, EVENT_WELL, 0, 260, 250);
    BulletInfoUpdate(game);
    game.Player(1)->weapon_id = 1;
    TParticle* rifle = game.shots->AddParticle(game.LaunchBullet(1));
    rifle->KillMe();
    game.world->Cleanup();
    BulletInfoUpdate(game);
    // Wounds: blood sprays, and drops that ride on the players.
    TParticleEmitterBlood blood(game.blood);
    for (std::int32_t i = 0; i < 4; ++i) {
        game.Player(i)->health = 40;
        for (std::int32_t k = 0; k < 3; ++k)
            blood.Emit(game.Player(i), game.Player((i + 1) % 4));
    }
    // Bullets in flight, and events they left for the next tick.
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t k = 0; k < 5; ++k) {
            game.Player(i)->reload = 0;
            game.shots->AddParticle(game.LaunchBullet(i));
        }
    Post(game, EVENT_EXPLOSION, 5, 100, 100);
    Post(game, EVENT_OBSTACLE, 40, 400, 300);
    // The rest is debris of the gun's explosions.
    while (game.world->GetParticleDelList().Size() < kParticles) {
        const std::int32_t left = kParticles - game.world->GetParticleDelList().Size();
        const std::int32_t x = game.context.random.Random(ARENA_WIDTH);
        Explosion(game.shots, x, game.context.random.Random(ARENA_HEIGHT), std::min(left, 5), 100);
    }
}

void SnapshotSave(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    BusyWorld(game.State());
    TSnapshot s;
    for (auto _ : state)
        game.Save(s);
    state.counters["particles"] = game.State().world->GetParticleDelList().Size();
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
}

void SnapshotRestore(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    BusyWorld(game.State());
    TSnapshot s;
    game.Save(s);
    for (auto _ : state)
        game.Restore(s);
    state.counters["particles"] = game.State().world->GetParticleDelList().Size();
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
}

} // namespace

void RegisterSnapshotBenchmarks()
{
    benchmark::RegisterBenchmark("BM_SnapshotSave/500", SnapshotSave)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SnapshotRestore/500", SnapshotRestore)->Unit(benchmark::kMicrosecond);
}
