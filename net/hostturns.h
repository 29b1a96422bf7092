#pragma once
// The turns of the game a host plays: its start, from a fresh seed, the
// built-in weapons and the lobby's seats; each seat's input gathered into
// whole ticks, with the host's computer players' part on a clock of their
// own; every whole tick played here, recorded, and sent to every machine
// until it says it has it; the input delay following the round trips; the
// state hash of every tenth tick kept and each machine's compared with it;
// and the game's end.

#include "playing/computerplayers.h"
#include "playing/inputcollector.h"
#include "net/desyncreport.h"
#include "net/hostmachines.h"
#include "net/lockstep.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/seats.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class TGame;
class TNetTransport;
class TReplayRecorder;
class TSilentSeats;
struct TNetHostConfig;

class THostTurns {
public:
    using Clock = std::chrono::steady_clock;

    THostTurns(TGame& game, TNetTransport& net, THostMachines& machines, const TNetHostConfig& config,
               TNetReport& report);
    ~THostTurns();

    // A game starts in two steps, so that every machine is sent its start
    // before the host's own world is built (Begin): the players of the
    // seats, the computer playing those of computer.
    void Prepare(const TSeatPlayers& players, std::uint8_t computer);
    void Begin(std::uint8_t computer);
    // The start a machine is sent, at the game's start or as it joins.
    TStartPacket Start() const;
    // Ends the game: whole, played to its end (won, or at the tick limit),
    // or stopped.
    void End(bool whole, Clock::time_point now);

    bool Playing() const { return playing; }
    // The game has ended, won or at the tick limit; not yet End.
    bool Over() const;
    // Once over, whether every machine has the whole game (it confirmed its
    // last tick), or the wait for them has been long enough.
    bool EveryMachineHasTheEnd(Clock::time_point now);
    std::uint8_t GameNumber() const { return game_number; }
    std::int32_t NextTick() const { return gatherer->NextTick(); }
    std::int32_t Made() const { return static_cast<std::int32_t>(frames.size()); }

    // A machine's inputs: false when it gives another's seats (dropped).
    bool Input(THostMachine& m, const TInputPacket& input, TSilentSeats& silent);
    // A machine's state hash after a tick: the desync, if it differs from
    // the host's there.
    std::optional<TDesync> Check(std::int32_t peer, const THashPacket& hash) const;

    // The computer's part of the next tick, once a tick on its clock:
    // false while it is not due.
    bool GatherComputers(Clock::time_point now, std::uint8_t computer);
    // Plays the next tick here once it is whole; false before.
    bool StepWhole();
    // After the ticks made now: a stall counted, and each machine sent the
    // ticks it lacks, once a tick.
    void Stepped(bool stepped, Clock::time_point now);
    // The input delay follows the round trips as they change; every
    // machine is told when it does.
    void FollowRoundTrips(Clock::time_point now, std::uint8_t computer);
    // The longest time an answer may take from a machine whose seats are
    // not the computer's.
    double LongestAnswerMs(std::uint8_t computer) const;
    // The host's computer players take the seats it plays, afresh.
    void SeatComputers(std::uint8_t computer);

    // Where this game is recorded, if anywhere.
    std::filesystem::path ReplayFile() const;

private:
    void SendTicks(Clock::time_point now);

    TGame& game;
    TNetTransport& net;
    THostMachines& machines;
    const TNetHostConfig& config;
    TNetReport& report;
    std::unique_ptr<TReplayRecorder> recorder;

    bool playing = false;
    TReplayHeader header;
    std::int32_t input_delay = 1;
    std::uint8_t game_number = 0;  // counts the games played, from 0
    std::int32_t games_started = 0;
    std::unique_ptr<TTickGatherer> gatherer;
    std::vector<TInputFrame> frames;     // this game's whole ticks
    std::vector<std::uint64_t> hashes;   // after every tenth tick: hashes[k] after tick 10 (k + 1)
    std::vector<TStateParts> parts;      // the same, in parts
    TComputerPlayers bots;
    TInputCollector computer_input;  // what they hold
    std::int32_t winner = WINNER_STOPPED;
    Clock::time_point game_start, last_tick, last_send, ended;
    std::int32_t send_round = 0;
    Clock::time_point computer_due;  // when the computer may play its next tick
    Clock::time_point delay_checked;
};
