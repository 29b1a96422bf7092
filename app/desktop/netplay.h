#pragma once
// A network game as the main window plays it: hosting runs the host, with a
// game of its own, on a thread of its own in this program and joins it over
// loopback; joining connects to another's. This machine brings its first
// players (each with its options; played with keys and pads, or by the
// computer where the settings say so), and player i of them plays the i-th
// seat the host gives it.

#include "playing/computerplayers.h"
#include "net/netclient.h"
#include "net/nethost.h"
#include "playing/gamedriver.h"
#include "playing/inputcollector.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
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
    // Leaves the game, and ends the host it started: every machine hears
    // its goodbye.
    ~TNetPlay() override;

    // Does what is due on the network, and plays the ticks that are whole.
    void Run(double real_ms) override;
    // The others play on while this machine's player is elsewhere.
    bool StandsStill() const override { return false; }
    // The end of the game the last Run's ticks ended, if they did.
    const std::optional<TGameEvent>& GameOver() const { return game_over; }
    TNetClient& Client() { return *client; }
    bool Hosting() const { return host_thread.joinable(); }
    std::uint16_t Port() const { return port; }
    // The addresses of this machine that friends may join (not loopback).
    static std::vector<std::string> OwnAddresses();

private:
    TNetPlay(TGame& game, TGameHost& tell) : TGameDriver(game), tell(tell) {}

    std::uint16_t port = 0;
    // The host, while hosting: its game, and the thread it plays on until
    // told to stop.
    std::unique_ptr<TGame> host_game;
    std::unique_ptr<TNetHost> host;
    std::atomic<bool> host_stop{false};
    std::thread host_thread;
    std::unique_ptr<TNetClient> client;
    TGameHost& tell;  // what the ticks did
    TInputCollector* input = nullptr;
    std::optional<TGameEvent> game_over;
};
