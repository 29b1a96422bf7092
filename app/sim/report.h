#pragma once
// What a simulated run measured, and its one line of JSON.

#include <cstdint>
#include "core/percentile.h"
#include "playing/synctest.h"

#include <optional>
#include <string>
#include <vector>

struct TSimReport {
    std::string scenario;
    std::uint64_t seed = 0;
    std::int32_t threads = 1;  // that shared the sweeps
    std::string splitting;     // "adaptive" or "always" (core/sweepsettings.h)
    std::uint64_t sweeps_split = 0;  // of all the run's sweeps
    std::string vector_unit;   // whose version of the sweeps ran
    std::int32_t ticks = 0;
    std::int64_t game_ms = 0;
    std::int32_t games = 0;  // worlds started
    std::int32_t particles_max = 0;
    double particles_mean = 0.0;
    std::int32_t blasts_max = 0;
    double blasts_mean = 0.0;
    double tick_us_p50 = 0.0;
    double tick_us_p99 = 0.0;
    double tick_us_max = 0.0;
    std::int32_t frames = 0;
    double draw_us_p50 = 0.0;
    double draw_us_p99 = 0.0;
    // Over the second half of the run; absent without a counter, or
    // without such ticks or frames.
    std::optional<double> allocations_per_tick;
    // Over the frames but each game's first, its warm-up, which lays out
    // what the last game's end changed (a player's wins).
    std::optional<double> allocations_per_frame;
    std::optional<double> frame_allocations;  // their sum
    std::optional<double> allocations_per_warmup_frame;
    std::int32_t warmup_frames = 0;
    // Over the ticks of play that created no particle and no rule.
    std::optional<double> allocations_per_idle_tick;
    std::optional<double> idle_tick_allocations;  // their sum
    std::int32_t idle_ticks = 0;
    // The ticks that ended a game (creating nothing, but writing the
    // options file and announcing the winner), apart from the idle ones.
    std::optional<double> allocations_per_game_end_tick;
    std::int32_t game_end_ticks = 0;
    long peak_rss_kb = 0;
    double wall_s = 0.0;
    std::uint64_t state_hash = 0;
    // With a sync test: its depth, the ticks played again and where they
    // first differed from the first time, if they did.
    std::int32_t synctest = 0;
    std::int64_t ticks_replayed = 0;
    std::optional<TSyncFailure> sync_failure;
};

// What a sync test found, as the simulator says it: "" when nothing.
std::string SyncFailureText(std::int32_t depth, const std::optional<TSyncFailure>& failure);

// The report as one line of JSON, the simulator's last line.
std::string ReportJson(const TSimReport& report);


