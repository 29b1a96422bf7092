#pragma once
// The host of a network game, headless: the lobby takes machines and gives
// them seats; the game starts from a fresh seed and the built-in weapons
// with each player's own options once all four seats are taken, or when a
// machine in the lobby asks (computer players take the empty seats); then it
// gathers every seat's input for each tick, plays each whole tick itself and
// sends it to every machine, and compares the state hashes they send with
// its own.
//
// A machine silent for a second is waited for, and every machine is told;
// after ten seconds, or at once when it leaves, computer players take its
// seats; it takes them back, at the tick when its inputs reach the host
// again, if it returns within a minute (a machine that left comes back
// with the same players and plays the game up to now from its frames).

#include "net/desyncreport.h"
#include "net/hostlobby.h"
#include "net/hostreach.h"
#include "net/hostmachines.h"
#include "net/hostturns.h"
#include "net/netreport.h"
#include "net/packet.h"
#include "net/protocol.h"
#include "net/silentseats.h"
#include "net/transport.h"
#include "playing/inputcollector.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TGame;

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
    // The rendezvous the host registers with for an invite code, if any,
    // and what it is told once, on the host's thread: the code, or why the
    // rendezvous gave none (friends may still join by address).
    std::optional<THostAndPort> via;
    std::function<void(const std::optional<std::string>& invite, const std::string& failure)> invited;
    // Set while the router forwards the port (whoever asked it), if anyone
    // asks: machines that come from outside then come by the router.
    const std::atomic<bool>* port_opened = nullptr;
};

// The host composes its parts: the machines it knows, each in its state
// (net/hostmachines), the lobby (net/hostlobby), the turns of the game
// being played (net/hostturns) and the seats of silent machines
// (net/silentseats). It reads every packet, hands each kind to a handler of
// its own, and says when each part's changes reach the others.
class TNetHost {
public:
    TNetHost(TGame& game, const TNetHostConfig& config);
    ~TNetHost();
    // Plays config.games games, or until config.stop; the report says how
    // they went.
    TNetReport Run();

private:
    using Clock = std::chrono::steady_clock;

    void Receive(const TNetEvent& e);
    // The rendezvous and the friends' punches; the code once it comes.
    void Reach();
    // One handler for each kind of packet a machine sends the host; the
    // machine's state allows it (VerdictFor).
    void Read(std::int32_t peer, const THelloPacket& hello);
    void Read(std::int32_t peer, const TInputPacket& input);
    void Read(std::int32_t peer, const THashPacket& hash);
    void Read(std::int32_t peer, const TGoPacket& go);
    void Read(std::int32_t peer, const TOwnFiguresPacket& figures);
    // The kinds no machine sends a host: VerdictFor drops them first.
    template <class TOther>
    void Read(std::int32_t, const TOther&)
    {
    }
    // A machine comes back to the game being played, or watches it: the
    // seats it is welcomed with, or nothing when it is turned away.
    std::optional<std::uint8_t> Rejoin(std::int32_t peer, const THelloPacket& hello);
    void Gone(std::int32_t peer);
    void Send(std::int32_t peer, const TPacket& packet, bool reliable);
    // Every machine in the game hears of this.
    void SendPlaying(const TPacket& packet);

    void StartGame();
    void SendStart(std::int32_t peer);
    void Play(Clock::time_point now);
    void StepTicks(Clock::time_point now);
    void Watch(Clock::time_point now);
    // Every second of a game, every machine hears how each machine's goes.
    void SendFigures(Clock::time_point now);
    // The seats the host's computer players play have changed: they take
    // them, and every machine hears of it.
    void ComputerSeatsChanged();
    void Desync(TDesync d);
    void EndGame(bool whole, Clock::time_point now);
    bool Stopped() const;

    TNetHostConfig config;
    TNetReport report;
    std::unique_ptr<TNetTransport> net;
    THostReach reach;
    bool invite_told = false;
    THostMachines machines;
    THostLobby lobby;
    TSilentSeats silent;
    THostTurns turns;
    Clock::time_point figures_sent;
};
