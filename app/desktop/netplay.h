#pragma once
// A network game as the main window plays it: hosting runs the host, with a
// game of its own, on a thread of its own in this program and joins it over
// loopback, and asks the home router to forward the port; joining connects
// to another's. This machine brings its first
// players (each with its options; played with keys and pads, or by the
// computer where the settings say so), and player i of them plays the i-th
// seat the host gives it.

#include "playing/computerplayers.h"
#include "net/netaddress.h"
#include "net/netclient.h"
#include "net/nethost.h"
#include "net/portmapper.h"
#include "playing/eventledger.h"
#include "playing/gamedriver.h"
#include "view/gamedraw.h"
#include "playing/inputcollector.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TGame;
class TGameHost;

class TNetPlay : public TGameDriver {
public:
    // The players this machine brings: the first count of the four, with
    // their options and who plays each (nothing: a person, whose keys and
    // pads press in input, which must outlive the game).
    struct TLocal {
        std::vector<std::int32_t> players;
        TPlayerOptions options;
        TSeats computer;
        TInputCollector* input = nullptr;
        // How it plays (TNetClientConfig).
        bool lockstep = false;
        std::optional<std::int32_t> input_delay;
        // The rendezvous that gives a hosted game its invite code and
        // finds the host of a code, if any.
        std::optional<THostAndPort> rendezvous;
    };

    // Starts hosting on port (with a password machines must give, if not
    // empty) and joins it; throws TNetError with the reason when it cannot
    // (the port is taken, say).
    // host hears what the game's ticks did, but for a game's end, which
    // GameOver tells.
    static std::unique_ptr<TNetPlay> Host(TGame& game, TGameHost& host, std::uint16_t port,
                                          const std::string& password, const TLocal& local,
                                          const std::filesystem::path& record_dir);
    static std::unique_ptr<TNetPlay> Join(TGame& game, TGameHost& host, const std::string& address,
                                          std::uint16_t port, const std::string& password, const TLocal& local,
                                          const std::filesystem::path& record_dir);
    // Joins the host of an invite code, through local.rendezvous.
    static std::unique_ptr<TNetPlay> JoinByCode(TGame& game, TGameHost& host, const TInviteCode& code,
                                                const std::string& password, const TLocal& local,
                                                const std::filesystem::path& record_dir);
    // Leaves the game, and ends the host it started: every machine hears
    // its goodbye.
    ~TNetPlay() override;

    // Does what is due on the network, and plays the ticks that are whole.
    void Run(double real_ms) override;
    // The others play on while this machine's player is elsewhere.
    bool StandsStill() const override { return false; }
    // The end of the last game the host ordered, once it has ended.
    const std::optional<TGameEvent>& GameOver() const { return client->LastGameOver(); }
    // How far each seat's disc is drawn from its place now: a correction
    // after going back, eased away frame by frame (Eased).
    const TDiscShifts& Shifts() const { return shifts; }
    // How many ticks the last Run played, again or anew.
    std::size_t TicksPlayed() const { return ticks_played; }
    // A frame has been drawn: each shift is halved, a small one dropped.
    void Eased();
    TNetClient& Client() { return *client; }
    bool Hosting() const { return host_thread.joinable(); }
    // What the home router said when asked to forward the port, while
    // hosting; nothing while it is asked.
    std::optional<TPortMapping> PortMapping() const;
    // While hosting through a rendezvous: what it said, once it said it
    // (the invite code, or why there is none).
    struct TInvite {
        std::optional<std::string> code;
        std::string failure;
    };
    std::optional<TInvite> Invite() const;
    // The rendezvous asked, if any.
    const std::optional<THostAndPort>& Rendezvous() const { return rendezvous; }
    std::uint16_t Port() const { return port; }
    // The addresses of this machine that friends may join (not loopback).
    static std::vector<std::string> OwnAddresses();

private:
    TNetPlay(TGame& game, TGameHost& tell) : TGameDriver(game), tell(tell) {}

    std::uint16_t port = 0;
    std::optional<THostAndPort> rendezvous;
    // What the rendezvous said, from the host's thread.
    mutable std::mutex invite_lock;
    std::optional<TInvite> invite;
    // Set from the router's answer, for the host to tell who came by it.
    std::atomic<bool> port_opened{false};
    // The host, while hosting: its game, and the thread it plays on until
    // told to stop.
    std::unique_ptr<TGame> host_game;
    std::unique_ptr<TNetHost> host;
    std::atomic<bool> host_stop{false};
    std::thread host_thread;
    // Asks the home router to forward the port while hosting.
    std::unique_ptr<TPortMapper> port_mapper;
    std::unique_ptr<TNetClient> client;
    std::size_t ticks_played = 0;
    TGameHost& tell;  // what the ticks did
    TInputCollector* input = nullptr;
    TEventLedger ledger;  // what was told of the ticks played ahead
    std::int32_t told_game = -1;  // the host's number of the game told of
    TDiscShifts shifts{};
};
