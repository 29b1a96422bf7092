#pragma once
// Whole games without a window, at full speed: the game's files in a scratch
// folder, a game loop started from them, then per tick the scripted keys and
// one tick of the loop, and a frame every third tick. A game that ends is
// followed by a new one, so a run lasts its ticks.
//
// One seed drives the game's random source and the script: the same
// configuration plays the same game and ends in the same state.

#include "app/sim/report.h"
#include "app/sim/scenario.h"
#include "app/sim/scratchfolder.h"
#include "core/sweepsettings.h"
#include "core/threads.h"

#include <cstdint>
#include <filesystem>

struct TSimConfig {
    std::uint64_t seed = 1;
    std::int32_t ticks = 3000;
    TScenario scenario;
    std::filesystem::path data_dir = ShippedDataDir();
    // Frames go into QImages through the game's canvas (a QGuiApplication
    // must exist), or else onto canvases that keep nothing. The game plays
    // the same either way.
    bool draw_images = false;
    // Heap allocations so far, for a caller that counts them.
    std::uint64_t (*allocations)() = nullptr;
    // The game's sounds posted to a mixer, as the game does with sound on
    // (nothing plays them); the game plays the same either way.
    bool sound = false;
    // Where each game is recorded as a replay; nowhere when empty.
    std::filesystem::path record_dir;
    // Threads that share the sweeps, the run's own among them: 1 for none
    // but it. The run makes their pool.
    std::int32_t threads = DefaultThreadCount();
    // Sweeps over fewer slots run unsplit; tests lower it to split every
    // sweep. The game plays the same with any threads and any threshold.
    std::int32_t split_slots = SWEEP_SPLIT_SLOTS;
    // From split_slots on, split only where it is faster, or always.
    TSplitting splitting = TSplitting::ADAPTIVE;
    // Rolls back this many ticks at every tick and plays them again, to
    // the same state (playing/synctest); 0: never.
    std::int32_t synctest = 0;
};

// Throws when the game's files cannot be read.
TSimReport RunSimulation(const TSimConfig& config);
