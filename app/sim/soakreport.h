#pragma once
// What a soak played and found, its one line of JSON, and its verdict.

#include <cstdint>
#include <string>
#include <vector>

struct TSoakReport {
    std::uint64_t seed = 0;
    // With a sync test: its depth, the ticks played again, and where they
    // first differed, said as the simulator says it ("" for nowhere).
    std::int32_t synctest = 0;
    std::int64_t ticks_replayed = 0;
    std::string sync_failure;
    std::int64_t game_ms = 0;
    std::int32_t ticks = 0;       // every tick, the idle ones included
    std::int32_t idle_ticks = 0;  // ticks while no world existed
    std::int32_t games = 0;       // worlds started
    // The rare things, each counted when it happened.
    std::int32_t starts_while_running = 0;  // with bullets in flight
    std::int32_t stops_with_bullets = 0;
    std::int32_t winners = 0;
    std::int32_t winners_with_bullets = 0;
    std::int32_t all_dead_together = 0;     // all four fell in one tick
    std::int32_t bis_full = 0;              // a teardown posted past the stack's bound
    std::int64_t events_released = 0;       // events a full stack let go
    std::int64_t events_carried_over = 0;   // events carried out by a game's first tick
    std::int32_t peak_particles = 0;
    std::int32_t crowd_ticks = 0;
    // Invariants the soak found broken, with the first few described.
    std::int32_t violations = 0;
    std::vector<std::string> first_violations;
    // Heap in use right after a world was torn down (Stop or the end of a
    // game), after the first such game and after the last; -1 if none. The
    // particle store's share is apart, since it keeps the run's peak.
    std::int64_t heap_after_first = -1;
    std::int64_t heap_after_last = -1;
    std::int64_t store_after_first = 0;
    std::int64_t store_after_last = 0;
    long peak_rss_kb = 0;
    double wall_s = 0.0;
    // The state after every tick, folded (FoldHash).
    std::uint64_t state_hash = 0;
};

// The heap may grow this much from the first game's end to the last one's,
// and never less than the slack: without AddressSanitizer the figure counts
// the blocks glibc's per-thread cache keeps after they were freed, some tens
// of kilobytes that would otherwise weigh on a small heap.
inline constexpr double kHeapGrowthLimit = 0.10;
inline constexpr std::int64_t kHeapSlackBytes = 64 * 1024;

// Why the soak failed: a rare thing that never happened, a broken invariant,
// a heap that grew too much. Empty when it passed.
std::vector<std::string> SoakFailures(const TSoakReport& report);
std::string SoakJson(const TSoakReport& report);
