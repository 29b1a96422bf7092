#pragma once
// A machine that joins a host and plays its seats with computer players,
// headless (the simulator's --join).

#include "playing/computerplayer.h"
#include "net/netreport.h"
#include "net/netaddress.h"
#include "formats/invitecode.h"
#include "playing/tickstepper.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGame;

struct TNetJoinConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::vector<TBotLevel> seats;  // the computer players this machine brings
    bool watch = false;            // it brings none: it watches
    std::int32_t games = 1;
    // In the lobby, before each game, it asks the host to begin (as a
    // window's Start does), once it has been there START_AFTER_MS: machines
    // that join meanwhile take their seats first.
    bool start = false;
    static constexpr std::int32_t START_AFTER_MS = 1000;
    std::string password;
    // Where each game is recorded as a replay; nowhere when empty.
    std::filesystem::path record_dir;
    // Plays the host's whole ticks only (TNetClientConfig::lockstep).
    bool lockstep = false;
    // Its input delay in ticks; none: chosen as it goes.
    std::optional<std::int32_t> input_delay;
    // Joins by an invite code through the rendezvous at via, rather than
    // at host:port (TNetClientConfig::invite).
    std::optional<TInviteCode> invite;
    THostAndPort via;
};

// Plays config.games games on the host; the report says how they went.
// The host's ticks are played on stepper, which steps game; on the game
// itself when there is none.
TNetReport JoinAndPlay(TGame& game, const TNetJoinConfig& config, std::unique_ptr<TTickStepper> stepper = nullptr);
