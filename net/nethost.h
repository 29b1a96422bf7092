#pragma once
// The host of a network game, headless: the lobby takes machines and gives
// them seats; once all four seats are taken the game starts from the
// host's seed and weapons with each player's own options; then it gathers
// every seat's input for each tick, plays each whole tick itself and sends
// it to every machine, and compares the state hashes they send with its own.

#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/transport.h"

#include <array>
#include <filesystem>
#include <cstdint>
#include <memory>
#include <vector>

class TGame;
class TReplayRecorder;

struct TNetHostConfig {
    std::uint16_t port = 0;
    std::int32_t games = 1;   // then it ends
    std::uint64_t seed = 1;   // the first game's; each later one its own
    std::string password;
    // Gives up when a game has had no whole tick for this long.
    std::int32_t silence_ms = 10000;
    // Where each game is recorded as a replay; nowhere when empty.
    std::filesystem::path record_dir;
};

class TNetHost {
public:
    TNetHost(TGame& game, const TNetHostConfig& config);
    ~TNetHost();
    // Plays config.games games; the report says how they went.
    TNetReport Run();

private:
    struct TMachine {
        bool here = false;
        std::uint8_t seats = 0;
        std::vector<TPlayerData> players;
        std::int32_t confirmed = -1;  // the last whole tick it has
    };
    void Receive(const TNetEvent& e);
    void StartGame();
    void SendTicks();
    void Send(std::int32_t peer, const TPacket& packet, bool reliable);

    TGame& game;
    TNetHostConfig config;
    std::unique_ptr<TNetTransport> net;
    std::vector<TMachine> machines;  // by peer
    std::array<TPlayerData, 4> seat_players{};
    std::uint8_t taken = 0;
    std::unique_ptr<TTickGatherer> gatherer;
    std::vector<TInputFrame> frames;  // this game's whole ticks
    std::vector<std::uint64_t> hashes;  // after every tenth tick: hashes[k] after tick 10 (k + 1)
    bool playing = false;
    std::int32_t winner = WINNER_STOPPED;
    std::unique_ptr<TReplayRecorder> recorder;
    TNetReport report;
};
