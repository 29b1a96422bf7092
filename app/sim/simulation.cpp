#include "app/sim/simulation.h"

#include "audio/mixer.h"
#include "game/weapon.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/gametick.h"
#include "game/world.h"
#include "formats/options.h"
#include "core/vectorunit.h"
#include "core/workpool.h"
#include "core/particleworld.h"
#include "game/statehash.h"
#include "playing/recorder.h"
#include "playing/gameloop.h"
#include "app/sim/crowd.h"
#include "app/sim/frames.h"
#include "app/sim/script.h"
#include "playing/synctest.h"
#include "app/sim/simhost.h"
#include "app/sim/worldprobe.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Sums of a counter over a set of ticks or frames.
struct TMean {
    double sum = 0.0;
    std::int32_t count = 0;
    void Add(double x)
    {
        sum += x;
        ++count;
    }
    std::optional<double> Value() const { return count ? std::optional<double>(sum / count) : std::nullopt; }
};

} // namespace

TSimReport RunSimulation(const TSimConfig& config)
{
    const Clock::time_point run_start = Clock::now();
    TScratchFolder folder(config.data_dir);
    const std::unique_ptr<TWorkPool> pool = MakeSweepPool(config.threads);
    TGame game(config.seed);
    TGameState& state = game.State();
    state.context.sweeps.pool = pool.get();
    state.context.sweeps.split_slots = config.split_slots;
    state.context.sweeps.splitting = config.splitting;
    TSimHost host;
    TInputCollector input;
    TGameLoop loop(game, host, input);
    std::optional<TSyncTest> sync;
    if (config.synctest > 0)
        loop.PlayOn(sync.emplace(game, config.synctest));
    LoadOptions(loop.Options());
    std::optional<TReplayRecorder> recorder;
    if (!config.record_dir.empty())
        loop.Record(&recorder.emplace(config.record_dir, false));
    TKeyboardScript script(state, input, config.scenario, config.seed);
    TScriptRandom crowd_random(~config.seed);
    TFrames frames(config.draw_images);
    std::optional<TMixer> mixer;
    if (config.sound)
        host.sounds = &mixer.emplace();
    const bool crowd = config.scenario.kind == TScenarioKind::Crowd;
    const auto allocations = [&config] { return config.allocations ? config.allocations() : 0; };

    TSimReport r;
    r.scenario = ScenarioName(config.scenario);
    r.seed = config.seed;
    r.ticks = config.ticks;
    r.threads = pool ? pool->Threads() : 1;
    r.splitting = config.splitting == TSplitting::ALWAYS ? "always" : "adaptive";
    r.vector_unit = VectorUnitName(state.context.sweeps.unit);

    // The blast scenario's gun leaves an event of its power.
    const auto start_game = [&config, &loop, &r, &state] {
        loop.Start(NthGameSeed(config.seed, r.games++));  // counts the games started
        if (config.scenario.kind == TScenarioKind::Blast)
            state.weapons.records[0].event_power = config.scenario.power;
    };
    start_game();
    host.before_tick = [&script] { script.Play(); };
    const std::int32_t start_time = state.context.clock;

    // Room for every time from the start: growing one while a tick or a
    // frame is measured would count as its allocation.
    std::vector<double> tick_us, draw_us;
    tick_us.reserve(static_cast<std::size_t>(std::max(config.ticks, 0)));
    draw_us.reserve(static_cast<std::size_t>(std::max(config.ticks, 0) / 3 + 1));
    double particles_sum = 0.0, blasts_sum = 0.0;
    TMean tick_allocations, idle_allocations, game_end_allocations, frame_allocations, warmup_allocations;
    bool game_drawn = false;  // whether the running game has had a frame
    bool steady = false;      // in the second half of the run, where costs are measured
    // The loop draws after every third tick; the frame's time and
    // allocations are its own, not the tick's.
    double frame_us = 0.0;
    std::uint64_t frame_allocs = 0;
    host.draw = [&] {
        const std::uint64_t frame_before = allocations();
        const Clock::time_point draw_start = Clock::now();
        frames.Draw(state);
        frame_us = Microseconds(Clock::now() - draw_start);
        frame_allocs = allocations() - frame_before;
        draw_us.push_back(frame_us);
        // A game's first frame is its warm-up: it lays out what the last
        // game's end changed (a player's wins).
        if (steady)
            (game_drawn ? frame_allocations : warmup_allocations).Add(static_cast<double>(frame_allocs));
        game_drawn = true;
    };

    for (std::int32_t t = 0; t < config.ticks; ++t) {
        steady = t >= config.ticks / 2;
        const std::uint64_t particles_before = state.context.particles_made;
        const std::uint64_t rules_before = state.context.rules_made;
        if (crowd) {
            TopUpCrowd(state, config.scenario.crowd, crowd_random);
            if (LiveBlasts(state) == 0)
                EndOldestBullet(state);
        }

        const std::uint64_t allocations_before = allocations();
        frame_us = 0.0;
        frame_allocs = 0;
        const Clock::time_point start = Clock::now();
        loop.Tick();
        tick_us.push_back(Microseconds(Clock::now() - start) - frame_us);
        const auto tick_allocs = static_cast<double>(allocations() - allocations_before - frame_allocs);
        if (steady) {
            tick_allocations.Add(tick_allocs);
            // The tick that ends a game makes nothing either, but it writes
            // the options file and announces the winner: it is counted
            // apart from the idle ticks of play.
            if (state.context.particles_made == particles_before && state.context.rules_made == rules_before)
                (state.over ? game_end_allocations : idle_allocations).Add(tick_allocs);
        }

        if (state.over) {
            // The winner message was closed at once; the next game starts.
            start_game();
            script.NewGame();
            game_drawn = false;
        }

        const std::int32_t particles = ParticleCount(state);
        const std::int32_t blasts = LiveBlasts(state);
        r.particles_max = std::max(r.particles_max, particles);
        r.blasts_max = std::max(r.blasts_max, blasts);
        particles_sum += particles;
        blasts_sum += blasts;
    }

    r.game_ms = static_cast<std::int64_t>(state.context.clock) - start_time;
    if (config.ticks > 0) {
        r.particles_mean = particles_sum / config.ticks;
        r.blasts_mean = blasts_sum / config.ticks;
    }
    r.tick_us_p50 = Percentile(tick_us, 50);
    r.tick_us_p99 = Percentile(tick_us, 99);
    r.tick_us_max = Percentile(tick_us, 100);
    r.frames = static_cast<std::int32_t>(draw_us.size());
    r.draw_us_p50 = Percentile(draw_us, 50);
    r.draw_us_p99 = Percentile(draw_us, 99);
    if (config.allocations) {
        r.allocations_per_tick = tick_allocations.Value();
        r.allocations_per_frame = frame_allocations.Value();
        r.allocations_per_idle_tick = idle_allocations.Value();
        r.allocations_per_game_end_tick = game_end_allocations.Value();
        r.allocations_per_warmup_frame = warmup_allocations.Value();
        r.frame_allocations = frame_allocations.sum;
        r.idle_tick_allocations = idle_allocations.sum;
    }
    r.idle_ticks = idle_allocations.count;
    r.game_end_ticks = game_end_allocations.count;
    r.warmup_frames = warmup_allocations.count;
    r.sweeps_split = pool ? pool->JobsShared() : 0;
    r.state_hash = StateHash(state);
    r.synctest = config.synctest;
    if (sync) {
        r.ticks_replayed = sync->Replayed();
        r.sync_failure = sync->Failure();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.peak_rss_kb = usage.ru_maxrss;
    r.wall_s = std::chrono::duration<double>(Clock::now() - run_start).count();
    return r;
}
