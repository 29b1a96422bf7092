#pragma once
// The soak: back-to-back games for a stretch of game time, played by the
// scripted players and now and then steered into what normal play seldom
// does: a Start or a Stop while bullets fly, a winner announced while they
// fly, all four players falling in one tick, more bullets at a teardown
// than the event stack holds, a crowd of thousands of particles with blasts
// alive. Each is counted and checked against the game's rules, every tick
// is checked too, and the heap is measured whenever a world has been torn
// down. One seed plays the same soak.

#include "app/sim/scratchfolder.h"
#include "app/sim/soakreport.h"
#include "core/threads.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct TGameState;

enum class TRareThing {
    StartWhileRunning,  // the running world is dropped, its bullets post nothing
    StopWithBullets,    // their events wait on the stack
    WinnerWithBullets,  // the same, at the end of a game
    AllDeadTogether,    // the nobody-won message
    EventStackFull,     // a teardown posted more events than the stack holds
    CarriedOver,        // a new game's first tick found events waiting
};

// One rare thing as it happened. The observer sees it at once, with the
// soak's game as the thing left it.
struct TRareRecord {
    TRareThing what = TRareThing::StartWhileRunning;
    std::int32_t bullets = 0;         // in flight just before
    std::int32_t waiting_before = 0;  // bullet events waiting just before
    std::int32_t waiting_after = 0;
    std::int32_t carried = 0;         // events carried out (CarriedOver)
    std::string message;              // what ended the game, if a message did
    std::string survivor;             // the one living player, read before it
};

using TSoakObserver = std::function<void(const TRareRecord&, const TGameState& game)>;

struct TSoakConfig {
    std::uint64_t seed = 1;
    // Game time to play, in ticks of 10 ms; idle ticks between games add none.
    std::int32_t ticks = 360000;
    std::filesystem::path data_dir = ShippedDataDir();
    bool draw_images = false;  // as TSimConfig
    std::int32_t crowd = 2000;       // particles a crowd stretch holds
    std::int32_t crowd_ticks = 30;   // ticks of a crowd stretch
    std::int32_t play_min = 50;      // ticks of play before a rare thing
    std::int32_t play_max = 400;
    std::int32_t game_cap = 4000;    // a game still running after this is stopped
    // Threads that share the sweeps (1: the soak's own alone).
    std::int32_t threads = DefaultThreadCount();
    // Every tick played again after rolling back this many (0: never).
    std::int32_t synctest = 0;
};

// Throws when the game's files cannot be read.
TSoakReport RunSoak(const TSoakConfig& config, const TSoakObserver& observer = {});
