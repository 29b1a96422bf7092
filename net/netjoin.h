#pragma once
// A machine that joins a host and plays its seats with computer players,
// headless: it sends its seats' input a few ticks ahead (the input delay),
// plays every whole tick the host sends, and sends the state hash of every
// tenth tick so that a desync is found, not guessed at.

#include "bots/computerplayer.h"
#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/transport.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TGame;

struct TNetJoinConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::vector<TBotLevel> seats;  // the computer players this machine brings
    std::int32_t games = 1;
    std::string password;
    std::int32_t silence_ms = 10000;  // gives up after this long without a tick
    // Where each game is recorded as a replay; nowhere when empty.
    std::filesystem::path record_dir;
};

// Plays config.games games on the host; the report says how they went.
TNetReport JoinAndPlay(TGame& game, const TNetJoinConfig& config);
