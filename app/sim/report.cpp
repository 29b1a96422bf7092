/*
 * Puts the figures of a finished run into words and JSON. ReportJson hands the fields of a
 * TSimReport to a TJsonLine in a fixed order, and SyncFailureText words a sync test's failure both
 * there and for RunReplayFile, so the two say it alike.
 */
#include "app/sim/report.h"

#include "game/statehash.h"
#include "app/sim/jsonline.h"

#include <algorithm>
#include <cmath>

// Depth 8 and a failure at tick 120 give "played again after rolling back 8 ticks, tick 120
// differs: " and then what differed.
std::string SyncFailureText(std::int32_t depth, const std::optional<TSyncFailure>& failure)
{
    if (!failure)
        return {};
    return "played again after rolling back " + std::to_string(depth) + " ticks, tick " +
           std::to_string(failure->tick) + " differs: " + failure->what;
}

std::string ReportJson(const TSimReport& r)
{
    TJsonLine j;
    j.Text("scenario", r.scenario);
    j.Integer("seed", r.seed);
    j.Integer("ticks", r.ticks);
    j.Integer("threads", r.threads);
    j.Text("splitting", r.splitting);
    j.Integer("sweeps_split", r.sweeps_split);
    j.Text("vector_unit", r.vector_unit);
    j.Integer("game_ms", r.game_ms);
    j.Integer("games", r.games);
    j.Integer("particles_max", r.particles_max);
    j.Number("particles_mean", r.particles_mean, 1);
    j.Integer("blasts_max", r.blasts_max);
    j.Number("blasts_mean", r.blasts_mean, 2);
    j.Number("tick_us_p50", r.tick_us_p50, 1);
    j.Number("tick_us_p99", r.tick_us_p99, 1);
    j.Number("tick_us_max", r.tick_us_max, 1);
    j.Integer("frames", r.frames);
    j.Number("draw_us_p50", r.draw_us_p50, 1);
    j.Number("draw_us_p99", r.draw_us_p99, 1);
    // An empty mean says that there was no counter or no such tick or frame; 0 says that they were
    // measured and allocated nothing. A sum of 0 can also come from no ticks at all, which
    // idle_ticks tells apart.
    j.Number("allocations_per_tick", r.allocations_per_tick, 2);
    j.Number("allocations_per_idle_tick", r.allocations_per_idle_tick, 2);
    j.Number("idle_tick_allocations", r.idle_tick_allocations, 0);
    j.Integer("idle_ticks", r.idle_ticks);
    j.Number("allocations_per_game_end_tick", r.allocations_per_game_end_tick, 2);
    j.Integer("game_end_ticks", r.game_end_ticks);
    j.Number("allocations_per_frame", r.allocations_per_frame, 2);
    j.Number("frame_allocations", r.frame_allocations, 0);
    j.Number("allocations_per_warmup_frame", r.allocations_per_warmup_frame, 2);
    j.Integer("warmup_frames", r.warmup_frames);
    j.Integer("peak_rss_kb", r.peak_rss_kb);
    j.Number("wall_s", r.wall_s, 2);
    j.Text("state_hash", HashText(r.state_hash));
    // Without a sync test these keys are left out; a null sync_failure means that the test ran and
    // found no difference.
    if (r.synctest > 0) {
        j.Integer("synctest", r.synctest);
        j.Integer("ticks_replayed", r.ticks_replayed);
        if (r.sync_failure)
            j.Text("sync_failure", SyncFailureText(r.synctest, r.sync_failure));
        else
            j.Raw("sync_failure", "null");
    }
    return j.Str();
}
