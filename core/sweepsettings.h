#pragma once
// How one game's sweeps run (core/sweepshares.h): the pool they split
// between, the size from which they may split, whether they split there
// always or only where this machine has shown the split to be faster, and
// the vector unit they run on. Each game's context holds its own, so that
// two games in one process never share a setting; whoever owns a pool
// hands it to its game (core/threads.h). Every setting computes the same
// bits: only the time a sweep takes differs.

#include "core/sweepchooser.h"
#include "core/vectorunit.h"

#include <cstdint>

class TWorkPool;

// Sweeps over fewer slots run on the caller alone: handing out the shares
// and learning of their end costs about a microsecond, as much as half of a
// sweep of 512 slots takes (BM_Sweep in bench/sweepbench.cpp: on two cores,
// 1024 slots split gain about a sixth, 512 nothing). The game's usual worlds
// of a few hundred particles never split, nor time their sweeps.
inline constexpr std::int32_t SWEEP_SPLIT_SLOTS = 1024;

enum class TSplitting : std::uint8_t {
    // Sweeps from split_slots on split only in the size classes where the
    // split has been timed clearly faster than the caller alone
    // (core/sweepchooser.h): on some machines a split sweep of 2000 slots
    // takes half as long, on others a third longer.
    ADAPTIVE,
    // Every sweep from split_slots on splits, however long it takes: for
    // the tests and benchmarks that show that split sweeps give the bits of
    // one thread, or what a split costs.
    ALWAYS,
};

struct TSweepSettings {
    // The pool its owner handed the game, which outlives the game's sweeps;
    // without one every sweep runs on the game's own thread.
    TWorkPool* pool = nullptr;
    // Sweeps over fewer slots run unsplit; tests lower it to split small
    // worlds.
    std::int32_t split_slots = SWEEP_SPLIT_SLOTS;
    TSplitting splitting = TSplitting::ADAPTIVE;
    // Found when the settings are made (BestVectorUnit), so that a sweep
    // reads it rather than the processor.
    TVectorUnit unit = BestVectorUnit();
    // What the adaptive splitting has timed so far, and the clock it reads.
    TSweepChooser chooser;
    TSweepChooser::TClock clock;
};
