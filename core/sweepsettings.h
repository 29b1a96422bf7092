#pragma once
// How one game's sweeps run (core/sweepshares.h): the pool they split
// between, the size from which they split, and the vector unit they run on.
// Each game's context holds its own, so that two games in one process never
// share a setting; whoever owns a pool hands it to its game (core/threads.h).
// Every setting computes the same bits: only the time a sweep takes differs.

#include "core/vectorunit.h"

#include <cstdint>

class TWorkPool;

// Sweeps over fewer slots run on the caller alone: handing out the shares
// and learning of their end costs about a microsecond, as much as half of a
// sweep of 512 slots takes (BM_Sweep in bench/sweepbench.cpp: on two cores,
// 1024 slots split gain about a sixth, 512 nothing). The game's usual worlds
// of a few hundred particles never split.
inline constexpr std::int32_t SWEEP_SPLIT_SLOTS = 1024;

struct TSweepSettings {
    // The pool its owner handed the game, which outlives the game's sweeps;
    // without one every sweep runs on the game's own thread.
    TWorkPool* pool = nullptr;
    // Sweeps over fewer slots run unsplit; tests lower it to split small
    // worlds.
    std::int32_t split_slots = SWEEP_SPLIT_SLOTS;
    // Found when the settings are made (BestVectorUnit), so that a sweep
    // reads it rather than the processor.
    TVectorUnit unit = BestVectorUnit();
};
