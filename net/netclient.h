#pragma once
// A machine in a network game, without a window: it says hello with the
// players it brings, learns its seats, waits in the lobby, and in a game
// plays its own seats at once and guesses the others, going back when the
// host's frames prove a guess wrong (net/rollback); or, in lockstep, sends
// its seats' input a few ticks ahead (the host's input delay) and plays
// only the whole ticks the host sends. Either way it sends the state hash
// of every tenth tick the host has ordered and records those ticks.
// Whoever drives it (the window's network play, TNetPlay; the simulator's
// --join) calls Pump often and gives each tick's input of its players when
// asked.

#include "playing/computerplayers.h"
#include "net/clienthashes.h"
#include "net/clientstate.h"
#include "net/clientinputs.h"
#include "net/desyncreport.h"
#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/protocol.h"
#include "net/netaddress.h"
#include "net/rollback.h"
#include "net/rendezvousjoin.h"
#include "view/gamedraw.h"
#include "net/seatnews.h"
#include "playing/tickstepper.h"
#include "net/transport.h"
#include "playing/inputcollector.h"

#include <chrono>
#include <cstdint>
#include <deque>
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
    // Plays only the host's whole ticks, each as it comes, rather than its
    // own seats at once and the others guessed (as a machine that only
    // watches always does).
    bool lockstep = false;
    // How many ticks after it is made this machine's input is played (0 to
    // NET_MOST_OWN_DELAY); none: chosen from the round trip and how much it
    // varies (OwnDelay).
    std::optional<std::int32_t> input_delay;
    // Joins by an invite code rather than host:port: the rendezvous at via
    // tells where the host is, and both sides open a path through their
    // routers (or the rendezvous relays).
    std::optional<TInviteCode> invite;
    THostAndPort via;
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
    // Does what is due: reads what came, plays the ticks that are due and
    // sends. Returns the ticks played now, in order, those played again
    // after going back included.
    std::vector<TTickPlayed> Pump(const TProduce& produce);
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
    // The host's address and port, "HOST:PORT", or the invite code.
    std::string Host() const;
    // How long it has tried to reach the host, while CONNECTING; and how
    // long it tries.
    std::int32_t ConnectingMs() const;
    static constexpr std::int32_t CONNECT_LIMIT_MS = 10000;
    const TNetReport& Report() const { return report; }
    // The numbers a player may ask for, of this machine: the ticks its
    // input waits before it plays (its own delay; the host's in lockstep),
    // how far the last going back went and the most this game, and the
    // ticks due that had to wait for the host.
    TPlayFigures OwnFigures() const;
    // The same of every machine of the game, as the host last told them
    // (nothing before the first word of this game).
    const std::optional<TFiguresPacket>& Figures() const { return figures; }
    // Whether a tick played since the last call holds a change of this
    // machine's own input (a key pressed or let go): a window draws it at
    // once rather than at its next frame.
    bool TakeOwnChangeShown() { return std::exchange(change_shown, false); }
    // The end of the last game the host ordered, once it has ended.
    const std::optional<TGameEvent>& LastGameOver() const { return last_over; }
    // No tick before this is played again.
    std::int32_t Settled() const { return settled; }
    // What each tick settled since the last call did, in order: the host's
    // frames confirmed it (in lockstep, every tick played).
    std::vector<std::vector<TGameEvent>> TakeSettledEvents() { return std::exchange(settled_events, {}); }
    // The host's count of the game played now, or last.
    std::uint8_t GameNumber() const { return game_number; }
    // How far goings back have moved each seat's disc since the last call
    // (where the guess had it, less where it is now), so that the pictures
    // can ease it to its place; nothing for this machine's own seats.
    TDiscShifts TakeCorrections() { return std::exchange(corrections, TDiscShifts{}); }
    // The last desync report written ("" when none).
    const std::filesystem::path& DesyncFile() const { return desync_file; }

private:
    using Clock = std::chrono::steady_clock;
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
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
    void Read(const TFiguresPacket& figures);
    // The kinds no host sends: VerdictFor drops them first.
    template <class TOther>
    void Read(const TOther&)
    {
    }
    void Begin(const TStartPacket& start);
    std::array<TPlayerInput, 4> Produce(const TProduce& produce);
    void SendInputs(bool reliable = false);
    // The game's play, in lockstep or ahead of the host (netclient_ticks.cpp).
    void PlayLockstep(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played);
    void PlayRollback(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played);
    // This machine's input for ticks up to (not with) until, as made now.
    void MakeOwnInputs(std::int32_t until, const TProduce& produce);
    // Plays the next whole tick in lockstep.
    void Stepped(const TInputFrame& f, std::vector<TTickPlayed>& played);
    // Plays the host's frames that have come, ahead of the host, at once.
    void CatchUp(std::vector<TTickPlayed>& played);
    // A tick played with the host's frame: recorded, its hash sent (tick,
    // counted from 1, is a multiple of NET_HASH_EVERY), the game's end
    // noted.
    void Settle(std::int32_t tick, const TInputFrame& frame, const std::vector<TGameEvent>& events, std::uint64_t hash,
                const TStateParts& parts);
    // Own inputs played now for the first time: how long each waited.
    void Shown(std::int32_t tick);
    void Ended();
    void Fail(const std::string& why);
    // The meeting through the rendezvous goes on; ENet connects once it
    // found the path.
    void Meet();
    // The host has gone: the last ticks it sent are played, and the end is
    // normal or not.
    void HostGone(std::vector<TTickPlayed>& played);
    // Who plays each seat, for the side panel: the host's computer players
    // and this machine's.
    void NamePlayers();
    // The game the host ordered has ended: won, or at the tick limit.
    bool Over() const { return settled_over || (tick_limit > 0 && settled >= tick_limit); }

    TGame& game;
    std::unique_ptr<TTickStepper> stepper;  // plays this game's ticks
    TNetClientConfig config;
    std::unique_ptr<TNetTransport> net;
    TNetClientState state = TNetClientState::CONNECTING;
    // Meeting the host through the rendezvous, when joining by a code,
    // until the path is found and ENet connects over it.
    std::unique_ptr<TRendezvousJoin> meeting;
    bool met = false;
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
    std::optional<TGameEvent> last_over;
    bool game_ended = false;
    // The ticks played with the host's frame; whether the last ended it.
    std::int32_t settled = 0;
    bool settled_over = false;
    std::vector<std::vector<TGameEvent>> settled_events;
    // Ahead of the host: the game guessed, this machine's own delay, when
    // the next tick is due, and how early this machine's inputs reach the
    // host (ticks before it needs them, as the host last said).
    std::optional<TRollback> rollback;
    std::int32_t own_delay = 0;
    Clock::time_point next_tick;
    std::int32_t inputs_early = 0;
    std::int64_t ticks_waited = 0;  // this game
    double tick_ms = 0;  // what a tick takes here, smoothed (0: not known yet)
    std::optional<TFiguresPacket> figures;
    Clock::time_point figures_sent;
    TDiscShifts corrections{};
    // When each own input not yet played was made, by tick, and whether it
    // changed anything.
    struct TMadeInput {
        std::int32_t tick;
        Clock::time_point at;
        bool changed;
    };
    std::deque<TMadeInput> made_at;
    std::array<TPlayerInput, 4> last_own{};
    std::uint8_t people_seats = 0;  // this machine's seats played by people
    bool change_shown = false;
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
