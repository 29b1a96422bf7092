/*
 * Turns the finished report into a verdict and a line of JSON. SoakFailures gathers each complaint
 * as text, and an empty list means the soak passed; SoakJson asks it for the final field, so both
 * always agree. Heap growth is the difference between the first and the last measurement after a
 * teardown, with the particle store already taken out and reported apart.
 */
#include "app/sim/soakreport.h"

#include "game/statehash.h"
#include "app/sim/jsonline.h"

#include <algorithm>
#include <cstdio>

namespace {

double GrowthPercent(const TSoakReport& r)
{
    // Guards the division and covers a heap never measured, which is negative. Otherwise 200 bytes
    // growing to 250 gives 25.
    if (r.heap_after_first <= 0)
        return 0.0;
    return 100.0 * static_cast<double>(r.heap_after_last - r.heap_after_first) / static_cast<double>(r.heap_after_first);
}

} // namespace

std::vector<std::string> SoakFailures(const TSoakReport& r)
{
    std::vector<std::string> failures;
    // A rare thing that never came up is a failure too, so a run too short to meet them all fails
    // even with every check held.
    const auto need = [&failures](std::int64_t count, const char* what) {
        if (count <= 0)
            failures.push_back(std::string("never happened: ") + what);
    };
    need(r.starts_while_running, "a Start while bullets flew");
    need(r.stops_with_bullets, "a Stop while bullets flew");
    need(r.winners_with_bullets, "a winner announced while bullets flew");
    need(r.all_dead_together, "all four players falling in one tick");
    need(r.bis_full, "the bullet-event stack overflowing");
    need(r.crowd_ticks, "a stretch with a crowd of particles");
    if (r.violations > 0) {
        // All violations make one entry. The count covers every one, while the soak keeps the text
        // of the first ten only, so the lines below can be fewer than the number.
        std::string line = std::to_string(r.violations) + " broken invariants";
        for (const std::string& v : r.first_violations)
            line += "\n  " + v;
        failures.push_back(line);
    }
    if (!r.sync_failure.empty())
        failures.push_back(r.sync_failure);
    // The states a sync test keeps grow with the largest world it has
    // seen: the heap is the plain soak's to judge.
    if (r.synctest > 0)
        return failures;
    // Negative means no teardown has been measured. Past that, growth must exceed both the
    // relative limit and the fixed slack, so a small first heap does not fail over a few
    // allocations.
    if (r.heap_after_first < 0)
        failures.push_back("no game ended, so the heap was never measured");
    else if (static_cast<double>(r.heap_after_last - r.heap_after_first) >
             std::max(static_cast<double>(r.heap_after_first) * kHeapGrowthLimit, static_cast<double>(kHeapSlackBytes)))
        failures.push_back("the heap grew by " + std::to_string(GrowthPercent(r)) + " % from the first game to the last");
    return failures;
}

std::string SoakJson(const TSoakReport& r)
{
    TJsonLine j;
    j.Text("scenario", "soak");
    j.Integer("seed", r.seed);
    j.Integer("game_ms", r.game_ms);
    j.Integer("ticks", r.ticks);
    j.Integer("idle_ticks", r.idle_ticks);
    j.Integer("games", r.games);
    j.Integer("starts_while_running", r.starts_while_running);
    j.Integer("stops_with_bullets", r.stops_with_bullets);
    j.Integer("winners", r.winners);
    j.Integer("winners_with_bullets", r.winners_with_bullets);
    j.Integer("all_dead_together", r.all_dead_together);
    j.Integer("bis_full", r.bis_full);
    j.Integer("events_released", r.events_released);
    j.Integer("events_carried_over", r.events_carried_over);
    j.Integer("peak_particles", r.peak_particles);
    j.Integer("crowd_ticks", r.crowd_ticks);
    j.Integer("violations", r.violations);
    // Whole kilobytes, the fraction dropped: 2047 bytes print as 1. The growth percentage is
    // worked out from the bytes, so it can differ from one computed from these fields.
    j.Integer("heap_after_first_kb", r.heap_after_first / 1024);
    j.Integer("heap_after_last_kb", r.heap_after_last / 1024);
    j.Number("heap_growth_pct", GrowthPercent(r), 2);
    j.Integer("particle_store_after_first_kb", r.store_after_first / 1024);
    j.Integer("particle_store_after_last_kb", r.store_after_last / 1024);
    j.Integer("peak_rss_kb", r.peak_rss_kb);
    j.Number("wall_s", r.wall_s, 1);
    j.Text("state_hash", HashText(r.state_hash));
    // These two keys are absent from a plain soak's line, so a reader must not count on them.
    if (r.synctest > 0) {
        j.Integer("synctest", r.synctest);
        j.Integer("ticks_replayed", r.ticks_replayed);
    }
    // Raw, so that it is a JSON boolean and not a quoted string. In a sync test the heap figures
    // above are printed but have no say here.
    j.Raw("passed", SoakFailures(r).empty() ? "true" : "false");
    return j.Str();
}
