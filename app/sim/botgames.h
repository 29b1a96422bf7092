#pragma once
// Whole games of computer players, one after another, without a window: how
// often each seat and each level wins, and how long games last.

#include "playing/computerplayers.h"
#include "app/sim/scratchfolder.h"
#include "core/sweepsettings.h"
#include "core/threads.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TBotGamesConfig {
    TSeats seats;  // absent: an idle seat, which nobody plays
    std::int32_t games = 100;
    std::uint64_t seed = 1;
    // A game still running after this much game time is stopped and counts
    // as unfinished.
    std::int32_t cap_ms = 10 * 60 * 1000;
    // The run stops after this many ticks in all, the game then running
    // counted as unfinished; 0 for no limit.
    std::int32_t max_ticks = 0;
    std::filesystem::path data_dir = ShippedDataDir();
    // Where each game is recorded as a replay; nowhere when empty.
    std::filesystem::path record_dir;
    // Threads that share the sweeps, the run's own among them.
    std::int32_t threads = DefaultThreadCount();
    TSplitting splitting = TSplitting::ADAPTIVE;
};

struct TBotGamesReport {
    std::string scenario;
    std::uint64_t seed = 0;
    std::int32_t games = 0;
    std::int32_t unfinished = 0;   // stopped at the cap
    std::int32_t nobody_won = 0;   // the last players fell together
    std::array<std::int32_t, 4> wins_by_seat{};
    std::vector<double> game_s;    // game time of each game, in seconds
    double wall_s = 0.0;
    std::uint64_t state_hash = 0;  // the state after every tick, folded (FoldHash)
};

// "bots L1 L2 L3 L4", each L easy, normal, hard or idle; absent otherwise.
std::optional<TSeats> ParseBotSeats(const std::string& text);
std::string BotScenarioName(const TSeats& seats);

// Throws when the game's files cannot be read.
TBotGamesReport RunBotGames(const TBotGamesConfig& config);
// The report's line of JSON: games, wins by seat and by level, game time of
// the games (median, 95th percentile).
std::string BotGamesJson(const TBotGamesReport& report, const TSeats& seats);
