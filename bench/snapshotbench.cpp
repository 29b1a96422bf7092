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

void Post(std::int32_t kind, std::int32_t power, std::int32_t x, std::int32_t y)
{
    auto e = std::make_unique<TBulletInfo>(kind, power);
    e->x = x;
    e->y = y;
    OpenGame().bullet_events.Push(std::move(e));
}

// The running game's world, grown to kParticles; no tick runs.
void BusyWorld()
{
    // A well, then a rifle bullet that ends: its blast on the world and
    // its explosion.
    Post(EVENT_WELL, 0, 260, 250);
    BulletInfoUpdate(OpenGame());
    OpenGame().Player(1)->weapon_id = 1;
    TParticle* rifle = OpenGame().shots->AddParticle(OpenGame().LaunchBullet(1));
    rifle->KillMe();
    OpenGame().world->Cleanup();
    BulletInfoUpdate(OpenGame());
    // Wounds: blood sprays, and drops that ride on the players.
    TParticleEmitterBlood blood(OpenGame().blood);
    for (std::int32_t i = 0; i < 4; ++i) {
        OpenGame().Player(i)->health = 40;
        for (std::int32_t k = 0; k < 3; ++k)
            blood.Emit(OpenGame().Player(i), OpenGame().Player((i + 1) % 4));
    }
    // Bullets in flight, and events they left for the next tick.
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t k = 0; k < 5; ++k) {
            OpenGame().Player(i)->reload = 0;
            OpenGame().shots->AddParticle(OpenGame().LaunchBullet(i));
        }
    Post(EVENT_EXPLOSION, 5, 100, 100);
    Post(EVENT_OBSTACLE, 40, 400, 300);
    // The rest is debris of the gun's explosions.
    while (OpenGame().world->GetParticleDelList().Size() < kParticles) {
        const std::int32_t left = kParticles - OpenGame().world->GetParticleDelList().Size();
        const std::int32_t x = GameContext().random.Random(ARENA_WIDTH);
        Explosion(OpenGame().shots, x, GameContext().random.Random(ARENA_HEIGHT), std::min(left, 5), 100);
    }
}

void SnapshotSave(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    BusyWorld();
    TSnapshot s;
    for (auto _ : state)
        game.Save(s);
    state.counters["particles"] = OpenGame().world->GetParticleDelList().Size();
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
}

void SnapshotRestore(benchmark::State& state)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    BusyWorld();
    TSnapshot s;
    game.Save(s);
    for (auto _ : state)
        game.Restore(s);
    state.counters["particles"] = OpenGame().world->GetParticleDelList().Size();
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
}

} // namespace

void RegisterSnapshotBenchmarks()
{
    benchmark::RegisterBenchmark("BM_SnapshotSave/500", SnapshotSave)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SnapshotRestore/500", SnapshotRestore)->Unit(benchmark::kMicrosecond);
}
