// What watching a long replay costs: the index pass that plays a
// ten-minute game through once and keeps its state every few seconds (in
// the window, it runs between the frames of the watch), and a move to any
// moment of it once indexed (the goal: within 250 ms). The game is four
// players that keep moving, turning and firing gravity wells and obstacles
// for ten minutes, so that the world stays busy and nobody wins early.

#include "benchmarks.h"
#include "game/weapon.h"
#include "game/game.h"
#include "game/gametick.h"
#include "game/world.h"
#include "formats/options.h"
#include "formats/replay.h"
#include "playing/gamehost.h"
#include "playing/replaywatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int32_t kTenMinutes = 10 * 60 * 1000 / TICK_MS;

class TQuietHost : public TGameHost {
public:
    void LogLine(const std::string&) override {}
    void ClearLog() override {}
    void GameOver(const TGameState&, const TGameEvent&) override {}
};

TReplay TenMinuteReplay()
{
    TReplay r;
    r.header.setup.seed = 10;
    r.header.setup.start_clock = 42;
    TWeaponTable weapons;
    InitBuiltInWeapons(weapons);
    for (std::int32_t i = 0; i < weapons.in_play; ++i)
        r.header.setup.weapons.push_back(weapons.records[i]);
    for (std::int32_t i = 0; i < 4; ++i)
        r.header.setup.players[i] = DefaultPlayerData(i);
    for (std::int32_t t = 0; t < kTenMinutes; ++t) {
        TInputFrame f;
        for (std::int32_t i = 0; i < 4; ++i) {
            const std::int32_t phase = (t + 137 * i) % 400;
            TPlayerInput& in = f.players[i];
            in.held = static_cast<std::uint8_t>(1U << CONTROL_ACCELERATE) |
                      static_cast<std::uint8_t>(phase < 60 ? 1U << CONTROL_LEFT : phase > 330 ? 1U << CONTROL_RIGHT : 0);
            // The gravity gun, then every two seconds a well or an obstacle.
            if (t == 0)
                in.weapon_presses = 2;
            if (phase == 200) {
                in.fire_presses = 1;
                in.weapon_presses = 1;
            }
            if (phase == 210)
                in.weapon_presses = t % 800 < 400 ? 1 : 3;
        }
        r.frames.push_back(f);
    }
    return r;
}

void BM_ReplayIndexPass(benchmark::State& state)
{
    const TReplay replay = TenMinuteReplay();
    TGame game(1);
    TQuietHost host;
    std::int32_t played = 0;
    for (auto _ : state) {
        TReplayWatch watch(game, host, replay);
        while (watch.IndexFor(1e9)) {
        }
        played = watch.End();
    }
    state.counters["ticks"] = played;
}

// Moves back and forth across the whole game, each to a tick just short of
// a kept state (the longest way from the state before it).
void BM_ReplaySeek(benchmark::State& state)
{
    const TReplay replay = TenMinuteReplay();
    TGame game(1);
    TQuietHost host;
    TReplayWatch watch(game, host, replay);
    while (watch.IndexFor(1e9)) {
    }
    const std::int32_t end = watch.End();
    std::int32_t k = 0;
    double longest_ms = 0.0;
    for (auto _ : state) {
        const std::int32_t target =
            std::max(0, (k * 7919 % (end / TReplayWatch::INDEX_EVERY + 1)) * TReplayWatch::INDEX_EVERY - 1);
        ++k;
        const auto start = std::chrono::steady_clock::now();
        watch.Seek(target);
        longest_ms = std::max(longest_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["ticks"] = end;
    state.counters["longest_ms"] = longest_ms;
}

} // namespace

void RegisterReplayBenchmarks()
{
    benchmark::RegisterBenchmark("BM_ReplayIndexPass/600s", BM_ReplayIndexPass)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_ReplaySeek/600s", BM_ReplaySeek)->Unit(benchmark::kMillisecond)->Iterations(60);
}
