#pragma once
// The host of a network game, headless: the lobby takes machines and gives
// them seats; the game starts from the host's seed and weapons with each
// player's own options once all four seats are taken, or when a machine in
// the lobby asks (computer players take the empty seats); then it gathers
// every seat's input for each tick, plays each whole tick itself and sends
// it to every machine, and compares the state hashes they send with its own.
//
// A machine silent for a second is waited for, and every machine is told;
// after ten seconds, or at once when it leaves, computer players take its
// seats; it takes them back, at the tick when its inputs reach the host
// again, if it returns within a minute (a machine that left comes back
// with the same players and plays the game up to now from its frames).

#include "playing/computerplayers.h"
#include "net/desyncreport.h"
#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/protocol.h"
#include "net/transport.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TGame;
class TReplayRecorder;

struct TNetHostConfig {
    std::uint16_t port = 0;
    std::int32_t games = 1;   // then it ends; 0: never
    // The first game's seed (for tests); without it, every game's is
    // fresh_seed's, as are those after the first.
    std::optional<std::uint64_t> seed;
    std::function<std::uint64_t()> fresh_seed;
    std::string password;
    // Set (from a signal handler, say) to end the host at once: a game
    // being played ends stopped, and every machine hears the goodbye.
    const std::atomic<bool>* stop = nullptr;
    // Where each game is recorded as a replay, and a desync's report
    // written; nowhere when empty (a report then goes to the working folder).
    std::filesystem::path record_dir;
    // Only the newest replays stay there, as in a player's replays folder.
    bool prune = false;
    // Silences: waited for after wait_ms, played by the computer after
    // computer_ms, the seats kept for the machine's return for return_ms.
    std::int32_t wait_ms = NET_WAIT_AFTER_MS, computer_ms = 10000, return_ms = 60000;
    // Each game ends after this many ticks, stopped, unless won before; 0:
    // no limit.
    std::int32_t tick_limit = 0;
    // A machine that sends more packets than this in a second is sent away.
    std::int32_t flood_per_s = 1000;
};

class TNetHost {
public:
    TNetHost(TGame& game, const TNetHostConfig& config);
    ~TNetHost();
    // Plays config.games games, or until config.stop; the report says how
    // they went.
    TNetReport Run();

private:
    using Clock = std::chrono::steady_clock;
    struct TMachine {
        bool here = false;
        bool in_game = false;       // was sent this game's start
        std::uint8_t seats = 0;
        std::vector<TPlayerData> players;
        std::int32_t confirmed = -1;  // the last whole tick it has
        std::int32_t inputs_until = 0;  // the host has its inputs for every tick before
        std::int32_t told_until = 0;    // as last told
        TResend resend;                 // of the game's ticks to it
        Clock::time_point heard;
        Clock::time_point second;   // the flood count's second
        std::int32_t packets = 0;   // in it
    };

    // The lobby (nethost.cpp).
    void Receive(const TNetEvent& e);
    void Welcome(std::int32_t peer, const THelloPacket& hello);
    void Gone(std::int32_t peer);
    bool Flooding(TMachine& m, Clock::time_point now);
    void SendLobby();
    void Send(std::int32_t peer, const TPacket& packet, bool reliable);

    // The game (nethost_play.cpp).
    void StartGame();
    void SendStart(std::int32_t peer);
    void Play(Clock::time_point now);
    void Step(Clock::time_point now);
    void Input(TMachine& m, const TInputPacket& input);
    void Hash(std::int32_t peer, const THashPacket& hash);
    void Watch(Clock::time_point now);
    // The input delay follows the round trips as they change.
    void FollowRoundTrips(Clock::time_point now);
    // The longest time an answer may take from a machine whose seats are
    // not the computer's.
    double LongestAnswerMs() const;
    void SeatComputers();
    void TellStatus();
    void SendTicks(Clock::time_point now);
    void EndGame(bool whole, Clock::time_point now);
    // The game has ended: won, or at the tick limit.
    bool Over() const;
    bool Stopped() const;

    TGame& game;
    TNetHostConfig config;
    std::unique_ptr<TNetTransport> net;
    std::vector<TMachine> machines;  // by peer
    std::array<TPlayerData, 4> seat_players{};
    std::array<std::int32_t, 4> seat_machine{-1, -1, -1, -1};
    std::uint8_t taken = 0;     // seats a machine plays, or played
    bool go = false;            // a machine asked to start
    bool lobby_changed = true;
    Clock::time_point lobby_sent;

    // The game being played.
    bool playing = false;
    TReplayHeader header;
    std::int32_t input_delay = 1;
    std::uint8_t game_number = 0;  // counts the games played, from 0
    std::int32_t games_started = 0;
    std::unique_ptr<TTickGatherer> gatherer;
    std::vector<TInputFrame> frames;  // this game's whole ticks
    std::vector<std::uint64_t> hashes;  // after every tenth tick: hashes[k] after tick 10 (k + 1)
    std::vector<TStateParts> parts;     // the same, in parts
    std::uint8_t waiting = 0, computer = 0;  // as last told
    std::array<Clock::time_point, 4> silent_since{};
    std::array<std::int32_t, 4> back_at{-1, -1, -1, -1};  // the tick a seat the computer plays is its machine's again
    TComputerPlayers bots;
    std::int32_t winner = WINNER_STOPPED;
    Clock::time_point game_start, last_tick, last_send, ended;
    std::int32_t send_round = 0;
    Clock::time_point computer_due;  // when the computer may play its next tick
    Clock::time_point delay_checked;
    std::unique_ptr<TReplayRecorder> recorder;
    TNetReport report;
};
