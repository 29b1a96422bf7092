#pragma once
// A machine in a network game, without a window: it says hello with the
// players it brings, learns its seats, waits in the lobby, and in a game
// sends its seats' input a few ticks ahead (the input delay), plays every
// whole tick the host sends, sends the state hash of every tenth tick and
// records the game. Whoever drives it (the window's network play, TNetPlay;
// the simulator's --join) calls Pump often and gives each tick's input of
// its players when asked.

#include "playing/computerplayers.h"
#include "net/clienthashes.h"
#include "net/clientstate.h"
#include "net/clientinputs.h"
#include "net/desyncreport.h"
#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/protocol.h"
#include "net/seatnews.h"
#include "playing/tickstepper.h"
#include "net/transport.h"
#include "playing/inputcollector.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TGame;
class TReplayRecorder;
class TMatch;

struct TNetClientConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::string password;
    std::vector<TPlayerData> players;  // none: it watches
    // Who plays each of those players: a computer player of this machine,
    // or (nothing) a person, whose input the driver gives.
    std::vector<std::optional<TBotLevel>> computer;
    // Where each game is recorded as a replay (and a desync's report is
    // written); nowhere when empty. prune: keep only the newest replays.
    std::filesystem::path record_dir;
    bool prune = false;
    // Gives up when a game has had no new tick for this long.
    std::int32_t silence_ms = 30000;
};

class TNetClient {
public:
    // Connects at once; Pump goes on from there. Throws TNetError when the
    // address cannot be used.
    TNetClient(TGame& game, TNetClientConfig config);
    // The same, playing the host's ticks on stepper, which steps this game.
    TNetClient(TGame& game, std::unique_ptr<TTickStepper> stepper, TNetClientConfig config);
    ~TNetClient();
    TNetClient(const TNetClient&) = delete;
    TNetClient& operator=(const TNetClient&) = delete;

    // The input of this machine's people for its next tick: the keys and
    // pads of its player i at players[i].
    using TProduce = std::function<TInputFrame()>;
    // Does what is due: reads what came, steps the ticks that are whole and
    // sends. Returns what the ticks stepped now did.
    std::vector<TGameEvent> Pump(const TProduce& produce);
    // Waits at most timeout_ms for something to come, and reads it.
    void WaitForPacket(std::uint32_t timeout_ms);
    // Asks the host to start the game now (from the lobby).
    void Go();
    // Says goodbye, letting what is sent arrive first (at most timeout_ms).
    void Close(std::uint32_t timeout_ms = NET_GOODBYE_WAIT_MS);

    TNetClientState State() const { return state; }
    // The seats this machine plays (bit s).
    std::uint8_t Seats() const { return seats; }
    const std::optional<TLobbyPacket>& Lobby() const { return lobby; }
    // "Waiting for NAME" (or the host) while the game waits; "" when not.
    std::string Waiting() const;
    // What happened to this machine's seats since the last call, in
    // order: the host's computer players took them (it was silent too
    // long), it plays them again.
    std::vector<std::string> TakeNotes() { return news.TakeNotes(); }
    // The same for every seat, for every machine to show: "The computer
    // plays for Ann", "Ann plays again".
    std::vector<std::string> TakeAnnouncements() { return news.TakeAnnouncements(); }
    // The last game's end: whether one ended since the last call.
    bool TakeGameEnded() { return std::exchange(game_ended, false); }
    // Why it failed, or "".
    const std::string& Error() const { return report.error; }
    // Why it closed ("" unless CLOSED).
    const std::string& Farewell() const { return farewell; }
    // This machine's round trip to the host, in milliseconds.
    double RoundTripMs() const { return net->RoundTripMs(0); }
    // The host's address and port, "HOST:PORT".
    std::string Host() const { return config.host + ":" + std::to_string(config.port); }
    // How long it has tried to reach the host, while CONNECTING; and how
    // long it tries.
    std::int32_t ConnectingMs() const;
    static constexpr std::int32_t CONNECT_LIMIT_MS = 10000;
    const TNetReport& Report() const { return report; }
    // The last desync report written ("" when none).
    const std::filesystem::path& DesyncFile() const { return desync_file; }

private:
    using Clock = std::chrono::steady_clock;
    void Handle(const TNetEvent& e);
    // One handler for each kind of packet a host sends; this machine's
    // state allows it (VerdictFor).
    void Read(const TWelcomePacket& welcome);
    void Read(const TLobbyPacket& lobby);
    void Read(const TStartPacket& start);
    void Read(const TTicksPacket& ticks);
    void Read(const TStatusPacket& status);
    void Read(const TDelayPacket& delay);
    void Read(const TDesyncPacket& desync);
    // The kinds no host sends: VerdictFor drops them first.
    template <class TOther>
    void Read(const TOther&)
    {
    }
    void Begin(const TStartPacket& start);
    std::array<TPlayerInput, 4> Produce(const TProduce& produce);
    void SendInputs(bool reliable = false);
    void Stepped(const TInputFrame& f, std::vector<TGameEvent>& events);
    void Ended();
    void Fail(const std::string& why);
    // The host has gone: the last ticks it sent are played (what they did
    // goes to events), and the end is normal or not.
    void HostGone(std::vector<TGameEvent>& events);
    // Who plays each seat, for the side panel: the host's computer players
    // and this machine's.
    void NamePlayers();
    // The game has ended: won, or at the tick limit.
    bool Over() const;

    TGame& game;
    std::unique_ptr<TTickStepper> stepper;  // plays this game's ticks
    TNetClientConfig config;
    std::unique_ptr<TNetTransport> net;
    TNetClientState state = TNetClientState::CONNECTING;
    bool hello_sent = false;
    std::string gone;  // why the host is gone, once it is
    bool host_closed = false;  // it said goodbye
    std::string farewell;
    std::uint8_t seats = 0;
    std::optional<TLobbyPacket> lobby;
    std::optional<TStartPacket> pending;
    TReplayHeader header;
    TFrameLine line;
    TPlayout playout;
    std::int32_t delay = 1;
    std::optional<TDelayPacket> delay_change;  // the delay from a tick to come
    std::uint8_t game_number = 0;  // the host's count of the game played
    std::int32_t tick_limit = 0;
    TClientInputs inputs;  // this machine's, for the game being played
    std::int32_t winner = WINNER_STOPPED;
    bool game_ended = false;
    TSeatNews news;
    TClientHashes hashes;  // this machine's, of the game being played
    std::unique_ptr<TReplayRecorder> recorder;
    std::filesystem::path desync_file;
    Clock::time_point connect_start, started, last_step, next_input, last_send, last_heard;
    TComputerPlayers bots;  // this machine's computer players
    TInputCollector computer_input;  // what they hold
    bool people_pressed_before = false;  // the game has just begun
    std::unique_ptr<TMatch> own_match;  // this machine's match, back when it leaves
    TNetReport report;
};
